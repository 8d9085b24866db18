/*
 * Holds the content of one loaded text file and the path it was requested by; size() counts bytes,
 * not characters.
 */
#pragma once
#include <memory>
#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string path, std::string text) : path_(std::move(path)), text_(std::move(text)) {}
    const std::string& path() const { return path_; }
    const std::string& text() const { return text_; }
    std::size_t size() const { return text_.size(); }

private:
    std::string path_;
    std::string text_;
};

using TextAssetPtr = std::shared_ptr<TextAsset>;

}  // namespace engine
