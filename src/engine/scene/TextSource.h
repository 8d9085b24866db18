#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Where content files come from: the text of a virtual path ("Scenes/L101.yaml"),
// or nullopt when there is no such file. Tests hand in a map instead of files.
using TextSource = std::function<std::optional<std::string>(const std::string& virtualPath)>;

// Reads through the virtual file system.
TextSource VfsTextSource();

}  // namespace engine
