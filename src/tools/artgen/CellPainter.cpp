/*
 * Draws a single animation cell: a character goes to FigurePainter in a pose from MotionLibrary,
 * an item goes to ItemPainter. Character styles come from the map given to the constructor, which
 * is held by reference and must outlive the painter.
 */
#include "tools/artgen/CellPainter.h"

#include "tools/artgen/FigurePainter.h"
#include "tools/artgen/ItemPainter.h"
#include "tools/artgen/MotionLibrary.h"

namespace artgen {

FigureStyle CellPainter::StyleOf(const SheetSet& set) {
    FigureStyle s = FigureStyle::ForKind(set.drawing);
    for (const auto& [name, c] : set.colors) s.colors[name] = c;
    for (const auto& [name, v] : set.sizes) s.setSize(name, v);
    return s;
}

void CellPainter::paint(cairo_t* cr, const SheetSet& set, const AnimationEntry& a, int cell) const {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (set.kind == SheetSet::Kind::Character) {
        auto it = characters_.find(set.name);
        FigureStyle own = it == characters_.end() ? StyleOf(set) : it->second;
        MotionContext c;
        c.facing = a.facing;
        c.frame = cell;
        c.frames = a.frames;
        c.looping = a.looping;
        c.style = &own;
        if (auto actor = characters_.find(a.actor); actor != characters_.end()) {
            // The other figure stands behind, turned towards the owner.
            MotionContext ac = c;
            // A negative actorX puts the other figure on the left, so it looks right; 0 counts as
            // the right side.
            ac.facing = a.actorX < 0 ? Facing::Right : Facing::Left;
            ac.style = &actor->second;
            cairo_save(cr);
            // actorY counts upwards but cairo's y downwards, hence the sign: an actorY of 10 moves
            // the figure to y -10. It is painted before the owner, who therefore covers it.
            cairo_translate(cr, a.actorX, -a.actorY);
            FigurePainter::Paint(cr, actor->second, MotionLibrary::Make(a.actorMotion, ac));
            cairo_restore(cr);
        }
        FigurePainter::Paint(cr, own, MotionLibrary::Make(a.motion, c));
        return;
    }
    ItemLook look;
    look.drawing = set.drawing;
    look.look = a.motion;
    look.frame = cell;
    look.frames = a.frames;
    look.colors = set.colors;
    look.actorName = a.actor;
    auto actor = characters_.find(a.actor);
    if (actor != characters_.end()) look.actor = &actor->second;
    ItemPainter::Paint(cr, look);
}

}  // namespace artgen
