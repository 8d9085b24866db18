#pragma once
#include <functional>

#include "game/animation/AnimationState.h"

namespace zdr {

class Item;
class Pawn;

// Which of its sequences the kid plays along with Grumbold's use of its item.
enum class KidUse { Normal, Tricked, LinkedTrick };

// What the item rules need of Grumbold: his reactions to alarms and tricks
// and his fixing tool. Grumbold implements it.
class IItemNeighbour {
public:
    static IItemNeighbour* Of(Pawn* pawn);

    virtual void SetIgnorePranko(bool ignore) = 0;
    // The tool he carries, or none.
    virtual Item* GetFixingItem() const = 0;
    // Sends him to fetch `fixingItem` and repair `trickedItem`.
    virtual void RunToFixingItem(Item* fixingItem, Item* trickedItem) = 0;
    // An alarm at `alarmItem`: answered now or once he may.
    virtual void OnAlarmRaised(Item* alarmItem) = 0;
    // The marbles on the floor trip his next action.
    virtual void SetMarblesNextAction(bool on) = 0;
    // He carries the bowling ball (his walk changes).
    virtual void SetHasBowlingBall(bool has) = 0;
    // Moves his active routine index by `by`; false (nothing moved) when he
    // has no routine or the index would leave it.
    virtual bool ShiftRoutine(int by) = 0;
    // His current routine use hides nothing more while he uses its item.
    virtual void StopHidingInCurrentAction() = 0;
    // His current routine use hides `item` while he uses it.
    virtual void HideInCurrentAction(Item* item) = 0;
    // Removes his routine action `index` and steps his active index back by
    // one; false (nothing changed) when he has no routine or no such action.
    virtual bool RemoveRoutineActionAndStepBack(int index) = 0;
    // His toilet visit now goes to `target`; false (unchanged) when he has
    // no toilet action or there is no target.
    virtual bool SetToiletTarget(Item* target) = 0;
    // His routine actions whose item `which` picks now use `to`; with
    // `hideDuringUse` each hides `to` while he uses it (his animation shows
    // it). The number of actions changed.
    virtual int RetargetRoutine(const std::function<bool(const Item&)>& which, Item* to, bool hideDuringUse) = 0;
    // What he plays while another character comes to hit him; false (nothing
    // changed) when he has no such wait.
    virtual bool SetFearAnimation(AnimationState anim) = 0;
    // His kid plays along with his use; false (nothing played) without a kid.
    virtual bool PlayKidUse(KidUse use) = 0;
    // The level's coins show over his reactions.
    virtual bool ShowsCoins() const = 0;
    virtual void SetShowCoins() = 0;

protected:
    ~IItemNeighbour() = default;
};

}  // namespace zdr
