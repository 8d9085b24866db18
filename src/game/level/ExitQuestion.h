#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace zdr {

// The scene's yes/no question as the level and the rules below the menus
// see it; the front end's `ExitConfirmation` draws and answers it.
class ExitQuestion : public engine::Component {
public:
    using Answer = std::function<bool(bool accept)>;

    virtual bool IsShown() const = 0;
    virtual void ShowExitConfirmation(const std::string& message, Answer answer, bool okButtonOnly) = 0;
    // Quits the game when answered yes.
    virtual void ShowQuitGameConfirmation(const std::string& message) = 0;
    // Answers no, then hides.
    virtual void HideConfirm() = 0;
    // Real time at which the question was last closed.
    virtual double LastCloseTime() const = 0;
};

}  // namespace zdr
