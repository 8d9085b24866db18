#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/gui/GuiStyle.h"
#include "game/core/TextSlots.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// Changes scenes for the running scene's level: straight from the menu,
// by way of the transition scene from a level, and blocking for the
// language change. Draws the loading picture with its bar while a load runs.
class LevelLoader : public engine::Component, public TextSlots {
public:
    // A scene load asked for; the engine builds the scene at the end of the
    // frame in which it was asked.
    struct SceneLoad {
        std::string scene;
        float progress = 0;
        bool isDone = false;
    };

    engine::TexturePtr LoadingTexture;
    engine::Rect LoadingRect;
    engine::TexturePtr ProgressBarEmpty;
    engine::TexturePtr ProgressBarFull;
    engine::Rect ProgressRect;
    std::string EntryLevelName = "Entry";
    std::string TransitionLevelName = "Transition";
    engine::Rect DataRect;
    std::string DataString = "LOADING";
    engine::GuiStyle DataStyle;

    std::shared_ptr<SceneLoad> LoadingOperation;
    bool IsLoadingLevel = false;
    bool IsTransitioning = false;
    float FontSize = 16;
    float DefaultHeight = 768;
    float DefaultWidth = 1024;
    float CalculatedtHeight = 0;
    float CalculatedtWidth = 0;

    // Raised before a load starts: the in-game menu closes.
    static inline engine::Event<> LoadStarting;

    void LoadLevel(const std::string& level);
    void LoadLevelBlocking(const std::string& level);
    // 0 with no load and while the load goes to the transition scene.
    float getLoadingProgress() const;

    // (W / DefaultWidth + H / DefaultHeight) x 10.
    static float CaptionFontSize(float defaultWidth, float defaultHeight);
    // Whether Scenes/<name>.yaml is in the content folders.
    static bool SceneExists(const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
    void ListTextSlots(std::vector<TextSlot>& out) const override;

    static void ResetClassState();

private:
    bool Request(const std::string& scene);
    void Idle();
    bool blockingDraw_ = false;
};

}  // namespace zdr
