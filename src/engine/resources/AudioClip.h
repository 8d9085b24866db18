/*
 * Holds one loaded sound: the path it was requested by, its length and a type-erased backend
 * handle, with no setters for them.
 */
#pragma once
#include <memory>
#include <string>

namespace engine {

// A sound loaded through Resources. `length` in seconds.
class AudioClip {
public:
    AudioClip(std::string path, double length, std::shared_ptr<void> native = nullptr)
        : path_(std::move(path)), length_(length), native_(std::move(native)) {}

    const std::string& path() const { return path_; }
    const std::string& name() const { return path_; }
    double length() const { return length_; }
    // The clip keeps ownership; null when built without a handle.
    void* native() const { return native_.get(); }

private:
    std::string path_;
    double length_;
    std::shared_ptr<void> native_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
