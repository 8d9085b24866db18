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

// The event of the GUI pass being run (Event::current()).
class GuiEvent {
public:
    EventType type = EventType::Layout;
    Vector2 mousePosition;  // y down, pixels
    int button = 0;
    KeyCode key = KeyCode::None;
    void Use() { type = EventType::Used; }
};

class Event {
public:
    static GuiEvent& current();
};

enum class ScaleMode { StretchToFill, ScaleToFit, ScaleAndCrop };

// Immediate-mode GUI, called from Component::OnGUI. Draws are recorded only
// in the Repaint pass; controls react in the input passes. Per component,
// depth, matrix and colour start at 0, identity and white.
class Gui {
public:
    static inline float depth = 0;
    static inline Matrix2D matrix{};
    static inline Color color{1, 1, 1, 1};
    static inline bool enabled = true;
    static inline std::string tooltip;

    static void DrawTexture(const Rect& r, const TexturePtr& tex, ScaleMode mode = ScaleMode::StretchToFill,
                            bool alphaBlend = true);
    // `uv`: normalised sub-rectangle of the texture, origin bottom-left.
    static void DrawTextureWithTexCoords(const Rect& r, const TexturePtr& tex, const Rect& uv, bool alphaBlend = true);
    static void Label(const Rect& r, const std::string& text);
    static void Label(const Rect& r, const std::string& text, const GuiStyle& style);
    static void Box(const Rect& r, const std::string& text);
    static void Box(const Rect& r, const std::string& text, const GuiStyle& style);
    static void FillRect(const Rect& r, const Color& c);
    // True in the pass where a press that began inside `r` is released inside it.
    static bool Button(const Rect& r, const std::string& text);
    static bool Button(const Rect& r, const std::string& text, const GuiStyle& style);
    static bool Button(const Rect& r, const TexturePtr& image, const GuiStyle& style);
    // Clip to `r` and offset what follows by its corner.
    static void BeginGroup(const Rect& r);
    static void EndGroup();

    // Runtime side (GuiSystem): per component and per pass.
    static void BeginComponent(const Component* c, DrawList* out);
    // Returns the front-most depth the component used (orders the input passes).
    static float EndComponent();
    static void ResetFrame();  // clears hot controls when nothing is pressed, tooltips
};

}  // namespace engine
