/*
 * Follows an object in the persistent scene while ordinary scenes come and go. Recorder components
 * write entries such as "host.Update" into one shared journal, and the tests count those entries
 * to see which lifecycle calls ran, how often and in what order. The journal must outlive the
 * Runtime, because OnDestroy entries are still written while the runtime is torn down.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/backend/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "TestComponents.h"

using namespace engine;
using enginetest::Recorder;

namespace {

using Journal = std::vector<std::string>;

long Count(const Journal& j, const std::string& entry) { return std::count(j.begin(), j.end(), entry); }

// Every loaded scene holds one recorder named after the scene.
struct Loads {
    Journal journal;
    // The factory holds a pointer to this Loads and its recorders point into the journal, so the
    // Loads must stay in place until the last scene is gone.
    SceneFactory Factory() {
        return [this](const std::string& name) {
            auto scene = std::make_unique<Scene>(name);
            Recorder* r = scene->CreateObject(name).AddComponent<Recorder>();
            r->journal = &journal;
            r->label = name;
            return scene;
        };
    }
};

}  // namespace

TEST(PersistentScene, AnObjectMadeThereOutlivesLoadsAndGoesOnceWithTheRuntime) {
    Loads loads;
    HeadlessBackend backend(320, 240, 1.0 / 60);
    {
        // The inner block ends the runtime early, so the entries caused by its destruction can be
        // counted afterwards.
        Runtime runtime(backend);
        runtime.SetSceneFactory(loads.Factory());
        ASSERT_TRUE(runtime.LoadSceneNow("First"));
        Scene* kept = SceneManager::PersistentScene();
        ASSERT_NE(kept, nullptr);
        engine::GameObject& made = kept->CreateObject("Host");
        made.SetActive(false);  // wakes once it is told where to write
        Recorder* host = made.AddComponent<Recorder>();
        host->journal = &loads.journal;
        host->label = "host";
        made.SetActive(true);
        runtime.Frame();
        SceneManager::LoadScene("Second");
        runtime.Frame();  // the switch happens at this frame's end
        runtime.Frame();
        ASSERT_TRUE(runtime.LoadSceneNow("Third"));
        runtime.Frame();
        EXPECT_EQ(runtime.activeScene()->name(), "Third");
        EXPECT_EQ(Count(loads.journal, "First.OnDestroy"), 1);
        EXPECT_EQ(Count(loads.journal, "Second.OnDestroy"), 1);
        EXPECT_EQ(Count(loads.journal, "host.Awake"), 1);
        EXPECT_EQ(Count(loads.journal, "host.Start"), 1);
        // One Update for each of the four Frame calls. Awake and Start stay at one, so a scene
        // load does not wake the kept object again.
        EXPECT_EQ(Count(loads.journal, "host.Update"), 4);
        EXPECT_EQ(Count(loads.journal, "host.OnDestroy"), 0);
        // Each phase steps the kept object before the scene's.
        const auto hostUpdate = std::find(loads.journal.rbegin(), loads.journal.rend(), "host.Update");
        const auto sceneUpdate = std::find(loads.journal.rbegin(), loads.journal.rend(), "Third.Update");
        // Both iterators run from the back, so the larger distance is the earlier entry: the
        // host's last Update comes before Third's.
        EXPECT_GT(hostUpdate - loads.journal.rbegin(), sceneUpdate - loads.journal.rbegin());
    }
    EXPECT_EQ(Count(loads.journal, "host.OnDestroy"), 1);
    EXPECT_EQ(Count(loads.journal, "Third.OnDestroy"), 1);
    EXPECT_EQ(SceneManager::PersistentScene(), nullptr);
}

TEST(PersistentScene, ItStepsEvenWhileNoSceneIsLoaded) {
    Loads loads;
    HeadlessBackend backend(320, 240, 1.0 / 60);
    Runtime runtime(backend);
    // Only Update is counted here, so the object need not be inactive while its recorder is set
    // up.
    Recorder* host = runtime.persistentScene()->CreateObject("Host").AddComponent<Recorder>();
    host->journal = &loads.journal;
    host->label = "host";
    runtime.Frame();
    EXPECT_EQ(Count(loads.journal, "host.Update"), 1);
}
