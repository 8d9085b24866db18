#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Scene;
struct ComponentType;

// Behaviour attached to a game object. Hooks are called by the scene:
// Awake once (first time the object is active), OnEnable/OnDisable on each
// change of active-and-enabled, Start once before the first Update, then the
// per-frame steps while active and enabled. Direct calls reach a disabled
// component as usual.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;
    const ComponentType& type() const { return *type_; }
    const std::string& typeName() const;

    // Where a content file placed this component ("" and 0 when made in code),
    // so content checks can name the line.
    const std::string& sourceFile() const { return sourceFile_; }
    int sourceLine() const { return sourceLine_; }
    void SetSourceLocation(std::string file, int line) {
        sourceFile_ = std::move(file);
        sourceLine_ = line;
    }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Its Start has run.
    bool started() const { return started_; }
    bool isActiveAndEnabled() const;

    // World position of the owning object.
    Vector3 position() const;
    void SetPosition(const Vector3& p);

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Delayed calls in scaled game time; several pending calls of one name
    // are allowed. Dropped with the component.
    void Invoke(std::string_view name, double seconds, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Runs the routine's first step at once; it dies with the component or
    // when the object is deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void Reflect(Reflector&) {}

protected:
    // Set by components whose OnGUI only draws in the Repaint pass (scenery
    // sprites): the GUI skips their layout and input passes, and their
    // repaint too when nobody records the frame's draw list.
    bool guiRepaintOnly_ = false;

private:
    friend class GameObject;
    friend class Scene;
    friend class GuiSystem;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroying_ = false;
    unsigned long long order_ = 0;  // creation order within the scene
    float guiDepth_ = 0;            // depth of this component's last repaint, for input order
    bool guiRepainted_ = false;     // guiDepth_ is from a repaint
    std::string sourceFile_;
    int sourceLine_ = 0;
};

}  // namespace engine

// Either header may be included first; the definitions meet in GameObject.h.
#include "engine/core/GameObject.h"
