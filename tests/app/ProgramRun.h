#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/RunOutcome.h"
#include "../support/ScratchFolder.h"

namespace apptest {

namespace fs = std::filesystem;

// Runs the whole program in this process with a private prefs file.
class PrankoProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = scratch_.path();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
        setenv("XDG_DATA_HOME", (dir_ / "data").c_str(), 1);
    }
    void TearDown() override {
        engine::RunOutcome::ClearProvider();
    }

    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "pranko");
        args.push_back("--log-level");
        args.push_back("error");
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        return app::App::Main(static_cast<int>(argv.size()), argv.data());
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    std::string Write(const std::string& name, const std::string& text) const {
        fs::create_directories((dir_ / name).parent_path());
        std::ofstream(dir_ / name) << text;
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

    testsupport::ScratchFolder scratch_{"pranko-app"};
    fs::path dir_;
};

}  // namespace apptest
