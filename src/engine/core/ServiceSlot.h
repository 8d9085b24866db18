#pragma once
#include "engine/core/ClassState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// One process-wide slot through which a lower folder reaches the component a
// higher one registers (the HUD, the referee, the menus). Derive an interface
// from ServiceSlot<Interface>; the slot holds a weak handle, so a destroyed
// component reads as none, and it is cleared with the rest of the class state.
template <class Interface>
class ServiceSlot {
public:
    static Interface* Current() { return dynamic_cast<Interface*>(Slot().get()); }
    // `component` must also derive from Interface; none clears the slot.
    static void SetCurrent(Component* component) { Slot() = component; }

protected:
    ServiceSlot() = default;
    ~ServiceSlot() = default;

private:
    static Ref<Component>& Slot() {
        static Ref<Component> slot;
        static const bool reset = (ClassState::Register([] { slot.reset(); }), true);
        (void)reset;
        return slot;
    }
};

}  // namespace engine
