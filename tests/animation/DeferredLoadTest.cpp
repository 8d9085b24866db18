/*
 * Tests the level's task queue and the sheet loads and releases that animations put on it. A test
 * usually adds the queue to an AnimationWorld, calls Begin, and then turns the queue by whole
 * frames or by calling RunNextTask itself, which lets it look at an animation between two tasks.
 * LoadTextureAsync and UnloadTexture wait for the queue if the scene has one and act at once if
 * not. What a queued task may do is settled on its turn, since a later load or the animation's end
 * may have come in between.
 */
#include <gtest/gtest.h>

#include "AnimationWorld.h"
#include "common/Helpers.h"
#include "engine/resources/Resources.h"
#include "game/animation/TaskScheduler.h"
#include "game/animation/AnimationHelpers.h"

using namespace zdr;
using animtest::Anim;
using animtest::AnimationWorld;

namespace {

// A level object carrying the queue, as the level scenes have it.
TaskScheduler& AddLevelQueue(AnimationWorld& w) {
    auto& level = w.scene().CreateObject("Level");
    level.SetTag("Level");
    return *level.AddComponent<TaskScheduler>();
}

}  // namespace

TEST(TaskSchedulerQueue, RunsOneTaskPerFrameInOrderAndDropsPastTheCap) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    w.Begin();
    EXPECT_EQ(AnimationHelpers::TaskScheduler(), &queue) << "found through the object tagged Level";

    std::vector<int> ran;
    // The tasks carry 0 to 1000 and the queue holds 1000, so the one lost is number 1000, the
    // newest, and not the oldest one waiting.
    for (int i = 0; i < 1001; ++i) queue.ScheduleTask([&ran, i] { ran.push_back(i); });
    EXPECT_EQ(queue.pendingTasks(), TaskScheduler::MaxTasks) << "the 1001st is lost";

    w.Frame();
    w.Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));

    // A task may queue another while it runs under the lock.
    queue.ScheduleTask([&] { queue.ScheduleTask([&ran] { ran.push_back(-1); }); });
    while (queue.pendingTasks() > 0) queue.RunNextTask();
    // The inner task joins the back of the queue, behind the 998 numbers still waiting and the
    // outer task, so its -1 comes last.
    EXPECT_EQ(ran.back(), -1);
    EXPECT_EQ(ran.size(), 1001u);
}

TEST(TaskSchedulerQueue, IsForgottenWithItsScene) {
    auto w = std::make_unique<AnimationWorld>();
    TaskScheduler& queue = AddLevelQueue(*w);
    w->Begin();
    bool ran = false;
    queue.ScheduleTask([&ran] { ran = true; });
    // From here the test asks through the helper and leaves queue alone, since that reference
    // belonged to the scene just replaced.
    w->runtime.SetScene(std::make_unique<engine::Scene>("Next"));
    EXPECT_EQ(AnimationHelpers::TaskScheduler(), nullptr) << "the cached queue of the old scene reads as none";
    w->Frame(2);
    EXPECT_FALSE(ran);
}

TEST(DeferredSheetLoad, InitialisesAtOnceAndLoadsOnTheQueuesTurn) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    auto& controller = w.PawnController();
    w.Begin();
    auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
    a.LoadTextureAsync(AnimationWorld::Base, controller);
    EXPECT_FALSE(a.SheetTexture) << "not before the queue runs";
    EXPECT_FLOAT_EQ(a.Height, 200) << "initialised without waiting";
    EXPECT_EQ(queue.pendingTasks(), 1u);
    queue.RunNextTask();
    ASSERT_TRUE(a.SheetTexture);

    a.LoadTextureAsync(AnimationWorld::Base, controller);
    EXPECT_EQ(queue.pendingTasks(), 0u) << "a loaded sheet queues nothing";
}

TEST(DeferredSheetLoad, AQueuedReleaseStandsDownForALaterLoad) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    auto& controller = w.PawnController();
    w.Begin();
    auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
    a.LoadTexture(AnimationWorld::Base, controller);

    a.UnloadTexture();
    ASSERT_TRUE(a.SheetTexture) << "the release waits for the queue";
    // The sheet is still in place, but the release is already queued; that task has to notice on
    // its turn that a load came after it.
    a.LoadTexture(AnimationWorld::Base, controller);  // a play request needs it now
    queue.RunNextTask();
    EXPECT_TRUE(a.SheetTexture) << "the earlier release must not undo the later load";

    a.UnloadTexture();
    // The same with a deferred load. The loop below empties the queue, so the result does not
    // depend on how many tasks the two calls left there.
    a.LoadTextureAsync(AnimationWorld::Base, controller);
    while (queue.pendingTasks() > 0) queue.RunNextTask();
    EXPECT_TRUE(a.SheetTexture);

    // The counterpart of the two cases above, which would also pass if a release never did
    // anything.
    a.UnloadTexture();
    queue.RunNextTask();
    EXPECT_FALSE(a.SheetTexture) << "a release with no later load goes through";
}

TEST(DeferredSheetLoad, AReleaseLeavesTheSheetOnShow) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    auto& controller = w.PawnController();
    w.Begin();
    auto a = Anim(AnimationState::FixMid, AnimationType::Single, 10, 0, 3);
    a.LoadTexture(AnimationWorld::Base, controller);
    controller.CurrentAnimation = &a;

    // An action's end asks to free what the next one is already showing.
    a.UnloadTexture(&controller);
    // The release is put off here, not dropped: the second RunNextTask below finishes it without
    // another UnloadTexture.
    queue.RunNextTask();
    EXPECT_TRUE(a.SheetTexture) << "the sheet on show is kept";

    controller.CurrentAnimation = nullptr;
    queue.RunNextTask();
    EXPECT_FALSE(a.SheetTexture) << "once off show the release goes through";
    controller.CurrentAnimation = nullptr;
}

TEST(DeferredSheetLoad, ASheetSharedByTwoAnimationsOutlivesOneRelease) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    auto& controller = w.PawnController();
    w.Begin();
    auto a = Anim(AnimationState::Walk_Left, AnimationType::Looping, 10, 0, 3);
    auto b = Anim(AnimationState::Walk_Right, AnimationType::Looping, 10, 4, 7);
    a.LoadTexture(AnimationWorld::Base, controller);
    b.LoadTexture(AnimationWorld::Base, controller);
    ASSERT_EQ(a.SheetTexture, b.SheetTexture);
    // A plain pointer adds no owner, so the test does not itself keep the sheet alive while it
    // compares addresses.
    const engine::Texture* sheet = b.SheetTexture.get();

    a.UnloadTexture();
    queue.RunNextTask();
    EXPECT_FALSE(a.SheetTexture);
    ASSERT_TRUE(b.SheetTexture);
    EXPECT_EQ(engine::Resources::Load<engine::Texture>("Sprites/Test/Sheet").get(), sheet)
        << "still the same live sheet, not freed and reloaded";
}

TEST(DeferredSheetLoad, TasksOfAGoneAnimationAreDropped) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    auto& controller = w.PawnController();
    w.Begin();
    {
        auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
        a.LoadTextureAsync(AnimationWorld::Base, controller);
        a.UnloadTexture();
    }
    // The end of the animation does not take its tasks off the queue; both still wait and have to
    // find out on their turn that it is gone.
    EXPECT_EQ(queue.pendingTasks(), 2u);
    // Running them would write into the gone animation (the address
    // sanitizer build reports that).
    queue.RunNextTask();
    queue.RunNextTask();
    EXPECT_EQ(queue.pendingTasks(), 0u);
}

TEST(DeferredSheetLoad, AnAnimationMovedInItsListKeepsItsQueuedLoad) {
    AnimationWorld w;
    TaskScheduler& queue = AddLevelQueue(w);
    auto& controller = w.PawnController();
    w.Begin();
    std::vector<PawnAnimationInstance> list;
    list.push_back(Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3));
    list.front().LoadTextureAsync(AnimationWorld::Base, controller);
    list.reserve(64);  // moves the entry
    // The entry now sits at another address, so a task that had kept the old one would write into
    // freed memory and leave the moved entry without its sheet.
    queue.RunNextTask();
    EXPECT_TRUE(list.front().SheetTexture);
}

TEST(DeferredSheetLoad, WithoutALevelQueueLoadsAndReleasesAtOnce) {
    AnimationWorld w;
    auto& controller = w.PawnController();
    w.Begin();
    auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
    // No level queue was added, so the results are checked straight after each call, without
    // turning anything.
    a.LoadTextureAsync(AnimationWorld::Base, controller);
    EXPECT_TRUE(a.SheetTexture);
    a.UnloadTexture();
    EXPECT_FALSE(a.SheetTexture);
}

TEST(DeferredSheetLoad, AReleasedSheetComesBackWithoutBeingReadAgain) {
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "level queue" : "no queue");
        AnimationWorld w;
        // Null stands for a scene without a queue; settle then does nothing, and the same steps
        // check both ways.
        TaskScheduler* queue = queued ? &AddLevelQueue(w) : nullptr;
        auto& controller = w.PawnController();
        w.Begin();
        const auto settle = [&] {
            while (queue && queue->pendingTasks() > 0) queue->RunNextTask();
        };
        auto a = Anim(AnimationState::Angry, AnimationType::Single, 10, 0, 3);
        a.LoadTextureAsync(AnimationWorld::Base, controller);
        settle();
        ASSERT_TRUE(a.SheetTexture);
        const engine::Texture* sheet = a.SheetTexture.get();
        for (int use = 0; use < 2; ++use) {
            a.UnloadTexture();
            settle();
            EXPECT_FALSE(a.SheetTexture) << "a release still takes the sheet off the animation";
            // The cache forgets it: a load from the files would give another sheet.
            engine::Resources::Unload("Sprites/Test/Sheet");
            if (use == 0)
                a.LoadTextureAsync(AnimationWorld::Base, controller);
            else
                a.LoadTexture(AnimationWorld::Base, controller);
            settle();
            // The cache was told to forget the sheet, so the same address means it was kept alive
            // elsewhere after the release.
            EXPECT_EQ(a.SheetTexture.get(), sheet) << "use " << use;
        }
    }
}

TEST(TaskSchedulerQueue, AQueueAddedAfterAMissIsFound) {
    AnimationWorld w;
    w.Begin();
    // Asking before the queue exists lets a wrongly remembered miss show up once the queue is
    // added.
    EXPECT_EQ(TaskScheduler::Current(), nullptr);
    EXPECT_EQ(TaskScheduler::Current(), nullptr) << "asked again, still none";
    TaskScheduler& queue = AddLevelQueue(w);
    EXPECT_EQ(TaskScheduler::Current(), &queue);
}

TEST(DeferredSheetLoad, ItemControllerLoadsItsSheetsOnePerFrameWhenAsked) {
    AnimationWorld w;
    AddLevelQueue(w);
    auto& item = w.ItemController();
    item.LoadTexturesAsynchronously = true;
    // All three entries name the same file, but loaded() counts entries: each gets its sheet from
    // a task of its own.
    for (int i = 0; i < 3; ++i) {
        ItemAnimationInstance a;
        a.Name = static_cast<ItemAnimationState>(i + 1);
        a.TextureFileName = "Sheet";
        item.Animations.push_back(a);
    }
    auto loaded = [&] {
        int n = 0;
        for (auto& a : item.Animations) n += a.SheetTexture ? 1 : 0;
        return n;
    };
    w.Frame();  // the start queues three loads, then the level's update runs one
    EXPECT_EQ(loaded(), 1);
    w.Frame();
    EXPECT_EQ(loaded(), 2);
    // The first of these frames loads the third entry; the second finds the queue empty and
    // changes nothing.
    w.Frame(2);
    EXPECT_EQ(loaded(), 3);
}
