#pragma once
#include <yaml-cpp/yaml.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Loads YAML from files anyone may hand us: too large a text, nesting too
// deep for the readers' recursion, or aliases that multiply a small file into
// millions of values (each alias costs as much as what it stands for) are
// refused before a node tree is built.
class YamlGuard {
public:
    struct Limits {
        std::size_t maxBytes = 8u << 20;
        int maxDepth = 64;
        // Values that aliases add on top of those written out.
        std::size_t maxAliasValues = 10000;
    };
    struct Problem {
        int line = 0;    // 1-based, always a line of the text (0: the whole file)
        int column = 0;  // 1-based; 0 when unknown
        std::string message;
    };

    // The first document of `text`; false with `problem` set for a syntax
    // error or a limit passed.
    static bool Load(std::string_view text, YAML::Node& out, Problem& problem, const Limits& limits);
    static bool Load(std::string_view text, YAML::Node& out, Problem& problem) {
        return Load(text, out, problem, Limits{});
    }
};

}  // namespace engine
