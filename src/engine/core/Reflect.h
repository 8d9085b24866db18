/*
 * Picks at compile time, from a member's C++ type, which Reflector method receives it. Plain
 * values go by reference; enums, references, resources, lists and records go as slots, which pair
 * the member's address with captureless functions that know its type. Lists and records call back
 * into a Reflector for their contents, so they can nest. Slots hold no copy of the member, so they
 * are usable only while it stays in place. A type that matches no branch stops the build.
 */
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Reflector;
class GameObject;
class Component;
class Texture;
class AudioClip;
class TextAsset;

// Type-erased views of one field, handed to a Reflector. `field` points at the
// member itself; the function pointers know its real type.
struct EnumSlot {
    void* field;
    const EnumInfo* info;
    // Enums travel as int; info maps the number to a name, and set stores a number without
    // checking that it is listed.
    int (*get)(void* field);
    void (*set)(void* field, int value);
};

struct RefSlot {
    void* field;
    const char* typeName;  // what the field wants, for errors
    // Binds the field to `target` (or its component of the field's type);
    // false when the object carries no such component.
    bool (*assign)(void* field, GameObject* target);
    // The object the field points at now (for dumps), or nullptr.
    GameObject* (*target)(void* field);
};

enum class ResourceKind { Texture, AudioClip, TextAsset };

struct ResourceSlot {
    void* field;
    ResourceKind kind;
    bool (*load)(void* field, const std::string& path);  // false when missing
    std::string (*path)(void* field);                    // "" when none
};

struct ListSlot {
    void* field;
    std::size_t (*size)(void* field);
    // When filling a list, call this before element, which indexes without a bounds check.
    void (*resize)(void* field, std::size_t n);
    // Visits element i as an unnamed field (name "").
    void (*element)(void* field, std::size_t i, Reflector& r);
    // When true the field may be an empty pointer, which size reports as 0 and resize replaces
    // with a new vector.
    bool shared;  // a shared sequence (std::shared_ptr<std::vector<T>>)
};

struct RecordSlot {
    void* field;
    const char* typeName;
    void (*reflect)(void* field, Reflector& r);
};

namespace detail {
// Defined by the resources module.
bool LoadResource(std::shared_ptr<Texture>& out, const std::string& path);
bool LoadResource(std::shared_ptr<AudioClip>& out, const std::string& path);
bool LoadResource(std::shared_ptr<TextAsset>& out, const std::string& path);
std::string ResourcePath(const std::shared_ptr<Texture>& r);
std::string ResourcePath(const std::shared_ptr<AudioClip>& r);
std::string ResourcePath(const std::shared_ptr<TextAsset>& r);
// Defined with GameObject (needs the full type).
bool AssignGameObject(Ref<GameObject>& field, GameObject* target);
GameObject* OwnerOf(Component* c);
Component* FindComponent(GameObject* go, bool (*matches)(Component*));
const char* DemangledName(const std::type_info& t);
std::string Demangle(const char* mangled);
// A new resource type needs an entry here, a ResourceKind, both resource functions and a case in
// Field, whose last choice is TextAsset for whatever is left.
template <class T> constexpr bool kIsResource =
    std::is_same_v<T, Texture> || std::is_same_v<T, AudioClip> || std::is_same_v<T, TextAsset>;
// The traits below are false unless a specialisation matches, which then also names the type
// inside: std::vector<int> gives Element int. A vector with its own allocator type does not match.
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type { using Element = T; };
template <class T> struct IsSharedVector : std::false_type {};
template <class T> struct IsSharedVector<std::shared_ptr<std::vector<T>>> : std::true_type { using Element = T; };
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type { using Target = T; };
template <class T> struct IsResourcePtr : std::false_type {};
template <class T> requires kIsResource<T>
struct IsResourcePtr<std::shared_ptr<T>> : std::true_type { using Target = T; };
}  // namespace detail

// Met by having a callable Reflect(Reflector&); no base class is needed.
template <class T>
concept Record = requires(T& t, Reflector& r) { t.Reflect(r); };

namespace detail {
// A record shared by several holders (std::shared_ptr<Record>); an empty
// pointer gets a fresh record when fields are read into it.
template <class T> struct IsSharedRecord : std::false_type {};
template <class T> requires Record<T>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type { using Target = T; };
}  // namespace detail

// Visits the fields of a component or record. Components declare their
// fields once, in `void Reflect(Reflector& r) override`, as
// `r.Field("Name", Name);`. The scene loader, the dump and the reference
// check are Reflectors.
class Reflector {
public:
    virtual ~Reflector() = default;

    // Values come by non-const reference, so that one visit can either read or write them. A list
    // element arrives with an empty name.
    virtual void Bool(const char* name, bool& v) = 0;
    virtual void Int(const char* name, int& v) = 0;
    virtual void Float(const char* name, float& v) = 0;
    virtual void String(const char* name, std::string& v) = 0;
    virtual void Vec2(const char* name, Vector2& v) = 0;
    virtual void Vec3(const char* name, Vector3& v) = 0;
    virtual void RectField(const char* name, Rect& v) = 0;
    virtual void ColorField(const char* name, Color& v) = 0;
    virtual void Enum(const char* name, const EnumSlot& s) = 0;
    virtual void Reference(const char* name, const RefSlot& s) = 0;
    virtual void Resource(const char* name, const ResourceSlot& s) = 0;
    virtual void List(const char* name, const ListSlot& s) = 0;
    virtual void RecordField(const char* name, const RecordSlot& s) = 0;

    template <class T>
    void Field(const char* name, T& v);
};

// Types are compared exactly, without conversions: int goes to Int, while double or unsigned
// matches nothing. For a std::vector<int> holding 4 and 7, List gets a slot whose size function
// returns 2; element with index 0 calls Field with an empty name, which calls Int with 4.
template <class T>
void Reflector::Field(const char* name, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        Bool(name, v);
    } else if constexpr (std::is_same_v<T, int>) {
        Int(name, v);
    } else if constexpr (std::is_same_v<T, float>) {
        Float(name, v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        String(name, v);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        Vec2(name, v);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        Vec3(name, v);
    } else if constexpr (std::is_same_v<T, Rect>) {
        RectField(name, v);
    } else if constexpr (std::is_same_v<T, Color>) {
        ColorField(name, v);
    } else if constexpr (ReflectedEnum<T>) {
        // An enum gets here only with an EnumTraits specialisation; without one it falls through
        // to the static_assert. Info() must return an object that lasts, as the slot holds its
        // address.
        Enum(name, EnumSlot{&v, &EnumTraits<T>::Info(),
                            [](void* f) { return static_cast<int>(*static_cast<T*>(f)); },
                            [](void* f, int x) { *static_cast<T*>(f) = static_cast<T>(x); }});
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = typename detail::IsRef<T>::Target;
        if constexpr (std::is_same_v<Target, GameObject>) {
            Reference(name, RefSlot{&v, "GameObject",
                                    [](void* f, GameObject* go) {
                                        return detail::AssignGameObject(*static_cast<T*>(f), go);
                                    },
                                    [](void* f) { return static_cast<T*>(f)->get(); }});
        } else {
            // Component and Target must be fully defined where this is instantiated, since the
            // base check and the casts need them.
            static_assert(std::is_base_of_v<Component, Target>, "Ref fields point at objects or components");
            Reference(name,
                      RefSlot{&v, detail::DemangledName(typeid(Target)),
                              [](void* f, GameObject* go) {
                                  // The first component in the object's list that is a Target, or
                                  // derives from it, wins.
                                  Component* c = go ? detail::FindComponent(go, [](Component* x) {
                                      return dynamic_cast<Target*>(x) != nullptr;
                                  }) : nullptr;
                                  *static_cast<T*>(f) = c ? dynamic_cast<Target*>(c) : nullptr;
                                  // A null object clears the field and counts as success; an
                                  // object without a match also clears it but gives false.
                                  return c != nullptr || go == nullptr;
                              },
                              [](void* f) -> GameObject* {
                                  // get() is null once the target has been destroyed, so a stale
                                  // reference reads as none.
                                  Target* t = static_cast<T*>(f)->get();
                                  return t ? detail::OwnerOf(t) : nullptr;
                              }});
        }
    } else if constexpr (detail::IsResourcePtr<T>::value) {
        using Target = typename detail::IsResourcePtr<T>::Target;
        constexpr ResourceKind kind = std::is_same_v<Target, Texture>     ? ResourceKind::Texture
                                      : std::is_same_v<Target, AudioClip> ? ResourceKind::AudioClip
                                                                          : ResourceKind::TextAsset;
        Resource(name, ResourceSlot{&v, kind,
                                    [](void* f, const std::string& p) {
                                        return detail::LoadResource(*static_cast<T*>(f), p);
                                    },
                                    [](void* f) { return detail::ResourcePath(*static_cast<T*>(f)); }});
    } else if constexpr (detail::IsVector<T>::value) {
        // Growing from 2 elements to 3 keeps the first two and adds a value-initialised third, 0
        // for int. std::vector<bool> cannot pass here, as its elements are not real bool
        // references.
        List(name, ListSlot{&v, [](void* f) { return static_cast<T*>(f)->size(); },
                            [](void* f, std::size_t n) { static_cast<T*>(f)->resize(n); },
                            [](void* f, std::size_t i, Reflector& r) { r.Field("", (*static_cast<T*>(f))[i]); },
                            false});
    } else if constexpr (detail::IsSharedVector<T>::value) {
        using Vec = typename T::element_type;
        List(name, ListSlot{&v,
                            [](void* f) -> std::size_t {
                                auto& p = *static_cast<T*>(f);
                                // Asking an empty pointer for its size gives 0 and leaves it
                                // empty.
                                return p ? p->size() : 0;
                            },
                            [](void* f, std::size_t n) {
                                auto& p = *static_cast<T*>(f);
                                // Made even when n is 0, so the field then holds an empty list
                                // rather than none. An existing vector is resized in place, and
                                // its other holders see the change.
                                if (!p) p = std::make_shared<Vec>();
                                p->resize(n);
                            },
                            [](void* f, std::size_t i, Reflector& r) { r.Field("", (**static_cast<T*>(f))[i]); },
                            true});
    } else if constexpr (Record<T>) {
        RecordField(name, RecordSlot{&v, detail::DemangledName(typeid(T)),
                                     [](void* f, Reflector& r) { static_cast<T*>(f)->Reflect(r); }});
    } else if constexpr (detail::IsSharedRecord<T>::value) {
        using Target = typename detail::IsSharedRecord<T>::Target;
        RecordField(name, RecordSlot{&v, detail::DemangledName(typeid(Target)), [](void* f, Reflector& r) {
                                         auto& p = *static_cast<T*>(f);
                                         // A pointer already set is visited in place, so other
                                         // holders see values written to it. An empty one first
                                         // gets a new record, which is why Target must be
                                         // default-constructible.
                                         if (!p) p = std::make_shared<Target>();
                                         p->Reflect(r);
                                     }});
    } else {
        // The condition depends on T so that it fails only when a type really reaches this branch.
        static_assert(sizeof(T) == 0, "this field type cannot be reflected");
    }
}

}  // namespace engine
