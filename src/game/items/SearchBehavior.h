#pragma once
#include "engine/core/Component.h"

namespace zdr {

class SearchItem;

// A level's hook on Pranko's searches: told each time he takes the objects
// out of a container. The base does nothing.
class SearchBehavior : public engine::Component {
public:
    virtual void OnSearchItemUsed(SearchItem* /*searchItem*/) {}
};

}  // namespace zdr
