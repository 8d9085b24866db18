#pragma once
#include <string>

#include "engine/gui/DrawList.h"
#include "engine/gui/GuiStyle.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace engine {

class Component;

enum class EventType { Layout, Repaint, MouseDown, MouseUp, MouseDrag, MouseMove, KeyDown, KeyUp, Used, Ignore };

// The event of the GUI pass being run: GuiEvent::current(). (Not called
// `Event`: that name is the multicast event template of core/Event.h.)
class GuiEvent {
public:
    EventType type = EventType::Layout;
    Vector2 mousePosition;  // y down, pixels
    int button = 0;
    KeyCode key = KeyCode::None;
    void Use() { type = EventType::Used; }

    static GuiEvent& current();
};

namespace detail {
inline GuiEvent currentGuiEvent;
}  // namespace detail

inline GuiEvent& GuiEvent::current() { return detail::currentGuiEvent; }

enum class ScaleMode { StretchToFill, ScaleToFit, ScaleAndCrop };

// Immediate-mode GUI, called from Component::OnGUI. Draws are recorded only
// in the Repaint pass; controls react in the input passes. Per component,
// depth, matrix and colour start at 0, identity and white, `enabled` at true.
// Every draw carries the depth, matrix (composed with the group offsets),
// colour and group clip in force at the call.
class Gui {
public:
    static inline float depth = 0;
    static inline Matrix2D matrix{};
    static inline Color color{1, 1, 1, 1};
    static inline bool enabled = true;
    static inline std::string tooltip;  // free for the game; cleared every frame

    // A null texture draws nothing. ScaleToFit keeps the aspect inside `r`;
    // ScaleAndCrop fills `r` and cuts the overhang through the uv rectangle.
    // `alphaBlend` is accepted for the game's calls; every draw blends.
    static void DrawTexture(const Rect& r, const TexturePtr& tex, ScaleMode mode = ScaleMode::StretchToFill,
                            bool alphaBlend = true);
    // `uv`: normalised sub-rectangle of the texture, origin bottom-left.
    static void DrawTextureWithTexCoords(const Rect& r, const TexturePtr& tex, const Rect& uv, bool alphaBlend = true);
    static void Label(const Rect& r, const std::string& text);
    static void Label(const Rect& r, const std::string& text, const GuiStyle& style);
    static void Box(const Rect& r, const std::string& text);
    static void Box(const Rect& r, const std::string& text, const GuiStyle& style);
    // Read-only text areas and fields (no editing): drawn like a box, the text is returned.
    static std::string TextArea(const Rect& r, const std::string& text, const GuiStyle& style);
    static std::string TextField(const Rect& r, const std::string& text, const GuiStyle& style);
    static void FillRect(const Rect& r, const Color& c);
    // True in the pass where a left press that began inside `r` is released
    // inside it. The nth Button call of a component is its nth control. With
    // Gui::enabled false a button ignores the pointer and is drawn at half alpha.
    static bool Button(const Rect& r, const std::string& text);
    static bool Button(const Rect& r, const std::string& text, const GuiStyle& style);
    static bool Button(const Rect& r, const TexturePtr& image, const GuiStyle& style);
    // Clip to `r` and offset what follows by its corner (nested groups add up
    // and clip to their intersection). Unbalanced groups close at the end of
    // the component's pass, with a warning.
    static void BeginGroup(const Rect& r);
    static void EndGroup();

    // Runtime side (GuiSystem): per component and per pass. `out` is the list
    // the Repaint pass records into (may be null in other passes).
    static void BeginComponent(const Component* c, DrawList* out);
    // Returns the front-most (lowest) depth the component drew with, or its
    // final Gui::depth when it drew nothing (orders the input passes).
    static float EndComponent();
    // Whether the component that just ended called any drawing function or
    // control in that pass (also counted outside the Repaint pass).
    static bool lastComponentDrew();
    // Clears tooltips, and the hot control when no button is held or released.
    static void ResetFrame();
    // After an input event's passes: a left release ends any press.
    static void EndInputEvent(EventType type, int button);
    // Forgets all GUI state (tests).
    static void Reset();
};

}  // namespace engine
