/*
 * Checks what the store manager says about the base game, first on its own without the platform
 * library, then in a running start-up world where requests are answered through it. Loading and
 * unloading are coroutines on the framework's host object, so they advance as the world steps
 * frames. The shared manager is reset before and after use.
 */
#include <gtest/gtest.h>

#include "StartUpWorld.h"
#include "engine/core/Log.h"
#include "framework/ContentManagement/StoreManager.h"
#include "framework/CoreFrameworkController.h"
#include "framework/FrameworkObject.h"

using QV::ContentManagement::DLC;
using QV::ContentManagement::DlcInstallState;
using QV::ContentManagement::StoreManager;
using Type = QV::ContentManagement::DLCUtil::DLCInstallationType;

namespace {

TEST(StoreManager, TheBaseGameIsInstalledWhereItShipsWithoutAskingTheStore) {
    fwtest::ResetFramework();  // no library: an answer from it would fail these
    auto m = std::make_shared<StoreManager>();
    EXPECT_EQ(m->GetDlcInstallState(DLC::BASE_GAME, Type::ANY), DlcInstallState::INSTALLED);
    EXPECT_EQ(m->GetDlcInstallState(DLC::BASE_GAME, Type::PREINSTALLED), DlcInstallState::INSTALLED);
    EXPECT_EQ(m->GetDlcInstallState(DLC::BASE_GAME, Type::DOWNLOADED), DlcInstallState::NOT_INSTALLED);
    EXPECT_EQ(m->GetDlcDataPath(DLC::BASE_GAME, Type::ANY),
              QV::ContentManagement::DLCUtil::StreamingAssetsPath() + "/AssetBundles/BaseGame");
    // The path is optional: the base game ships with the program, so there is none for a
    // downloaded copy.
    EXPECT_FALSE(m->GetDlcDataPath(DLC::BASE_GAME, Type::DOWNLOADED));
    EXPECT_THROW(m->GetDlcInstallState(DLC::BASE_GAME, static_cast<Type>(9)), std::invalid_argument);
    EXPECT_EQ(m->GetDlcInstallState("../x"), DlcInstallState::UNKNOWN) << "a package is a name, not a path";
    engine::LogCapture log;
    m->OnNativeMessageReceived(7, "", std::nullopt, std::nullopt);
    EXPECT_TRUE(log.Contains("Unknown Callback Method: 7"));
}

TEST(StoreManager, LoadingThePackageAnswersThroughTheLibraryAndASilentStoreTimesOut) {
    fwtest::StartUpWorld world;
    world.Start<QV::CoreFrameworkController>();
    StoreManager& m = *StoreManager::Instance();
    m.Reset();
    bool ready = false;
    // A failed start leaves ready false, so the wait runs out and the assertion below stops the
    // test.
    m.InitFinished.Subscribe([&](bool ok) { ready = ok; });
    m.Init({});
    world.RunUntil([&] { return ready; }, 1);
    ASSERT_TRUE(ready);
    // The optional tells "no answer yet" from an answer of false.
    std::optional<bool> loaded;
    auto& host = *QV::Framework::HostObject()->GetComponent<QV::FrameworkObject>();
    host.StartCoroutine(m.LoadDlcAsync(DLC::BASE_GAME, [&](const std::string& id, bool ok) {
        EXPECT_EQ(id, "BaseGame");
        loaded = ok;
    }));
    world.RunUntil([&] { return loaded.has_value(); }, 1);
    EXPECT_EQ(loaded, true);

    // Nobody answers a manager the library does not know: it gives up in time.
    auto lone = std::make_shared<StoreManager>();
    std::optional<bool> unloaded;
    // The manager's own limit is 0.5 s while the loop allows 2, so the false comes from the
    // manager giving up and not from the loop ending.
    host.StartCoroutine(lone->UnloadDlcAsync(DLC::BASE_GAME, [&](const std::string&, bool ok) { unloaded = ok; }, 0.5));
    world.RunUntil([&] { return unloaded.has_value(); }, 2);
    EXPECT_EQ(unloaded, false);
    m.Reset();
}

}  // namespace
