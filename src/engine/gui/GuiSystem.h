#pragma once
#include <vector>

namespace engine {

class Component;
class DrawList;

// Runs the GUI passes of one frame over the live components: Layout, one
// pass per input event of the frame (front-most component first), Repaint.
class GuiSystem {
public:
    static void RunFrame(const std::vector<Component*>& components, DrawList& out);
};

}  // namespace engine
