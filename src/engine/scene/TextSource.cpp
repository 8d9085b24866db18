/*
 * Adapts the virtual file system's text read to the TextSource signature.
 */
#include "engine/scene/TextSource.h"

#include "engine/resources/Vfs.h"

namespace engine {

TextSource VfsTextSource() {
    return [](const std::string& path) { return Vfs::ReadText(path); };
}

}  // namespace engine
