#include <gtest/gtest.h>

#include "game/animation/AnimationState.h"
#include "game/animation/ItemAnimationState.h"
#include "tools/artgen/StateNames.h"

// artgen keeps its own copy of the state names (it does not link the game);
// the copy must not drift from the game's enumerations.
template <class E>
void expectSameNames(bool (*known)(const std::string&), int count) {
    const engine::EnumInfo& info = engine::EnumTraits<E>::Info();
    EXPECT_EQ(static_cast<int>(info.members.size()), count) << info.typeName;
    for (const auto& [name, value] : info.members) EXPECT_TRUE(known(name)) << info.typeName << "::" << name;
}

TEST(StateNames, MatchTheGamesEnumerations) {
    expectSameNames<zdr::AnimationState>(artgen::StateNames::IsPawnState, artgen::StateNames::PawnStateCount());
    expectSameNames<zdr::ItemAnimationState>(artgen::StateNames::IsItemState, artgen::StateNames::ItemStateCount());
    EXPECT_FALSE(artgen::StateNames::IsPawnState("DoorLeft"));
    EXPECT_FALSE(artgen::StateNames::IsItemState("Walk_Left"));
}
