#pragma once
// A start-up scene with the platform library loaded, content and generated
// folders in scratch space listed in a content list, and an "Entry" to reach.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../support/ScratchFolder.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Vfs.h"
#include "engine/runtime/Runtime.h"
#include "framework/ExpansionFileManager.h"
#include "framework/Framework.h"
#include "framework/MoregamesManager.h"
#include "framework/NativeLibrary.h"
#include "framework/PermissionManager.h"

namespace fwtest {

inline const std::string kLibrary = std::string(PRANKO_BINARY_DIR) + "/src/app/libCoreFrameworkNative.so";
// A real picture for the probe (the library checks it is a whole PNG).
inline const std::string kPicture = std::string(PRANKO_BINARY_DIR) + "/generated/Textures/Flags/Lang.png";

inline std::vector<char> Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string ListLine(const std::string& entry, const std::vector<char>& bytes) {
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()),
                            static_cast<uInt>(bytes.size()));
    char head[16];
    std::snprintf(head, sizeof head, "%08lx", crc);
    return std::string(head) + " " + std::to_string(bytes.size()) + " " + entry + "\n";
}

// Every test starts with the managers, the framework and the clock as a new process has them.
inline void ResetFramework() {
    QV::Framework::Reset();
    QV::ExpansionFileManager::Instance()->Reset();
    QV::MoregamesManager::Instance()->Reset();
    QV::PermissionManager::Instance()->Reset();
    QV::NativeLibrary::Reopen();
}

class StartUpWorld {
public:
    // `Startup` holds the component `T`; the probe picture is there unless `withPicture` is false.
    explicit StartUpWorld(bool withPicture = true) {
        ResetFramework();
        engine::Time::Reset();
        engine::Application::SetExitCode(0);
        namespace fs = std::filesystem;
        fs::create_directories(scratch / "content/Scenes");
        fs::create_directories(scratch / "generated/Textures/Flags");
        std::ofstream(scratch / "content/Scenes/Note.txt") << "shipped\n";
        engine::Paths::SetContent((scratch / "content").string());
        engine::Paths::SetGenerated((scratch / "generated").string());
        WriteList({{"content/Scenes/Note.txt", Bytes(scratch / "content/Scenes/Note.txt")}});
        if (withPicture) AddPicture();
        engine::Vfs::Init(nullptr);
        for (const std::string& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        engine::Vfs::Mount((scratch / "content").string());
        engine::Vfs::Mount((scratch / "generated").string());
        QV::NativeLibrary::Reopen(kLibrary);
        QV::Framework::SetHeadless(true);
    }
    ~StartUpWorld() {
        runtime.reset();
        ResetFramework();
        for (const std::string& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
        engine::Resources::Reset();
        engine::Paths::Reset();
        engine::Application::SetExitCode(0);
    }

    void WriteList(const std::vector<std::pair<std::string, std::vector<char>>>& files) {
        std::ofstream list(scratch / "generated/ContentList.txt", std::ios::trunc);
        list << "# test list\n";
        for (const auto& [entry, bytes] : files) list << ListLine(entry, bytes);
    }
    void AddPicture() {
        std::filesystem::copy_file(kPicture, scratch / "generated/Textures/Flags/english_normal.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Starts the scene "Startup" holding a component of type T, which it returns.
    template <class T> T* Start() {
        runtime = std::make_unique<engine::Runtime>(backend);
        runtime->SetSceneFactory([](const std::string& name) {
            auto scene = std::make_unique<engine::Scene>(name);
            if (name == "Startup") scene->CreateObject("Startup").AddComponent<T>();
            return scene;
        });
        if (!runtime->LoadSceneNow("Startup")) return nullptr;
        return runtime->activeScene()->FindObjectOfType<T>();
    }
    std::string Scene() const { return runtime->activeScene() ? runtime->activeScene()->name() : std::string(); }
    // Frames until `done` holds or `seconds` of frame time have passed.
    template <class F> void RunUntil(F&& done, double seconds) {
        const double until = engine::Time::unscaledTime + seconds;
        while (!done() && engine::Time::unscaledTime < until && !runtime->quitRequested()) runtime->Frame();
    }

    testsupport::ScratchFolder scratch{"pranko-startup"};
    engine::HeadlessBackend backend{320, 240, 1.0 / 60};
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace fwtest
