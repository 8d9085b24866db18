// Every test program runs with its own data, state and config folders, so no
// test writes to the user's real preferences or log file.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct TestHome {
    std::filesystem::path root;

    TestHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pranko-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        root = pattern;
        for (const char* var : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const std::filesystem::path dir = root / var;
            std::error_code ec;
            std::filesystem::create_directories(dir, ec);
            setenv(var, dir.c_str(), 1);
        }
    }
    ~TestHome() {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
};

const TestHome home;

}  // namespace
