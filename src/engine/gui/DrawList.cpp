/*
 * Gathers draw commands into reusable slots and sorts them in place. count_ marks the slots in
 * use, and each command is stamped with a rising seq. A reference from Append is good only until
 * the next Append, which may grow the storage.
 */
#include "engine/gui/DrawList.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

// Float bits that compare like the floats (-0 and +0 as one).
uint32_t OrderedBits(float f) {
    // Equal to zero also holds for -0, whose bits differ from +0.
    if (f == 0) f = 0;
    uint32_t b = std::bit_cast<uint32_t>(f);
    // Negative floats grow in bits as they fall, so they are inverted; the others get the top bit
    // to lie above them. -1 becomes 0x407FFFFF and 1 becomes 0xBF800000.
    return (b & 0x80000000u) ? ~b : (b | 0x80000000u);
}

}  // namespace

DrawList& DrawList::operator=(const DrawList& o) {
    if (this == &o) return *this;
    // Slots past the copied count must not hold on to old textures. keys_ is not copied, as Sort
    // rebuilds it.
    Clear();
    if (slots_.size() < o.count_) slots_.resize(o.count_);
    std::copy(o.slots_.begin(), o.slots_.begin() + static_cast<std::ptrdiff_t>(o.count_), slots_.begin());
    count_ = o.count_;
    next_ = o.next_;
    return *this;
}

DrawCommand& DrawList::Append() {
    if (count_ == slots_.size()) slots_.emplace_back();
    DrawCommand& c = slots_[count_++];
    std::string text = std::move(c.text);  // keeps its storage
    c = DrawCommand{};
    text.clear();
    c.text = std::move(text);
    c.seq = next_++;
    return c;
}

void DrawList::Add(DrawCommand c) {
    DrawCommand& slot = Append();
    // The assignment below brings in the caller's seq, so the list's own is saved first.
    const uint32_t seq = slot.seq;
    slot = std::move(c);
    slot.seq = seq;
}

void DrawList::Sort() {
    keys_.clear();
    keys_.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) {
        const DrawCommand& c = slots_[i];
        // Inverting puts greater depth first: depth 1 gives 0x407FFFFF in the upper half, depth 0
        // gives 0x7FFFFFFF. The lower half, seq, settles ties.
        keys_.push_back({(static_cast<uint64_t>(~OrderedBits(c.depth)) << 32) | c.seq, static_cast<uint32_t>(i)});
    }
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    // Slot i takes the command at keys_[i].index: follow each cycle once,
    // moving commands (their strings travel along, nothing is copied).
    for (std::size_t i = 0; i < count_; ++i) {
        // With indices 2, 0, 1, slot 0 is held aside, then slot 0 takes 2, slot 2 takes 1 and slot
        // 1 takes the held one.
        if (keys_[i].index == i) continue;
        DrawCommand held = std::move(slots_[i]);
        std::size_t at = i;
        while (true) {
            std::size_t from = keys_[at].index;
            // Marks the place as settled, so the outer loop skips it later.
            keys_[at].index = static_cast<uint32_t>(at);
            if (from == i) {
                slots_[at] = std::move(held);
                break;
            }
            slots_[at] = std::move(slots_[from]);
            at = from;
        }
    }
}

void DrawList::Clear() {
    for (std::size_t i = 0; i < count_; ++i) {
        slots_[i].texture.reset();
        slots_[i].source = DrawSource();
    }
    count_ = 0;
    next_ = 0;
}

}  // namespace engine
