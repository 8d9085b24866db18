#include "engine/yaml/YamlGuard.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

namespace engine {
namespace {

struct LimitPassed {
    YAML::Mark mark;
    std::string message;
};

// Walks the parser's events once, counting every value as often as aliases
// make the readers visit it.
class Counter : public YAML::EventHandler {
public:
    explicit Counter(const YamlGuard::Limits& limits) : limits_(limits) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t anchor) override { Leaf(anchor); }
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t anchor, const std::string&) override {
        Leaf(anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // The parser would build a tree that contains itself, and every reader would loop or crash on it.
        for (const Frame& f : open_)
            if (f.anchor && f.anchor == anchor)
                throw LimitPassed{mark, "an alias inside the value it names makes a loop"};
        auto it = sizes_.find(anchor);
        const std::size_t size = it == sizes_.end() ? 1 : it->second;
        aliasValues_ = Add(aliasValues_, size);
        if (aliasValues_ > limits_.maxAliasValues)
            throw LimitPassed{mark, "aliases here stand for more than " + std::to_string(limits_.maxAliasValues) +
                                        " values in all; write the values out or use fewer aliases"};
        Give(size);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(mark, anchor);
    }
    void OnMapEnd() override { Close(); }

private:
    struct Frame {
        std::size_t size = 1;
        YAML::anchor_t anchor = 0;
    };
    // Saturates instead of wrapping: both inputs stay at or below the cap, so their sum cannot
    // overflow.
    static std::size_t Add(std::size_t a, std::size_t b) {
        constexpr std::size_t kCap = std::size_t{1} << 48;  // enough to be over any limit, far from overflow
        return std::min(kCap, a + b);
    }
    void Give(std::size_t size) {
        if (!open_.empty()) open_.back().size = Add(open_.back().size, size);
    }
    void Leaf(YAML::anchor_t anchor) {
        // Anchor 0 means that the value has none.
        if (anchor) sizes_[anchor] = 1;
        Give(1);
    }
    void Open(const YAML::Mark& mark, YAML::anchor_t anchor) {
        // Tested before the push, so with maxDepth 64 the 65th open level throws.
        if (static_cast<int>(open_.size()) >= limits_.maxDepth)
            throw LimitPassed{mark, "nested more than " + std::to_string(limits_.maxDepth) + " levels deep"};
        open_.push_back({1, anchor});
    }
    void Close() {
        if (open_.empty()) return;
        Frame f = open_.back();
        open_.pop_back();
        if (f.anchor) sizes_[f.anchor] = f.size;
        // The whole size passes to the parent, which is how aliases inside anchored collections
        // multiply.
        Give(f.size);
    }

    const YamlGuard::Limits& limits_;
    std::vector<Frame> open_;
    std::map<YAML::anchor_t, std::size_t> sizes_;
    std::size_t aliasValues_ = 0;
};

// A final newline ends the last line and starts no new one: "a\nb" and "a\nb\n" both have 2 lines.
int LineCount(std::string_view text) {
    if (text.empty()) return 1;
    int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return text.back() == '\n' ? std::max(1, lines) : lines + 1;
}

// The parser may place an error at the end of input, past the last line.
YamlGuard::Problem At(std::string_view text, const YAML::Mark& mark, std::string message) {
    YamlGuard::Problem p;
    p.message = std::move(message);
    if (mark.line < 0) return p;
    const int last = LineCount(text);
    p.line = std::min(mark.line + 1, last);
    p.column = mark.line + 1 > last ? 0 : std::max(0, mark.column) + 1;
    return p;
}

}  // namespace

namespace {

// Whether a collection lies more than `maxDepth` collections deep (the
// counter's depth), walked without recursion.
bool Deeper(const YAML::Node& root, int maxDepth) {
    std::vector<std::pair<YAML::Node, int>> stack{{root, 0}};
    while (!stack.empty()) {
        auto [node, depth] = std::move(stack.back());
        stack.pop_back();
        if (!node.IsMap() && !node.IsSequence()) continue;
        if (depth >= maxDepth) return true;
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (node.IsMap()) {
                stack.emplace_back(it->first, depth + 1);
                stack.emplace_back(it->second, depth + 1);
            } else {
                stack.emplace_back(*it, depth + 1);
            }
        }
    }
    return false;
}

// The parser's events walked for the limits, then the tree built: the
// first problem in the text's order wins.
bool CountThenLoad(const std::string& copy, std::string_view text, YAML::Node& out, YamlGuard::Problem& problem,
                   const YamlGuard::Limits& limits) {
    try {
        {
            std::istringstream in(copy);
            YAML::Parser parser(in);
            Counter counter(limits);
            parser.HandleNextDocument(counter);
        }
        out.reset(YAML::Load(copy));
        return true;
    } catch (const LimitPassed& e) {
        problem = At(text, e.mark, e.message);
    } catch (const YAML::DeepRecursion& e) {
        problem = At(text, e.mark, "nested too deeply");
    } catch (const YAML::Exception& e) {
        problem = At(text, e.mark, e.msg);
    }
    return false;
}

}  // namespace

bool YamlGuard::Load(std::string_view text, YAML::Node& out, Problem& problem, const Limits& limits) {
    if (text.size() > limits.maxBytes) {
        problem = Problem{0, 0, "the file is larger than " + std::to_string(limits.maxBytes / 1024) + " KB"};
        return false;
    }
    const std::string copy(text);
    // Text without a '*' holds no alias, so one parse builds the tree and a
    // walk of it checks the nesting. Anything refused is looked at again
    // event by event, so the message and its place stay those of the counter.
    if (copy.find('*') == std::string::npos) {
        try {
            YAML::Node tree = YAML::Load(copy);
            if (!Deeper(tree, limits.maxDepth)) {
                out.reset(tree);
                return true;
            }
        } catch (const YAML::Exception&) {
        }
    }
    return CountThenLoad(copy, text, out, problem, limits);
}

}  // namespace engine
