#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/gui/GuiStyle.h"
#include "game/core/TextSlots.h"
#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace zdr {

// The level page of the level selection and of the in-game menu: the
// level's title, hint, description and briefing, its limits and the stored
// record, one star per trick. Drawn in a 1024 x 768 space stretched over the screen.
class LevelDataGUIRenderer : public engine::Component, public TextSlots {
public:
    // Text keys, localized once.
    std::string LeftPageTitle, RightPageTitle, HintTitle, ReturnToMenu, PlayEpisode, TricksPlayedTitle, RatingTitle,
        Record, NoSneakText, MinRatingTitle, DurationTitle;
    std::vector<std::string> EpisodeTitles;
    std::vector<engine::Rect> EpisodeRects;
    // Format keys: "{0}" and "{1}" take the values.
    std::string TricksPlayed, Rating, MinRating, Duration;

    engine::GuiStyle PageTitleStyle, RightPageTitleStyle, TitleStyle, MainTitleStyle, HintStyle, DescriptionStyle,
        BriefingStyle, HintTitleStyle, PlayEpisodeStyle, TricksPlayedStyle, RatingStyle, RecordStyle, MinRatingStyle,
        MinRatingTitleStyle, TotalTricksStyle, ZDR2TricksStyle, NoSneakStyle;

    engine::Rect LeftPageTitleRect, RightPageTitleRect, HintTitleRect, ReturnToMenuRect, PlayEpisodeRect,
        TricksPlayedTitleRect, RatingTitleRect, RecordRect, NoSneakRect, MinRatingTitleRect, DurationTitleRect,
        TitleRect, HintRect, DescriptionRect, BriefingRect, TricksPlayedRect, RatingRect, MinRatingRect,
        DurationRect, LevelImageRect, StartTrickRect, TotalTricksPlayedRect, ZDR2MinTricksRect, ZDR2TricksTotalRect;

    std::vector<engine::TexturePtr> LevelImages;
    int LevelDelta = 0;
    engine::TexturePtr TrickTexture;
    engine::TexturePtr EmptyTrickTexture;
    bool DontDrawTrickTexture = false;
    bool MenuZDR2 = false;
    bool IsInGameMenu = false;

    int SelectedLevel = -1;
    std::string Title, Hint, Description, Briefing;
    std::string DurationActual, MinRatingActual, RatingActual, TricksPlayedActual;
    int TotalTricksPlayed = 0;
    bool Initialized = false;
    float FontSize = 16;
    float DefaultWidth = 1024;
    float DefaultHeight = 768;
    float CalculatedtWidth = 0;
    float CalculatedtHeight = 0;
    int fontAux = 0;

    void Initialize();
    void LoadLevelData(int LevelIndex);
    float CalculateFontSize(float adjust);
    float CalculateFontSizeDescription(float adjust);
    // Tricks played over the second edition's levels.
    int CalculateTricks() const;
    int CalculateTotalTricks() const;
    int GetLevelImageIndex() const;

    // "{0}" and "{1}" in `format` replaced by the values.
    static std::string Fill(std::string format, const std::vector<std::string>& values);

    void Start() override;
    void OnGUI() override;
    void Reflect(engine::Reflector& r) override;
    // The page texts, and each level's title, hint, description and briefing.
    void ListTextSlots(std::vector<TextSlot>& out) const override;

private:
    void DrawTricks();
    bool localized_ = false;
};

}  // namespace zdr
