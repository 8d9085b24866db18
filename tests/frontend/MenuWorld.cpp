/*
 * Drives a headless runtime for the frontend tests. Start mounts the content folders, builds the
 * backend and runtime and loads a scene, so it has to come before the calls that run frames or
 * look at the scene. Tap and Key queue presses that the input hook feeds in while frames run. The
 * queries then read the active scene or the last frame's draw list.
 */
#include "MenuWorld.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Vfs.h"
#include "engine/scene/BuildScenes.h"
#include "game/frontend/Control.h"

namespace frontendtest {

void MenuWorld::SetUp() {
    FrontendFixture::SetUp();
    engine::Time::Reset();
    engine::Input::Reset();
    mounts_ = {std::string(PRANKO_TEST_FIXTURES) + "/frontend"};
}

// The runtime was built on a reference to the backend, so it goes first. The base fixture is torn
// down last, mirroring SetUp.
void MenuWorld::TearDown() {
    runtime_.reset();
    backend_.reset();
    engine::Input::Reset();
    engine::Time::Reset();
    FrontendFixture::TearDown();
}

// Each call goes ahead of the earlier ones: after "a" and then "b" the order is b, a, test
// fixtures. It takes effect at the next Start.
void MenuWorld::MountFirst(const std::string& dir) { mounts_.insert(mounts_.begin(), dir); }

void MenuWorld::Start(const std::string& name, int width, int height) {
    // Clears the search path so that a test can call Start repeatedly. The folders in mounts_ go
    // in before the shipped content and are therefore searched first.
    for (const auto& p : engine::Vfs::SearchPath()) engine::Vfs::Unmount(p);
    for (const auto& m : mounts_) ASSERT_TRUE(engine::Vfs::Mount(m));
    ASSERT_TRUE(engine::Vfs::Mount(PRANKO_CONTENT_DIR));
    ASSERT_TRUE(engine::Vfs::Mount(PRANKO_GENERATED_DIR));
    backend_ = std::make_unique<engine::HeadlessBackend>(width, height, 1.0 / 60);
    runtime_ = std::make_unique<engine::Runtime>(*backend_);
    std::vector<engine::SceneIssue> errors;
    runtime_->SetBuildScenes(engine::BuildScenes::Load(errors).Edition(1, errors));
    ASSERT_TRUE(errors.empty()) << errors.front().Text();
    runtime_->SetSceneFactory(engine::SceneLoader().Factory());
    // Takes one queued entry per call, which keeps a press and its release in separate frames;
    // injected together, they could not be seen as a tap.
    runtime_->SetInputHook([this] {
        if (presses_.empty()) return;
        Press p = presses_.front();
        presses_.pop_front();
        if (p.key)
            engine::Input::InjectKey(p.code, !p.release);
        else
            engine::Input::InjectMouseButton(0, !p.release, p.at);
    });
    ASSERT_TRUE(runtime_->LoadSceneNow(name));
}

void MenuWorld::Frame(int count) {
    for (int i = 0; i < count; ++i) runtime_->Frame();
}

// Matches the backend's step of 1/60 s and rounds to the nearest frame: 0.5 s gives 30 frames.
void MenuWorld::Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }

void MenuWorld::Tap(float x, float y) {
    presses_.push_back({false, engine::KeyCode::None, {x, y}, false});
    presses_.push_back({false, engine::KeyCode::None, {x, y}, true});
    Frame(2);
}

// Aims at the rectangle the control currently uses, mobile or normal. If the object or control is
// missing, the failure is recorded and no tap is sent.
void MenuWorld::TapControl(const std::string& path) {
    engine::GameObject* go = Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* c = go->GetComponent<zdr::Control>();
    ASSERT_NE(c, nullptr) << path;
    const engine::Rect& r = c->UseMobileTextures ? c->ScreenMobileRect : c->ScreenRect;
    Tap(r.x + r.width / 2, r.y + r.height / 2);
}

void MenuWorld::Key(engine::KeyCode key) {
    presses_.push_back({true, key, {}, false});
    presses_.push_back({true, key, {}, true});
    Frame(2);
}

// Tests before each frame and once more after the last, so a condition that already holds costs no
// frame.
bool MenuWorld::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

std::string MenuWorld::sceneName() const {
    return runtime_ && runtime_->activeScene() ? runtime_->activeScene()->name() : std::string();
}

engine::GameObject* MenuWorld::Find(const std::string& path) const { return scene().Find(path); }

// A hidden parent hides the object too, and a path that is not found counts as not shown.
bool MenuWorld::Shown(const std::string& path) const {
    engine::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
}

std::vector<std::string> MenuWorld::DrawnTexts() const {
    std::vector<std::string> out;
    for (const auto& c : runtime_->lastDrawList().commands())
        if (c.kind == engine::DrawCommand::Kind::Text) out.push_back(c.text);
    return out;
}

// Compares only the start of the path, so callers can leave off the file extension.
bool MenuWorld::DrewTexture(const std::string& resourcePath) const {
    for (const auto& c : runtime_->lastDrawList().commands())
        if (c.kind == engine::DrawCommand::Kind::Texture && c.texture && c.texture->path().starts_with(resourcePath))
            return true;
    return false;
}

}  // namespace frontendtest
