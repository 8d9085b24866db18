#include "engine/gui/GuiSystem.h"

#include <algorithm>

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

}  // namespace

void GuiSystem::RunFrame(const std::vector<Component*>& components, DrawList& out) {
    Gui::ResetFrame();
    std::vector<Component*> live;
    for (Component* c : components)
        if (c->alive() && c->started_ && c->isActiveAndEnabled()) live.push_back(c);

    auto pass = [](Component* c, const GuiEvent& ev, DrawList* list) {
        if (!c->alive() || !c->isActiveAndEnabled()) return;
        GuiEvent::current() = ev;
        Gui::BeginComponent(c, list);
        Scene::Guard(*c, "OnGUI", [c] { c->OnGUI(); });
        float d = Gui::EndComponent();
        if (list) c->guiDepth_ = d;
    };

    GuiEvent layout;
    layout.type = EventType::Layout;
    for (Component* c : live) pass(c, layout, nullptr);

    // Input goes to the front-most component first; a control that takes
    // the event marks it used.
    std::vector<Component*> byDepth = live;
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const Component* a, const Component* b) { return a->guiDepth_ < b->guiDepth_; });
    for (const InputEvent& in : Input::events()) {
        GuiEvent ev;  // a fresh copy per event: each control sees it unused
        ev.type = ToEventType(in.type);
        ev.mousePosition = in.guiPosition;
        ev.button = in.button;
        ev.key = in.key;
        for (Component* c : byDepth) {
            pass(c, ev, nullptr);
            if (GuiEvent::current().type == EventType::Used) break;
        }
    }

    GuiEvent repaint;
    repaint.type = EventType::Repaint;
    repaint.mousePosition = {Input::mousePosition().x, static_cast<float>(Screen::height) - Input::mousePosition().y};
    for (Component* c : live) pass(c, repaint, &out);
}

}  // namespace engine
