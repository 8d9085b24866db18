#pragma once
#include <functional>
#include <string>

#include "engine/core/ServiceSlot.h"

namespace zdr {

// What Pranko asks of the menus: the in-game menu (found by the tag
// "InGameMenu") and the level's exit question. The front end implements it
// and registers itself with SetCurrent.
class IPrankoMenus : public engine::ServiceSlot<IPrankoMenus> {
public:
    virtual void ToggleInGameMenu() = 0;
    virtual bool IsInGameMenuOn() const = 0;
    // Shows the question; `dismissed(accept)` answers it.
    virtual void ShowExitConfirmation(const std::string& message, std::function<void(bool)> dismissed) = 0;
    // Game time at which the exit question was last closed (none: a large negative).
    virtual float ExitQuestionCloseTime() const = 0;

protected:
    ~IPrankoMenus() = default;
};

}  // namespace zdr
