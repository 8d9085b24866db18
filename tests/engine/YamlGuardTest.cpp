#include <gtest/gtest.h>

#include "engine/yaml/YamlGuard.h"

using engine::YamlGuard;

namespace {

// Text without aliases is parsed once and its nesting checked on the tree;
// with aliases it goes through the event counter. Both must draw the line
// at the same depth and name the same place.
TEST(YamlGuardTest, NestingLimitIsTheSameWithAndWithoutAliases) {
    struct Case {
        const char* name;
        const char* yaml;
        bool loads;
        int line;
        int column;
    };
    const Case cases[] = {
        {"three levels", "a:\n  b: [1]\n", true, 0, 0},
        {"four levels", "a:\n  b: [[1]]\n", false, 2, 7},
        {"four levels in a key", "? [[[x]]]\n: 1\n", false, 1, 5},
        {"three levels, aliased", "a: &v\n  b: [1]\nc: *v\n", true, 0, 0},
        {"four levels, aliased", "a: &v\n  b: [[1]]\nc: *v\n", false, 2, 7},
        {"a syntax error", "a: [1, 2\nb: 3\n", false, 2, 0},
    };
    YamlGuard::Limits limits;
    limits.maxDepth = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YAML::Node node;
        YamlGuard::Problem problem;
        EXPECT_EQ(YamlGuard::Load(c.yaml, node, problem, limits), c.loads) << problem.message;
        if (c.loads) {
            EXPECT_TRUE(node.IsMap());
            continue;
        }
        EXPECT_EQ(problem.line, c.line) << problem.message;
        if (c.column) {
            EXPECT_EQ(problem.column, c.column) << problem.message;
        }
    }
}

}  // namespace
