/*
 * Checks ray picking against box colliders, the choice of the main camera, and the camera's
 * conversions between world, viewport and screen. Each test builds objects in the fixture's scene,
 * activates it, and then asks Physics or Camera through static calls that take no scene, so the
 * answers depend on what is in play at that moment. Many cases change activity, tags, parents or
 * positions between two queries to show that the answers follow. Screen size is shared state as
 * well and is put back around each test.
 */
#include <gtest/gtest.h>

#include "../support/FieldNames.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Camera.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

struct PhysicsFixture : ::testing::Test {
    Scene scene{"physics"};

    // Fixes an 800 x 600 screen, which the pixel values in the camera tests are worked out from.
    void SetUp() override {
        Screen::width = 800;
        Screen::height = 600;
    }
    void TearDown() override {
        Screen::width = 800;
        Screen::height = 600;
    }
    // The position is local to the parent, if there is one. The defaults give a unit cube, which
    // reaches 0.5 from its centre on each axis.
    BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size = {1, 1, 1}, GameObject* parent = nullptr) {
        auto& go = scene.CreateObject(name, parent);
        go.SetLocalPosition(pos);
        auto* b = go.AddComponent<BoxCollider>();
        b->size = size;
        return b;
    }
    std::vector<std::string> HitNames(const Ray& ray) {
        std::vector<std::string> out;
        // Keeps the order RaycastAll gives, so comparing the names also checks the sorting.
        for (auto& h : Physics::RaycastAll(ray)) out.push_back(h.collider->gameObject().name());
        return out;
    }
};

using Names = std::vector<std::string>;
// Runs along z from -10, so a unit box centred on the ray at depth z is hit at distance z + 9.5.
const Ray kForward{{0, 0, -10}, {0, 0, 1}};

TEST_F(PhysicsFixture, RaycastFindsTheNearestBoxFirst) {
    // Created out of depth order, so the expected result cannot come from scene order by chance.
    Box("Far", {0, 0, 5});
    Box("Near", {0, 0, 1});
    // Off the axis, but by less than the half size of 0.5, so the ray still passes through. The
    // box named Aside begins at x = 2.5 and is missed.
    Box("Middle", {0.3f, 0.2f, 3});
    Box("Aside", {3, 0, 0});
    scene.Activate();
    EXPECT_EQ(HitNames(kForward), (Names{"Near", "Middle", "Far"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kForward, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_FLOAT_EQ(hit.distance, 10.5f);  // to the front face at z = 0.5
    EXPECT_EQ(hit.point, (Vector3{0, 0, 0.5f}));
    EXPECT_EQ(hit.gameObject(), &hit.collider->gameObject());
}

TEST_F(PhysicsFixture, EqualDistancesKeepSceneOrder) {
    auto& first = scene.CreateObject("First");
    auto& second = scene.CreateObject("Second");
    // Attached (and so enabled) in the opposite order of the scene.
    second.AddComponent<BoxCollider>();
    Box("Child", {0, 0, 0}, {1, 1, 1}, &first);
    first.AddComponent<BoxCollider>();
    // Larger in x and y but equally deep, so all four front faces lie at distance 9.5 and only the
    // tie-break decides the order.
    first.AddComponent<BoxCollider>()->size = {2, 2, 1};  // same front face: z = -0.5
    scene.Activate();
    // An object's own colliders come before its children's.
    auto hits = Physics::RaycastAll(kForward);
    ASSERT_EQ(hits.size(), 4u);
    // Within one object, ties follow the order in which the colliders were attached.
    EXPECT_EQ(hits[0].collider.get(), first.GetComponents<BoxCollider>()[0]);
    EXPECT_EQ(hits[1].collider.get(), first.GetComponents<BoxCollider>()[1]);
    EXPECT_EQ(HitNames(kForward), (Names{"First", "First", "Child", "Second"}));
}

TEST_F(PhysicsFixture, DisabledCollidersAndInactiveObjectsAreSkipped) {
    auto* disabled = Box("Disabled", {0, 0, 0});
    auto* hidden = Box("Hidden", {0, 0, 1});
    auto& parent = scene.CreateObject("Parent");
    Box("UnderInactive", {0, 0, 2}, {1, 1, 1}, &parent);
    Box("Live", {0, 0, 3});
    disabled->SetEnabled(false);  // placed disabled
    scene.Activate();
    // Switched off after activation, whereas the first box was disabled before it, so both ways
    // out of play are covered.
    hidden->gameObject().SetActive(false);
    parent.SetActive(false);
    EXPECT_EQ(HitNames(kForward), (Names{"Live"}));

    disabled->SetEnabled(true);
    hidden->gameObject().SetActive(true);
    // The box under Parent stays out because its parent is still inactive.
    EXPECT_EQ(HitNames(kForward), (Names{"Disabled", "Hidden", "Live"}));
    disabled->SetEnabled(false);
    EXPECT_EQ(HitNames(kForward), (Names{"Hidden", "Live"}));
}

TEST_F(PhysicsFixture, DestroyedCollidersAreNeverTouched) {
    auto* gone = Box("Gone", {0, 0, 0});
    Box("Stays", {0, 0, 1});
    scene.Activate();
    // Only marks the object. It exists until the flush, but queries must leave it out from here
    // on.
    scene.Destroy(gone->gameObject());
    EXPECT_EQ(HitNames(kForward), (Names{"Stays"}));  // already on its way out
    scene.FlushDestroyed();
    EXPECT_EQ(HitNames(kForward), (Names{"Stays"}));
    {
        // A second active scene adds its colliders to the same queries, and they must leave again
        // when the scene is destroyed at the end of the block.
        Scene other{"other"};
        other.CreateObject("Temporary").AddComponent<BoxCollider>();
        other.Activate();
        EXPECT_EQ(Physics::RaycastAll(kForward).size(), 2u);
    }
    EXPECT_EQ(HitNames(kForward), (Names{"Stays"}));
}

TEST_F(PhysicsFixture, RayMustPassInsideTheBoxAndAheadOfItsOrigin) {
    auto* b = Box("Box", {2, 1, 0}, {2, 4, 1});
    // The centre is an offset from the object: (2, 1) plus (0, 1) puts the middle of the box at
    // (2, 2).
    b->center = {0, 1, 0};  // spans x 1..3, y 0..4
    scene.Activate();
    EXPECT_EQ(HitNames({{1, 0, -5}, {0, 0, 1}}), (Names{"Box"}));  // the edges count
    EXPECT_EQ(HitNames({{3, 4, -5}, {0, 0, 1}}), (Names{"Box"}));
    EXPECT_TRUE(HitNames({{0.99f, 2, -5}, {0, 0, 1}}).empty());
    EXPECT_TRUE(HitNames({{2, 4.01f, -5}, {0, 0, 1}}).empty());
    // The origin is just past the back face at z = 0.5.
    EXPECT_TRUE(HitNames({{2, 2, 0.6f}, {0, 0, 1}}).empty());  // the box lies behind
    RaycastHit inside;
    ASSERT_TRUE(Physics::Raycast({{2, 2, 0}, {0, 0, 1}}, inside));  // starting inside
    EXPECT_EQ(inside.distance, 0);
    RaycastHit none;
    // An old value is planted to show that a miss clears the result instead of leaving it
    // untouched.
    none.distance = 7;
    // The front face lies at z = -0.5, which is 4.5 from the origin and so past the limit of 4.
    EXPECT_FALSE(Physics::Raycast({{2, 2, -5}, {0, 0, 1}}, none, 4));  // beyond maxDistance
    EXPECT_EQ(none.distance, 0);
    EXPECT_FALSE(none.collider);
}

TEST_F(PhysicsFixture, CollidersFollowTheirObjects) {
    auto& parent = scene.CreateObject("Parent");
    parent.SetLocalPosition({10, 0, 0});
    auto* b = Box("Child", {1, 0, 0}, {1, 1, 1}, &parent);
    scene.Activate();
    EXPECT_EQ(b->worldCenter(), (Vector3{11, 0, 0}));
    EXPECT_TRUE(HitNames({{11, 0, -5}, {0, 0, 1}}) == Names{"Child"});
    // Moving only the parent shifts the box from x = 11 to x = 1, with no call on the collider
    // itself.
    parent.SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(HitNames({{11, 0, -5}, {0, 0, 1}}).empty());
    EXPECT_EQ(HitNames({{1, 0, -5}, {0, 0, 1}}), (Names{"Child"}));
}

// The tag is set before the camera is attached, so on an active scene the camera comes into play
// already tagged.
Camera* MakeCamera(Scene& scene, const std::string& name, Vector3 pos, float size, const char* tag = "MainCamera") {
    auto& go = scene.CreateObject(name);
    go.SetTag(tag);
    go.SetLocalPosition(pos);
    auto* cam = go.AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
}

TEST_F(PhysicsFixture, MainCameraIsTheFirstActiveTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    // First in scene order, to show that an active camera without the tag is passed over.
    auto* untagged = MakeCamera(scene, "Untagged", {}, 5, "Untagged");
    auto* first = MakeCamera(scene, "First", {}, 5);
    auto* second = MakeCamera(scene, "Second", {}, 5);
    scene.Activate();
    (void)untagged;
    EXPECT_EQ(Camera::main(), first);
    first->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The earlier camera wins again as soon as it is back, while the second one is still disabled.
    first->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), first);
}

TEST_F(PhysicsFixture, MainCameraFollowsTagsMovesDestructionAndNewCameras) {
    auto* first = MakeCamera(scene, "First", {}, 5);
    auto* second = MakeCamera(scene, "Second", {}, 5, "Untagged");
    scene.Activate();
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::main(), first);  // asked again: the same answer
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);  // both tagged: scene order decides
    // An object comes after its parent in scene order, so moving First below Second swaps their
    // places although both keep their tags.
    first->gameObject().SetParent(&second->gameObject());
    EXPECT_EQ(Camera::main(), second);  // now after Second in scene order
    second->gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::main(), first);
    scene.Destroy(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);  // being destroyed is out of play at once
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::main(), nullptr);
    // Joins a scene that is already running and had no main camera left, so the earlier empty
    // answer must not stick.
    auto* late = MakeCamera(scene, "Late", {}, 5);
    EXPECT_EQ(Camera::main(), late);
}

// Finds the camera and picks in its Awake, like the camera mover; placed
// before the camera and the box, so it wakes first.
class AwakeUser : public Component {
public:
    Camera* camera = nullptr;
    std::string picked;
    void Awake() override {
        // Stored instead of checked here, so that the test can compare after activation has
        // finished.
        camera = Camera::main();
        RaycastHit hit;
        if (Physics::Raycast(kForward, hit)) picked = hit.collider->gameObject().name();
    }
};

TEST_F(PhysicsFixture, CameraAndCollidersAreThereInEveryAwake) {
    // Cameras and colliders of the whole scene must be in play before the first Awake, since this
    // component wakes ahead of the objects it looks for.
    auto* user = scene.CreateObject("User").AddComponent<AwakeUser>();
    auto* cam = MakeCamera(scene, "Cam", {}, 5);
    Box("Box", {0, 0, 0});
    EXPECT_EQ(Camera::main(), nullptr);  // a scene not yet activated is not in play
    EXPECT_TRUE(Physics::RaycastAll(kForward).empty());
    scene.Activate();
    EXPECT_EQ(user->camera, cam);
    EXPECT_EQ(user->picked, "Box");
}

TEST_F(PhysicsFixture, CameraProjectsWorldToScreenAndBack) {
    // The orthographic size is half the view height: 3 gives 6 units over 600 px, and 800 px then
    // cover 8 units.
    auto* cam = MakeCamera(scene, "Cam", {2, 1, -10}, 3);  // 100 px a unit, 8 x 6 units
    scene.Activate();
    EXPECT_EQ(cam->WorldToScreenPoint({2, 1, 0}), (Vector3{400, 300, 0}));
    // One unit right and one up from the centre adds 100 px to each of 400 and 300, so screen y
    // grows upwards; z is passed through.
    EXPECT_EQ(cam->WorldToScreenPoint({3, 2, 0.5f}), (Vector3{500, 400, 0.5f}));
    // The viewport runs from (0, 0) at the lower left to (1, 1) at the upper right: 2 + 4 = 6 and
    // 1 + 3 = 4.
    EXPECT_EQ(cam->ViewportToWorldPoint({1, 1, 0}), (Vector3{6, 4, 0}));
    EXPECT_EQ(cam->ViewportToWorldPoint({0, 0, 0}), (Vector3{-2, -2, 0}));
    EXPECT_EQ(cam->WorldToViewportPoint({2, 1, 0}), (Vector3{0.5f, 0.5f, 0}));
    // Some of these lie outside the view, since the conversions must not clamp.
    const Vector3 points[] = {{0, 0, 0}, {-3.25f, 7.5f, 1}, {100, -40, -2}, {2.01f, 0.99f, 0}};
    for (const Vector3& w : points) {
        Vector3 s = cam->WorldToScreenPoint(w);
        Vector3 back = cam->ScreenToWorldPoint(s);
        // x and y are scaled and so allow for rounding; z is only carried along and has to come
        // back exactly.
        EXPECT_NEAR(back.x, w.x, 1e-4);
        EXPECT_NEAR(back.y, w.y, 1e-4);
        EXPECT_EQ(back.z, w.z);
        Vector3 v = cam->WorldToViewportPoint(w);
        Vector3 vb = cam->ViewportToWorldPoint(v);
        EXPECT_NEAR(vb.x, w.x, 1e-4);
        EXPECT_NEAR(vb.y, w.y, 1e-4);
    }
    // 1024 / 768 equals 800 / 600, so the corner stays at (6, 4) while the scale rises from 100 to
    // 128 px a unit.
    Screen::width = 1024;
    Screen::height = 768;  // the view height stays 6 units; the width follows the aspect
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 1, 0}).x, 2 + 3 * 1024.0 / 768, 1e-4);
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 1, 0}).y, 4, 1e-4);
}

TEST_F(PhysicsFixture, ScreenPointRaysPickWhatIsDrawnThere) {
    auto* cam = MakeCamera(scene, "Cam", {0, 0, -10}, 3);
    Box("Fridge", {2, 1, 0});
    // Large and further back, so it catches the rays that miss the fridge.
    Box("Wall", {0, 0, 5}, {20, 20, 1});
    scene.Activate();
    Vector3 screen = cam->WorldToScreenPoint({2, 1, 0});
    Ray ray = cam->ScreenPointToRay(screen);
    // The ray starts at the camera's depth, below the chosen pixel, and runs straight along z as
    // the view has no perspective.
    EXPECT_EQ(ray.origin, (Vector3{2, 1, -10}));
    EXPECT_EQ(ray.direction, (Vector3{0, 0, 1}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Fridge");
    // Pixel (10, 10) is world (-3.9, -2.9), far from the fridge, which spans x 1.5 to 2.5.
    ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({10, 10, 0}), hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
}

using testsupport::FieldNames;

TEST_F(PhysicsFixture, FieldsAreReflected) {
    FieldNames box, cam;
    // Built without an object or a scene, as listing the fields needs neither.
    BoxCollider b;
    b.Reflect(box);
    EXPECT_EQ(box.names, (Names{"center", "size"}));
    Camera c;
    c.Reflect(cam);
    EXPECT_EQ(cam.names, (Names{"orthographicSize"}));
}

}  // namespace
