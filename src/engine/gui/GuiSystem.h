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
    // With no list the passes run the same (frame clocks, controls, hit
    // tests) but no draw is recorded: for runs nobody watches.
    static void RunFrame(const std::vector<Component*>& components, DrawList* out);

private:
    struct Frame;
};

}  // namespace engine
