/*
 * Supplies the table that pairs each AnimationSequenceState name with its number, for code that
 * asks engine::EnumTraits. The pairs are written out by hand, so adding, renaming or renumbering
 * an enumerator means changing this list too.
 */
#include "game/animation/AnimationSequenceState.h"

const engine::EnumInfo& engine::EnumTraits<zdr::AnimationSequenceState>::Info() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const engine::EnumInfo info{"AnimationSequenceState",
                                       {{"GrumboldUse", 0},
                                        {"GrumboldPrimed", 1},
                                        {"GrumboldUseTricked", 2},
                                        {"MotherUse", 3},
                                        {"MotherSecondUse", 4},
                                        {"MotherUseTricked", 5},
                                        {"GrumboldUseLinkedTricked", 6},
                                        {"MotherExtraUse", 7},
                                        {"GrumboldExtraAngry", 8},
                                        {"GrumboldSurprise", 9},
                                        {"MotherGrumboldAngry", 10},
                                        {"SupriseLeft", 11},
                                        {"SurpriseRight", 12}}};
    return info;
}
