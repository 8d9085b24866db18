// The page of other games. A desktop library has no screen of its own: it
// tells the game to show its page (message 3) and hands out the icons found
// in the folder given as the authority, one after the other (message 2).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Library.h"

using cfn::Library;
namespace fs = std::filesystem;

namespace {

// Sent to the callback as the method number of the answer.
enum Method { kInitCompleted = 0, kPlayClicked = 1, kIconLoaded = 2, kShowPage = 3 };
// 4 MiB; a larger file is not handed out.
constexpr std::uintmax_t kMaxIcon = 4u << 20;

int32_t Receiver() {
    Library& lib = Library::Get();
    std::lock_guard lock(lib.mutex);
    return lib.moregamesReceiver;
}

// Sorted because a directory is listed in no fixed order, and the icons are picked by position. A
// folder that is absent or cannot be read gives an empty list through ec instead of an exception.
std::vector<fs::path> Icons(const std::string& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (folder.empty()) return out;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".png") out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

extern "C" {

void MoregamesManager_init(int32_t rid, const char*, const char* authority) {
    Library& lib = Library::Get();
    {
        std::lock_guard lock(lib.mutex);
        lib.moregamesReceiver = rid;
        lib.moregamesFolder = cfn::Text(authority);
        // A new folder starts again from its first icon.
        lib.nextIcon = 0;
    }
    lib.thread.Post(cfn::Answer{rid, kInitCompleted, "MoregamesManager", {}, {}});
}

void MoregamesManager_displayMoregames(void) {
    // The receiver is read on the caller's thread at the time of the request, unlike the icon
    // answer below, which reads it when the job runs.
    Library::Get().thread.Post(cfn::Answer{Receiver(), kShowPage, "MoregamesManager", {}, {}});
}

void MoregamesManager_loadNextMoregamesIcon(void) {
    Library::Get().thread.Post([] {
        Library& l = Library::Get();
        std::string folder;
        std::size_t next = 0;
        {
            std::lock_guard lock(l.mutex);
            folder = l.moregamesFolder;
            // Moves on with every request, even one that ends without an icon, so a file that
            // cannot be used doesn't block those after it.
            next = l.nextIcon++;
        }
        const std::vector<fs::path> icons = Icons(folder);
        // With no icons the job gives no answers and the callback is not called.
        if (icons.empty()) return std::vector<cfn::Answer>{};
        // The folder is listed afresh for each request and the counter wraps around: with 3 icons,
        // requests 0, 1, 2, 3 give icons 0, 1, 2, 0.
        const fs::path& file = icons[next % icons.size()];
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(file, ec);
        // An unreadable, empty or oversized file ends this request without an answer; it does not
        // try the next one.
        if (ec || size == 0 || size > kMaxIcon) return std::vector<cfn::Answer>{};
        std::ifstream in(file, std::ios::binary);
        std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
        // The file's bytes travel as the answer's data, with no text arguments beside them.
        return std::vector<cfn::Answer>{cfn::Answer{Receiver(), kIconLoaded, "MoregamesManager", {}, std::move(bytes)}};
    });
}

}  // extern "C"
