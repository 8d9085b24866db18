#pragma once
#include <cairo.h>

#include <map>
#include <string>

#include "tools/artgen/FigureStyle.h"
#include "tools/artgen/SheetSet.h"

namespace artgen {

// Draws one cell of one animation with the cairo origin on the cell's anchor.
class CellPainter {
public:
    // Figure styles of every described character, by name, for items that draw one.
    explicit CellPainter(const std::map<std::string, FigureStyle>& characters) : characters_(characters) {}

    static FigureStyle StyleOf(const SheetSet& character);
    void paint(cairo_t* cr, const SheetSet& set, const AnimationEntry& anim, int cell) const;

private:
    const std::map<std::string, FigureStyle>& characters_;
};

}  // namespace artgen
