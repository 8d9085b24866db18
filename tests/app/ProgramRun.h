#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/App.h"
#include "game/level/RunOutcome.h"
#include "../support/ScratchFolder.h"

namespace apptest {

namespace fs = std::filesystem;

// Runs the whole program in this process with a private prefs file.
class PrankoProgram : public ::testing::Test {
protected:
    // `scratch` names the private folder, so a leftover one tells which test made it.
    explicit PrankoProgram(const std::string& scratch = "pranko-app") : scratch_(scratch) {}

    void SetUp() override {
        dir_ = scratch_.path();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    void TearDown() override {
        zdr::RunOutcome::ClearProvider();
    }

    // The program with exactly these arguments; its exit code.
    static int Main(std::vector<std::string> args) {
        args.insert(args.begin(), "pranko");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return app::App::Main(static_cast<int>(argv.size()), argv.data());
    }
    // Quiet but for errors.
    static int Run(std::vector<std::string> args) {
        args.insert(args.end(), {"--log-level", "error"});
        return Main(std::move(args));
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return Path(name);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static nlohmann::json Fields(const nlohmann::json& dump, const std::string& path, const std::string& type) {
        for (auto& o : dump["objects"])
            if (o["path"] == path)
                for (auto& c : o["components"])
                    if (c["type"] == type) return c["fields"];
        ADD_FAILURE() << "no " << type << " on " << path;
        return {};
    }

    // Whether the object at `path` of a dump is active; a missing one fails the test.
    static bool Active(const nlohmann::json& dump, const std::string& path) {
        for (auto& o : dump["objects"])
            if (o["path"] == path) return o["active"];
        ADD_FAILURE() << "no " << path << " in the dump";
        return false;
    }

    testsupport::ScratchFolder scratch_;
    fs::path dir_;
};

}  // namespace apptest
