#pragma once
#include <memory>

namespace engine {

namespace detail {
// Shared by an object and every handle to it; cleared when the object dies.
struct Anchor {
    bool alive = true;
};
}  // namespace detail

// Base of everything a handle can point at (game objects and components).
class Object {
public:
    Object() : anchor_(std::make_shared<detail::Anchor>()) {}
    virtual ~Object() { anchor_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }
    bool alive() const { return anchor_->alive; }

protected:
    // Marks the object dead for every handle before its memory goes.
    void MarkDead() { anchor_->alive = false; }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace engine
