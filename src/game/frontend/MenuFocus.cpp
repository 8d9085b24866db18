/*
 * Moves a keyboard focus over controls that announce themselves anew each frame. Offer collects
 * this frame's controls; the first offer of a later frame turns that list into the one in use,
 * sorts it and applies the keys to it. Movement therefore runs over the controls of the previous
 * round of offers. A press and a slider step are kept with their frame number, and Pressed and
 * SliderStep answer only within that frame.
 */
#include "game/frontend/MenuFocus.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/InputManager.h"
#include "game/frontend/Control.h"
#include "game/level/Level.h"

namespace zdr {
namespace {

using engine::Input;
using engine::KeyCode;

bool Down(KeyCode k) { return Input::GetKeyDown(k); }

// A question or a load in front: the keys are its own.
bool Blocked() {
    if (Control::ConfirmOpened || !Control::CanInput() || Control::TapConsumed()) return true;
    // Outside a level there is no current one to ask, hence the null test first.
    return Level::CurrentLevel && Level::CurrentLevel->IsExitConfirmationShown();
}

}  // namespace

void MenuFocus::Offer(Control& control, const engine::Rect& rect, bool slider) {
    const long frame = engine::Time::frameCount;
    // The frame begins before the control is added, since BeginFrame empties offered_ and would
    // drop it.
    if (frame != frame_) BeginFrame(frame);
    offered_.push_back({engine::Ref<Control>(control), rect, slider});
}

const MenuFocus::Entry* MenuFocus::FocusedEntry() {
    // The null test keeps an emptied reference from matching an empty focused_.
    for (const Entry& e : shown_)
        if (e.control && e.control == focused_) return &e;
    return nullptr;
}

void MenuFocus::BeginFrame(long frame) {
    frame_ = frame;
    shown_ = std::move(offered_);
    offered_.clear();
    std::erase_if(shown_, [](const Entry& e) { return !e.control; });
    std::stable_sort(shown_.begin(), shown_.end(), [](const Entry& a, const Entry& b) {
        if (a.rect.y != b.rect.y) return a.rect.y < b.rect.y;
        return a.rect.x < b.rect.x;
    });
    // A control that stopped offering itself loses the focus here.
    if (!FocusedEntry()) focused_.reset();
    if (InputManager::GetMouseButtonDown(0)) {
        focused_.reset();  // the player took the mouse
        return;
    }
    if (Blocked()) return;
    const Entry* current = FocusedEntry();
    const bool onSlider = current && current->slider;
    if (Down(KeyCode::Tab) || Down(KeyCode::Down) || (!onSlider && Down(KeyCode::Right))) Next();
    if (Down(KeyCode::Up) || (!onSlider && Down(KeyCode::Left))) Previous();
    if (onSlider && (Down(KeyCode::Left) || Down(KeyCode::Right))) {
        step_ = Down(KeyCode::Right) ? 1 : -1;
        stepFrame_ = frame;
    }
    // Comes after the moves, so it presses the control just moved to.
    if (Down(KeyCode::Return) || Down(KeyCode::Space)) Press();
}

void MenuFocus::Move(int by) {
    if (shown_.empty()) return;
    const Entry* current = FocusedEntry();
    if (!current) {
        focused_ = (by > 0 ? shown_.front() : shown_.back()).control;
        return;
    }
    // The index wraps at both ends: with 4 controls, going back from 0 gives ((0 - 1) % 4 + 4) % 4
    // = 3, where a single % would leave -1.
    const auto n = static_cast<std::ptrdiff_t>(shown_.size());
    const std::ptrdiff_t at = current - shown_.data();
    focused_ = shown_[static_cast<std::size_t>(((at + by) % n + n) % n)].control;
}

void MenuFocus::Next() { Move(1); }
void MenuFocus::Previous() { Move(-1); }

void MenuFocus::Press() {
    if (!FocusedEntry()) return;
    pressed_ = focused_;
    pressedFrame_ = engine::Time::frameCount;
}

bool MenuFocus::Focused(const Control& control) { return focused_.get() == &control; }

bool MenuFocus::Pressed(const Control& control) {
    return pressedFrame_ == engine::Time::frameCount && pressed_.get() == &control;
}

int MenuFocus::SliderStep(const Control& control) {
    return stepFrame_ == engine::Time::frameCount && focused_.get() == &control ? step_ : 0;
}

void MenuFocus::ResetClassState() {
    frame_ = pressedFrame_ = stepFrame_ = -1;
    offered_.clear();
    shown_.clear();
    focused_.reset();
    pressed_.reset();
    step_ = 0;
}

}  // namespace zdr
