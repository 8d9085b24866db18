#pragma once
// Internal to engine/gui: the state of the component whose OnGUI runs,
// shared by Gui's calls and GuiSystem, which begins and ends each pass
// inline (a frame has hundreds of sprites).
#include <limits>
#include <memory>
#include <vector>

#include "engine/gui/Gui.h"

namespace engine::detail {

struct GuiGroup {
    Rect clip;       // GUI space (before the matrix), absolute
    Vector2 offset;  // absolute corner of the innermost group
};

struct GuiState {
    const Component* component = nullptr;
    DrawList* out = nullptr;
    std::vector<GuiGroup> groups;
    int buttonIndex = 0;
    float minDepth = std::numeric_limits<float>::infinity();
    bool drew = false;
    bool lastDrew = false;
    // The control that holds the current press: its component and call index.
    std::weak_ptr<Anchor> hotOwner;
    int hotIndex = -1;
};

inline GuiState guiState;

inline void BeginGuiPass(const Component* c, DrawList* out) {
    GuiState& s = guiState;
    s.component = c;
    s.out = out;
    s.groups.clear();
    s.buttonIndex = 0;
    s.minDepth = std::numeric_limits<float>::infinity();
    s.drew = false;
    Gui::depth = 0;
    Gui::matrix = Matrix2D::Identity();
    Gui::color = Color::White();
    Gui::enabled = true;
}

// Closes groups left open, with a warning.
void CloseOpenGroups();

inline float EndGuiPass() {
    GuiState& s = guiState;
    if (!s.groups.empty()) CloseOpenGroups();
    float d = s.drew ? s.minDepth : Gui::depth;
    s.lastDrew = s.drew;
    s.component = nullptr;
    s.out = nullptr;
    return d;
}

}  // namespace engine::detail
