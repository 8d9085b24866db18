#pragma once
#include <string>
#include <string_view>

namespace engine {

// Writes whole files so that a reader only ever sees the old or the new
// complete contents: a fresh temporary file in the same folder (created
// exclusively, never through a link), every write and the close checked,
// fsync, rename over the target, fsync of the folder. A failure removes the
// temporary file and leaves the target as it was.
class FileWriter {
public:
    // False with `error` set ("No space left on device", ...).
    static bool WriteAtomically(const std::string& path, std::string_view bytes, std::string& error);
    // The same, but only under a name nothing has: an existing file (or
    // link, or anything else) is an error ("the file exists already").
    static bool WriteNew(const std::string& path, std::string_view bytes, std::string& error);
    // For targets that are no regular file (a terminal, a pipe, /dev/full):
    // written in place, every write checked.
    static bool WriteInPlace(const std::string& path, std::string_view bytes, std::string& error);
    // Atomically for a regular file or a new name, in place for anything else.
    static bool Write(const std::string& path, std::string_view bytes, std::string& error);
    // Deletes the temporary files a writer of `path` killed mid-write left
    // behind; how many. Only safe while no other writer of `path` is at work.
    static int RemoveLeftovers(const std::string& path);

private:
    static bool Commit(const std::string& path, std::string_view bytes, bool keepExisting, std::string& error);
};

}  // namespace engine
