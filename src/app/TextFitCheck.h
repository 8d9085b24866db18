#pragma once
#include <functional>
#include <string>
#include <vector>

namespace app {

// The text part of --check-data: starts every scene once per shipped string
// table (in that table's language, at the reference screen size, with text
// measured in the fonts a window draws with) and reports each table text
// that does not fit a box it is drawn in even at the floor size, naming the
// table, the key and the scene object. No font to measure with is a problem
// too. Writes no preferences.
class TextFitCheck {
public:
    // Returns how many texts it measured.
    static int Run(const std::vector<std::string>& scenes, const std::function<void(const std::string&)>& note);
};

}  // namespace app
