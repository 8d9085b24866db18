#pragma once

namespace zdr {

// A timed bar shown while a pawn uses an item; its component sits on the
// item's `ProgressBarObject`.
class IProgressBar {
public:
    // Whose bar it is: 0 Grumbold, 3 Mother.
    virtual int PawnIndex() const = 0;

protected:
    ~IProgressBar() = default;
};

}  // namespace zdr
