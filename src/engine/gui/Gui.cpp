/*
 * Turns the calls an OnGUI makes into draw commands and button clicks. The pass in progress lives
 * in one shared state object, set up by BeginGuiPass and closed by EndGuiPass, together with Gui's
 * static depth, matrix, color and enabled. Drawing calls note their depth in whatever pass they
 * run, but append commands only during Repaint with an output list. Buttons remember a press
 * across passes by component anchor and call index, so an OnGUI must issue its buttons in the same
 * order in each pass. Groups form a stack whose top entry supplies the offset and clip for both
 * drawing and hit tests.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiState.h"
#include "engine/gui/TextFit.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using State = detail::GuiState;

State& S() { return detail::guiState; }

// "Type@path" of the component in its pass, for warnings.
std::string SourceName() {
    State& s = S();
    return s.component ? DrawSource(s.component).name() : std::string("OnGUI");
}

// The component's anchor names its controls (a new component at an old
// address is another owner).
const std::shared_ptr<detail::Anchor>* Anchor() {
    State& s = S();
    return s.component ? &s.component->anchor() : nullptr;
}

// Rectangles that do not meet give zero size, not a negative one: spans 0..10 and 20..30 yield x
// 20 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Axis-aligned bounds of a rectangle after a transform.
Rect Transformed(const Matrix2D& m, const Rect& r) {
    if (m.IsIdentity()) return r;
    Vector2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.yMax()}),
                    m.Apply({r.xMax(), r.yMax()})};
    // A rotation or mirroring can make any corner the extreme one, so all four are compared.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Inverts the 2x2 part through its determinant, then carries the translation back through it.
// Scale 2 with tx 10 gives scale 0.5 with tx -5, so 30 maps back to 10. Returns false and leaves
// `out` untouched when the matrix flattens the plane, as a scale of 0 does.
bool Inverse(const Matrix2D& m, Matrix2D& out) {
    float det = m.a * m.d - m.b * m.c;
    if (std::fabs(det) < 1e-12f) return false;
    out.a = m.d / det;
    out.b = -m.b / det;
    out.c = -m.c / det;
    out.d = m.a / det;
    out.tx = -(out.a * m.tx + out.c * m.ty);
    out.ty = -(out.b * m.tx + out.d * m.ty);
    return true;
}

// Offsets are stored already summed, so the innermost group alone is enough.
Vector2 Offset() { return S().groups.empty() ? Vector2{} : S().groups.back().offset; }

// Is the pointer (screen, y down) inside `r` as placed now (matrix, groups)?
bool Hit(const Rect& r, Vector2 screen) {
    // The pointer is taken back through the matrix instead of moving `r` forward, which keeps the
    // test exact under rotation. The group clip is absolute and is tested as it stands; `r` is
    // relative to the group and needs the offset first.
    Matrix2D inv;
    if (!Inverse(Gui::matrix, inv)) return false;
    Vector2 p = inv.Apply(screen);
    State& s = S();
    if (!s.groups.empty() && !s.groups.back().clip.Contains(p)) return false;
    Vector2 o = Offset();
    return Rect(r.x + o.x, r.y + o.y, r.width, r.height).Contains(p);
}

// Every drawing call, in every pass: the depth it drew at orders input.
void NoteDraw() {
    State& s = S();
    s.drew = true;
    // EndGuiPass returns this minimum, and the lowest depth receives input first.
    s.minDepth = std::min(s.minDepth, Gui::depth);
}

// Both tests are needed: a Repaint pass may run without a list.
bool Recording() { return S().out && GuiEvent::current().type == EventType::Repaint; }

// A command at the end of the list with what every draw carries: depth,
// matrix with the group offset, group clip, source. Its colour is the tint
// times Gui::color.
DrawCommand& Emit(DrawCommand::Kind kind, const Rect& r, const Color& tint) {
    State& s = S();
    // `out` is used unchecked, so callers test Recording() first. The reference points into the
    // list; finish filling it before emitting another command.
    DrawCommand& c = s.out->Append();
    Vector2 o = Offset();
    c.kind = kind;
    c.rect = r;
    c.depth = Gui::depth;
    // The offset goes on the right so it applies before the matrix, matching Hit. `rect` itself
    // stays relative to the group.
    c.matrix = (o.x != 0 || o.y != 0) ? Gui::matrix * Matrix2D::Translate(o.x, o.y) : Gui::matrix;
    c.color = tint * Gui::color;
    if (!s.groups.empty()) {
        c.clipped = true;
        // The matrix in force at this draw is used, not the one at BeginGroup. Under rotation the
        // clip is the bounding box of the turned group.
        c.clip = Transformed(Gui::matrix, s.groups.back().clip);
    }
    c.source = DrawSource(s.component);
    return c;
}

// Padding wider than the rectangle leaves zero size: width 20 with 15 on each side gives 0, not
// -10.
Rect Shrink(const Rect& r, const RectOffset& p) {
    return {r.x + static_cast<float>(p.left), r.y + static_cast<float>(p.top),
            std::max(0.f, r.width - static_cast<float>(p.horizontal())),
            std::max(0.f, r.height - static_cast<float>(p.vertical()))};
}

void EmitTexture(const Rect& r, const TexturePtr& tex, const Rect& uv, Color tint = Color::White()) {
    DrawCommand& c = Emit(DrawCommand::Kind::Texture, r, tint);
    c.uv = uv;
    c.texture = tex;
}

void EmitFill(const Rect& r, Color col) { Emit(DrawCommand::Kind::Fill, r, col); }

void EmitText(const Rect& r, const std::string& text, const GuiStyle& style, float alpha = 1) {
    if (text.empty()) return;
    Color col = style.textColor;
    col.a *= alpha;
    const Rect content = Shrink(r, style.padding);
    DrawCommand& c = Emit(DrawCommand::Kind::Text, content, col);
    c.text.assign(text);  // into the slot's own storage
    // Fitted against the padded content area, not the control's full rectangle.
    c.fontSize = TextFit::SizeFor(text, style, content);
    c.bold = style.bold;
    c.alignment = style.alignment;
    c.wordWrap = style.wordWrap;
}

// A texture wins over the fill colour, and a fully transparent colour adds no command.
void EmitBackground(const Rect& r, const GuiStyle& style, float alpha = 1) {
    if (style.background) {
        EmitTexture(r, style.background, {0, 0, 1, 1}, Color{1, 1, 1, alpha});
    } else if (style.backgroundColor.a > 0) {
        Color c = style.backgroundColor;
        c.a *= alpha;
        EmitFill(r, c);
    }
}

// Where a texture lands in `r` and which part of it shows.
void Fit(const Rect& r, const Texture& tex, ScaleMode mode, Rect& outRect, Rect& outUv) {
    outRect = r;
    outUv = {0, 0, 1, 1};
    // Empty sizes keep the stretched result, which also avoids dividing by zero below.
    if (mode == ScaleMode::StretchToFill || tex.width() <= 0 || tex.height() <= 0 || r.width <= 0 ||
        r.height <= 0)
        return;
    float texAspect = static_cast<float>(tex.width()) / static_cast<float>(tex.height());
    float rectAspect = r.width / r.height;
    if (mode == ScaleMode::ScaleToFit) {
        // A 200x100 texture in a 100x100 rectangle has aspect 2 against 1: the height becomes 50,
        // placed 25 down.
        if (texAspect > rectAspect) {
            float h = r.width / texAspect;
            outRect = {r.x, r.y + (r.height - h) / 2, r.width, h};
        } else {
            float w = r.height * texAspect;
            outRect = {r.x + (r.width - w) / 2, r.y, w, r.height};
        }
    } else {  // ScaleAndCrop: fill the rect, cut the overhang off both sides
        // The same 200x100 texture in a 100x100 rectangle gives uw 0.5, so u runs from 0.25 to
        // 0.75 and the sides are cut.
        if (texAspect > rectAspect) {
            float uw = rectAspect / texAspect;
            outUv = {(1 - uw) / 2, 0, uw, 1};
        } else {
            float uh = texAspect / rectAspect;
            outUv = {0, (1 - uh) / 2, 1, uh};
        }
    }
}

// The press logic shared by the button kinds. Returns the click.
bool ButtonBehaviour(const Rect& r) {
    State& s = S();
    // Counted before any test, so disabled or missed buttons still take a number and later ones
    // keep theirs.
    int id = s.buttonIndex++;
    GuiEvent& ev = GuiEvent::current();
    const std::shared_ptr<detail::Anchor>* anchor = Anchor();
    // An expired owner locks to null and matches no anchor. Without a component nothing is ever
    // hot, so no click is returned.
    bool hot = s.hotIndex == id && anchor && s.hotOwner.lock() == *anchor;
    switch (ev.type) {
        case EventType::MouseDown:
            if (Gui::enabled && ev.button == 0 && Hit(r, ev.mousePosition)) {
                if (anchor) s.hotOwner = *anchor;
                else s.hotOwner.reset();
                s.hotIndex = id;
                // Marking the event used keeps later buttons in this OnGUI from reacting, and
                // GuiSystem stops passing it to components behind.
                ev.Use();
            }
            return false;
        case EventType::MouseUp:
            // The release belongs to the pressed button even when the pointer has left it; only
            // the returned click depends on position and on still being enabled.
            if (hot && ev.button == 0) {
                s.hotOwner.reset();
                s.hotIndex = -1;
                ev.Use();
                return Gui::enabled && Hit(r, ev.mousePosition);
            }
            return false;
        case EventType::MouseDrag:
            if (hot) ev.Use();
            return false;
        default: return false;
    }
}

}  // namespace

void Gui::DrawTexture(const Rect& r, const TexturePtr& tex, ScaleMode mode, bool /*alphaBlend*/) {
    // Returning before NoteDraw means a null texture counts neither as drawing nor towards the
    // input depth.
    if (!tex) return;
    NoteDraw();
    if (!Recording()) return;
    Rect rect, uv;
    Fit(r, *tex, mode, rect, uv);
    EmitTexture(rect, tex, uv);
}

void Gui::DrawTextureWithTexCoords(const Rect& r, const TexturePtr& tex, const Rect& uv, bool /*alphaBlend*/) {
    if (!tex) return;
    NoteDraw();
    if (!Recording()) return;
    EmitTexture(r, tex, uv);
}

void Gui::Label(const Rect& r, const std::string& text) {
    static const GuiStyle style = GuiStyle::Label();
    Label(r, text, style);
}

void Gui::Label(const Rect& r, const std::string& text, const GuiStyle& style) {
    NoteDraw();
    if (Recording()) EmitText(r, text, style);
}

void Gui::Box(const Rect& r, const std::string& text) {
    static const GuiStyle style = GuiStyle::Box();
    Box(r, text, style);
}

void Gui::Box(const Rect& r, const std::string& text, const GuiStyle& style) {
    NoteDraw();
    if (!Recording()) return;
    // Background first: both share one depth, and ties keep call order, so the text lands on top.
    EmitBackground(r, style);
    EmitText(r, text, style);
}

std::string Gui::TextArea(const Rect& r, const std::string& text, const GuiStyle& style) {
    Box(r, text, style);
    return text;
}

std::string Gui::TextField(const Rect& r, const std::string& text, const GuiStyle& style) {
    Box(r, text, style);
    return text;
}

void Gui::FillRect(const Rect& r, const Color& c) {
    NoteDraw();
    if (Recording()) EmitFill(r, c);
}

bool Gui::Button(const Rect& r, const std::string& text) {
    static const GuiStyle style = GuiStyle::Button();
    return Button(r, text, style);
}

bool Gui::Button(const Rect& r, const std::string& text, const GuiStyle& style) {
    // Runs in each pass, Repaint included, to keep the button count in step.
    bool clicked = ButtonBehaviour(r);
    NoteDraw();
    if (Recording()) {
        float alpha = enabled ? 1.f : 0.5f;
        EmitBackground(r, style, alpha);
        EmitText(r, text, style, alpha);
    }
    return clicked;
}

bool Gui::Button(const Rect& r, const TexturePtr& image, const GuiStyle& style) {
    bool clicked = ButtonBehaviour(r);
    NoteDraw();
    if (Recording()) {
        float alpha = enabled ? 1.f : 0.5f;
        EmitBackground(r, style, alpha);
        if (image) {
            Rect rect, uv;
            // The image keeps its aspect inside the padding, while the background covers the whole
            // button.
            Fit(Shrink(r, style.padding), *image, ScaleMode::ScaleToFit, rect, uv);
            EmitTexture(rect, image, uv, Color{1, 1, 1, alpha});
        }
    }
    return clicked;
}

void Gui::BeginGroup(const Rect& r) {
    State& s = S();
    Vector2 o = Offset();
    Rect abs{r.x + o.x, r.y + o.y, r.width, r.height};
    Rect clip = s.groups.empty() ? abs : Intersect(abs, s.groups.back().clip);
    // The offset comes from the unclipped corner, so a partly hidden group does not shift its
    // contents. A group at 50,50 inside one at 10,10, both 100x100, gets offset 60,60 and a 50x50
    // clip.
    s.groups.push_back({clip, {abs.x, abs.y}});
}

void Gui::EndGroup() {
    State& s = S();
    if (s.groups.empty()) {
        Log::Warning("GUI: EndGroup without BeginGroup in ", SourceName());
        return;
    }
    s.groups.pop_back();
}

void detail::CloseOpenGroups() {
    State& s = S();
    // EndGuiPass calls this before it clears the component, so the warning can still name it.
    Log::Warning("GUI: ", SourceName(), " left ", s.groups.size(), " group(s) open; closed at the end of its OnGUI");
    s.groups.clear();
}

void Gui::BeginComponent(const Component* c, DrawList* out) { detail::BeginGuiPass(c, out); }

float Gui::EndComponent() { return detail::EndGuiPass(); }

bool Gui::lastComponentDrew() { return S().lastDrew; }

void Gui::ResetFrame() {
    tooltip.clear();
    State& s = S();
    bool held = Input::GetMouseButton(0);
    // A release in this frame's events has yet to reach its button. Dropping the press now would
    // lose the click, so it goes only when the button is neither down nor just released.
    bool released = std::any_of(Input::events().begin(), Input::events().end(), [](const InputEvent& e) {
        return e.type == InputEvent::Type::MouseUp && e.button == 0;
    });
    if (!held && !released) {
        s.hotOwner.reset();
        s.hotIndex = -1;
    }
}

// Runs once the components have had their turn at the event. It ends a press whose button was not
// reached, or was no longer called, on release.
void Gui::EndInputEvent(EventType type, int button) {
    if (type != EventType::MouseUp || button != 0) return;
    State& s = S();
    s.hotOwner.reset();
    s.hotIndex = -1;
}

void Gui::Reset() {
    // This drops the current component, list and groups too, so a call inside a pass ends
    // recording for the rest of it.
    S() = State{};
    GuiEvent::current() = GuiEvent{};
    depth = 0;
    matrix = Matrix2D::Identity();
    color = Color::White();
    enabled = true;
    tooltip.clear();
}

}  // namespace engine
