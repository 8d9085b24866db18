#pragma once
#include <cstddef>
#include <string>

namespace engine {

// Reads a whole file, but never more than a cap: a file that names a device
// (/dev/zero) or grows without end cannot eat the memory.
class FileReader {
public:
    enum class Status { Ok, Missing, TooLarge, Failed };
    struct Result {
        Status status = Status::Failed;
        std::string bytes;
        std::string error;  // for Failed: the system's reason
        bool ok() const { return status == Status::Ok; }
    };

    static Result Read(const std::string& path, std::size_t maxBytes);
    // "cannot read 'x': ..." / "'x' is larger than N bytes", for messages.
    static std::string Describe(const std::string& path, const Result& r, std::size_t maxBytes);
};

}  // namespace engine
