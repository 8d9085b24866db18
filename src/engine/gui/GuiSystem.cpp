#include "engine/gui/GuiSystem.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiState.h"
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
void FrameEvents(std::vector<GuiEvent>& out) {
    const auto& in = Input::events();
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (IsMotion(in[i].type) && i + 1 < in.size() && in[i + 1].type == in[i].type) continue;
        GuiEvent ev;
        ev.type = ToEventType(in[i].type);
        ev.mousePosition = in[i].guiPosition;
        ev.button = in[i].button;
        ev.key = in[i].key;
        out.push_back(ev);
    }
}

// Runs one pass of one component; the depth it went by in that pass.
inline float Pass(Component* c, const GuiEvent& ev, DrawList* list) {
    GuiEvent::current() = ev;
    detail::BeginGuiPass(c, list);
    try {
        c->OnGUI();
    } catch (...) {
        // Logged the way every hook's failure is.
        std::exception_ptr e = std::current_exception();
        Scene::Guard(*c, "OnGUI", [&e] { std::rethrow_exception(e); });
    }
    return detail::EndGuiPass();
}

}  // namespace

// Kept from frame to frame, so a frame like the last one allocates nothing.
struct GuiSystem::Frame {
    // Handles to the components of the last frame, in the same order: an
    // OnGUI may (wrongly) make a component go away under us; a dead one is
    // skipped, never touched. Only entries that changed are made again.
    std::vector<Ref<Component>> handles;
    std::vector<Component*> last;  // the list `handles` and `live` were made from
    std::uint64_t madeAt = 0;      // scene changes counted then
    bool made = false;
    struct Live {
        Component* component;
        std::size_t handle;
        bool paintOnly;  // draws and does nothing else: sits out a frame nobody records
    };
    std::vector<Live> live;  // started, active and enabled at the frame's start
    struct Input {
        float depth;
        std::size_t live;  // index into `live`
    };
    std::vector<Input> byDepth;
    std::vector<GuiEvent> events;
    bool running = false;
};

void GuiSystem::RunFrame(const std::vector<Component*>& components, DrawList& out) { RunFrame(components, &out); }

void GuiSystem::RunFrame(const std::vector<Component*>& components, DrawList* out) {
    static Frame kept;
    Frame fresh;  // a nested frame (an OnGUI running the GUI) keeps its own
    Frame& f = kept.running ? fresh : kept;
    f.running = true;
    Gui::ResetFrame();

    // The same components with nothing changed in play since: the same live list.
    const bool same = f.made && f.madeAt == detail::SceneChangeCount() && f.last == components;
    if (!same) {
        if (f.handles.size() > components.size()) f.handles.resize(components.size());
        f.handles.reserve(components.size());
        f.live.clear();
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i];
            if (i == f.handles.size()) f.handles.emplace_back(c);
            else if (f.handles[i].get() != c) f.handles[i] = Ref<Component>(c);
            if (c->type().hooks.onGUI && c->alive() && c->started_ && c->isActiveAndEnabled())
                f.live.push_back({c, i, c->guiRepaintOnly_});
        }
        f.last.assign(components.begin(), components.end());
        f.madeAt = detail::SceneChangeCount();
        f.made = true;
    }
    // While nothing in play changed, what held at the start still holds.
    const std::uint64_t unchanged = detail::SceneChangeCount();
    auto usable = [&f, unchanged](const Frame::Live& l) -> Component* {
        if (detail::SceneChangeCount() == unchanged) return l.component;
        Component* c = f.handles[l.handle].get();
        return c && c->isActiveAndEnabled() ? c : nullptr;
    };

    // Layout. Input goes by the depths of the last repaint (game code often
    // sets its depth only on Repaint); a component not yet repainted goes by
    // the depth it drew with here. Sprites that only paint sit both out.
    GuiEvent layout;
    layout.type = EventType::Layout;
    f.byDepth.clear();
    for (std::size_t i = 0; i < f.live.size(); ++i) {
        Component* c = usable(f.live[i]);
        if (f.live[i].paintOnly || !c) continue;
        float d = Pass(c, layout, nullptr);
        f.byDepth.push_back({c->guiRepainted_ ? c->guiDepth_ : d, i});
    }

    // Input goes to the front-most component first; a control that takes the
    // event marks it used and the components behind do not see it.
    FrameEvents(f.events);
    if (!f.events.empty()) {
        std::sort(f.byDepth.begin(), f.byDepth.end(), [](const Frame::Input& a, const Frame::Input& b) {
            return a.depth != b.depth ? a.depth < b.depth : a.live < b.live;
        });
        for (const GuiEvent& ev : f.events) {
            for (const Frame::Input& in : f.byDepth) {
                Component* c = usable(f.live[in.live]);
                if (!c) continue;
                Pass(c, ev, nullptr);  // a fresh copy per component: unused until taken
                if (GuiEvent::current().type == EventType::Used) break;
            }
            Gui::EndInputEvent(ev.type, ev.button);
        }
    }

    GuiEvent repaint;
    repaint.type = EventType::Repaint;
    repaint.mousePosition = {Input::mousePosition().x, static_cast<float>(Screen::height) - Input::mousePosition().y};
    for (const Frame::Live& l : f.live) {
        if (l.paintOnly && !out) continue;
        Component* c = usable(l);
        if (!c) continue;
        c->guiDepth_ = Pass(c, repaint, out);
        c->guiRepainted_ = true;
    }
    GuiEvent::current() = GuiEvent{};
    f.running = false;
}

}  // namespace engine
