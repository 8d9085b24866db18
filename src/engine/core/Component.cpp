/*
 * Passes a component's calls on to its owning object, and delayed calls and routines to the
 * scheduler of that object's scene. These use the owner unchecked, so the component must be
 * attached first. SetEnabled and isActiveAndEnabled also work without an owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

Component::~Component() {
    MarkDead();
    detail::NoteSceneChange();
}

const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view t) const { return owner_->CompareTag(t); }
const std::string& Component::typeName() const { return type_->name; }

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    // The flag changes before the scene is told, so whatever OnEnabledChanged runs reads the new
    // value. With no owner yet, only the flag and the change note are left behind.
    enabled_ = on;
    detail::NoteSceneChange();
    if (owner_) owner_->scene().OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

Vector3 Component::position() const { return owner_->position(); }
void Component::SetPosition(const Vector3& p) { owner_->SetPosition(p); }

void Component::Invoke(std::string_view name, double seconds, std::function<void()> fn) {
    owner_->scene().scheduler().Invoke(*this, name, seconds, std::move(fn));
}
// A null pointer means that no name was given. The overload with a name passes the address of its
// own parameter, which is valid only during the call.
void Component::CancelInvoke() { owner_->scene().scheduler().CancelInvoke(*this, nullptr); }
void Component::CancelInvoke(std::string_view name) { owner_->scene().scheduler().CancelInvoke(*this, &name); }
bool Component::IsInvoking() const { return owner_->scene().scheduler().IsInvoking(*this, nullptr); }
bool Component::IsInvoking(std::string_view name) const {
    return owner_->scene().scheduler().IsInvoking(*this, &name);
}

RoutineId Component::StartCoroutine(Routine routine) {
    // Passing the component itself ties the routine to it, which is what lets Stop and StopAll
    // below work per component.
    return owner_->scene().scheduler().Start(*this, std::move(routine));
}
void Component::StopCoroutine(RoutineId id) { owner_->scene().scheduler().Stop(*this, id); }
void Component::StopAllCoroutines() { owner_->scene().scheduler().StopAll(*this); }

}  // namespace engine
