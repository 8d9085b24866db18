// The dove: once Pranko has set it loose it can no longer be tapped, and the
// picture Grumbold draws of the balcony has no bird in it.
#include "game/items/named/NamedRooms.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "game/world/Item.h"
#include "game/world/NamedRulesRegistry.h"

namespace zdr::named {
namespace {

class Dove : public NamedRules {
public:
    void OnPrankoUseCompleted(Item& self) override {
        self.SetColliderEnabled(false);
        Item* drawing = self.Drawing.get();
        if (!drawing) {
            engine::Log::Warning(self.gameObject().path(), ": Dove: no Drawing to lose its bird; it stays as it is");
            return;
        }
        const PawnSequence& use = drawing->GrumboldUseAnimation;
        if (!use || use->empty()) {
            engine::Log::Warning(self.gameObject().path(), ": Dove: its Drawing ", drawing->gameObject().path(),
                                 " has no GrumboldUseAnimation to draw without the bird");
            return;
        }
        // His drawing step is the second one when he cleans the wall first.
        (*use)[use->size() > 1 ? 1 : 0] = AnimationState::BalconyDrawingWithoutBird;
    }

    std::vector<FieldProblem> ContentProblems(const Item& self) const override {
        const Item* drawing = self.Drawing.get();
        if (!drawing) return {{"Drawing", "not set; the dove set loose leaves no picture without its bird"}};
        if (!drawing->GrumboldUseAnimation || drawing->GrumboldUseAnimation->empty())
            return {{"Drawing", drawing->gameObject().path() + " has no GrumboldUseAnimation to draw without the bird"}};
        return {};
    }
};

}  // namespace

void RegisterDove() { NamedRulesRegistry::Add("Dove", [] { return std::make_unique<Dove>(); }); }

}  // namespace zdr::named
