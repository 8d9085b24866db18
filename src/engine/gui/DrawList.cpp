#include "engine/gui/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::Sort() {
    std::stable_sort(commands_.begin(), commands_.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.seq < b.seq;
    });
}

}  // namespace engine
