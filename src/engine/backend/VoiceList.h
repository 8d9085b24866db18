#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The playing voices of a sound device by id, in start order. A handful
// play at a time, so a flat list that keeps its room (a sound played costs
// no allocation) beats a tree.
template <class Voice>
class VoiceList {
public:
    using Entry = std::pair<int, Voice>;

    void Add(int id, const Voice& v) { entries_.emplace_back(id, v); }
    Voice* Find(int id) {
        for (auto& [key, v] : entries_)
            if (key == id) return &v;
        return nullptr;
    }
    const Voice* Find(int id) const { return const_cast<VoiceList*>(this)->Find(id); }
    void Remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.first == id; });
    }
    // Drops the voices `ended(id, voice)` says are over, after it has seen them.
    template <class Ended>
    void RemoveIf(Ended ended) {
        std::erase_if(entries_, [&ended](Entry& e) { return ended(e.first, e.second); });
    }
    std::size_t size() const { return entries_.size(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace engine
