#include "engine/gui/GuiSystem.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

EventType ToEventType(InputEvent::Type t) {
    switch (t) {
        case InputEvent::Type::MouseDown: return EventType::MouseDown;
        case InputEvent::Type::MouseUp: return EventType::MouseUp;
        case InputEvent::Type::MouseDrag: return EventType::MouseDrag;
        case InputEvent::Type::MouseMove: return EventType::MouseMove;
        case InputEvent::Type::KeyDown: return EventType::KeyDown;
        case InputEvent::Type::KeyUp: return EventType::KeyUp;
    }
    return EventType::Ignore;
}

bool IsMotion(InputEvent::Type t) { return t == InputEvent::Type::MouseMove || t == InputEvent::Type::MouseDrag; }

// The frame's events as GUI events. A run of pointer motions of one kind is
// one pass (its last position): a pass per motion event would run every
// OnGUI dozens of times a frame for nothing.
std::vector<GuiEvent> FrameEvents() {
    const auto& in = Input::events();
    std::vector<GuiEvent> out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (IsMotion(in[i].type) && i + 1 < in.size() && in[i + 1].type == in[i].type) continue;
        GuiEvent ev;
        ev.type = ToEventType(in[i].type);
        ev.mousePosition = in[i].guiPosition;
        ev.button = in[i].button;
        ev.key = in[i].key;
        out.push_back(ev);
    }
    return out;
}

// Components that have had a repaint (so their guiDepth_ means something),
// by address and checked by anchor: a new component at an old address is new.
std::unordered_map<const Component*, std::weak_ptr<detail::Anchor>>& PaintedSet() {
    static std::unordered_map<const Component*, std::weak_ptr<detail::Anchor>> painted;
    return painted;
}

bool Repainted(const Component& c) {
    auto& painted = PaintedSet();
    auto it = painted.find(&c);
    return it != painted.end() && it->second.lock() == c.anchor();
}

void MarkRepainted(const Component& c) { PaintedSet()[&c] = c.anchor(); }

}  // namespace

void GuiSystem::RunFrame(const std::vector<Component*>& components, DrawList& out) {
    Gui::ResetFrame();
    // Handles, not pointers: an OnGUI may (wrongly) make a component go away
    // under us; a dead one is skipped, never touched.
    std::vector<Ref<Component>> live;
    live.reserve(components.size());
    for (Component* c : components)
        if (c->alive() && c->started_ && c->isActiveAndEnabled()) live.emplace_back(c);

    // Runs one pass of one component; its depth in that pass.
    auto pass = [](Component* c, const GuiEvent& ev, DrawList* list, bool& drew) {
        GuiEvent::current() = ev;
        Gui::BeginComponent(c, list);
        Scene::Guard(*c, "OnGUI", [c] { c->OnGUI(); });
        float d = Gui::EndComponent();
        drew = Gui::lastComponentDrew();
        return d;
    };
    auto usable = [](const Ref<Component>& r) { return r && r->isActiveAndEnabled(); };

    // Layout. Input goes by the depths of the last repaint (game code often
    // sets its depth only on Repaint); a component not yet repainted goes by
    // the depth it drew with here.
    std::unordered_map<const Component*, float> inputDepth;
    GuiEvent layout;
    layout.type = EventType::Layout;
    for (const Ref<Component>& r : live) {
        if (!usable(r)) continue;
        Component* c = r.get();
        bool drew = false;
        float d = pass(c, layout, nullptr, drew);
        inputDepth[c] = Repainted(*c) ? c->guiDepth_ : d;
    }

    // Input goes to the front-most component first; a control that takes the
    // event marks it used and the components behind do not see it.
    std::vector<GuiEvent> events = FrameEvents();
    if (!events.empty()) {
        std::vector<Ref<Component>> byDepth;
        for (const Ref<Component>& r : live)
            if (inputDepth.count(r.get())) byDepth.push_back(r);
        std::stable_sort(byDepth.begin(), byDepth.end(), [&](const Ref<Component>& a, const Ref<Component>& b) {
            return inputDepth[a.get()] < inputDepth[b.get()];
        });
        for (const GuiEvent& ev : events) {
            for (const Ref<Component>& r : byDepth) {
                if (!usable(r)) continue;
                bool drew = false;
                pass(r.get(), ev, nullptr, drew);  // a fresh copy per component: unused until taken
                if (GuiEvent::current().type == EventType::Used) break;
            }
            Gui::EndInputEvent(ev.type, ev.button);
        }
    }

    GuiEvent repaint;
    repaint.type = EventType::Repaint;
    repaint.mousePosition = {Input::mousePosition().x, static_cast<float>(Screen::height) - Input::mousePosition().y};
    for (const Ref<Component>& r : live) {
        if (!usable(r)) continue;
        bool drew = false;
        float d = pass(r.get(), repaint, &out, drew);
        r->guiDepth_ = d;
        MarkRepainted(*r);
    }
    std::erase_if(PaintedSet(), [](const auto& kv) {
        auto a = kv.second.lock();
        return !a || !a->alive;
    });
    GuiEvent::current() = GuiEvent{};
}

}  // namespace engine
