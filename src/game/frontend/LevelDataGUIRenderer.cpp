/*
 * Prepares and draws the page of one level. Initialize sets the styles for the edition and turns
 * the text keys into translated texts; LoadLevelData then builds one level's strings from the
 * localized texts and the stored record, and OnGUI draws them on each repaint. MenuZDR2 picks the
 * layout, and a negative SelectedLevel leaves the level's part out. The built strings are
 * snapshots: a record that changes later shows in them only after another LoadLevelData, while the
 * trick stars are read from Level at drawing time.
 */
#include "game/frontend/LevelDataGUIRenderer.h"

#include <cstdio>

#include "common/Helpers.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "game/frontend/ControlRadioButton.h"
#include "game/core/LocalizationManager.h"
#include "game/level/Level.h"

namespace zdr {
namespace {

using L = LocalizationManager;

// A localized text carries a line break as a backslash followed by n; each such pair becomes one
// newline character. The search goes on just behind the newline put in, so pairs that follow each
// other directly are found too.
std::string WithLineBreaks(std::string s) {
    for (std::size_t i = s.find("\\n"); i != std::string::npos; i = s.find("\\n", i + 1)) s.replace(i, 2, "\n");
    return s;
}

}  // namespace

// Value k replaces each {k}, so a format may repeat or reorder its marks: "{1} of {0}" with 3 and
// 8 gives "8 of 3". A mark without a value stays in the text.
std::string LevelDataGUIRenderer::Fill(std::string format, const std::vector<std::string>& values) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string mark = "{" + std::to_string(k) + "}";
        // The search resumes behind the inserted text; resuming at i would never end for a value
        // that contains its own mark.
        for (std::size_t i = format.find(mark); i != std::string::npos; i = format.find(mark, i + values[k].size()))
            format.replace(i, mark.size(), values[k]);
    }
    return format;
}

// Adds both screen ratios: 1024 x 768 gives (1 + 1) * 10 = 20 before adjust is taken off, 2048 x
// 768 gives 30. A default size of 0 makes its ratio 0 instead of dividing by it. The ratios and
// the result stay in the fields, which the description's variant overwrites.
float LevelDataGUIRenderer::CalculateFontSize(float adjust) {
    CalculatedtWidth = DefaultWidth > 0 ? static_cast<float>(engine::Screen::width) / DefaultWidth : 0;
    CalculatedtHeight = DefaultHeight > 0 ? static_cast<float>(engine::Screen::height) / DefaultHeight : 0;
    FontSize = (CalculatedtHeight + CalculatedtWidth) * 10 - adjust;
    return FontSize;
}

// Follows the width alone: 1024 gives 13 and 2048 gives 26, less adjust. The height ratio is
// refreshed but has no part in the size.
float LevelDataGUIRenderer::CalculateFontSizeDescription(float adjust) {
    CalculatedtWidth = DefaultWidth > 0 ? static_cast<float>(engine::Screen::width) / DefaultWidth : 0;
    CalculatedtHeight = DefaultHeight > 0 ? static_cast<float>(engine::Screen::height) / DefaultHeight : 0;
    FontSize = CalculatedtWidth * 13 - adjust;
    return FontSize;
}

// Runs from Start or from an earlier LoadLevelData, whichever comes first. The sizes and
// rectangles assigned here replace what the fields held, so for these the reflected values don't
// count.
void LevelDataGUIRenderer::Initialize() {
    if (MenuZDR2) {
        BriefingStyle.fontSize = 18;
        BriefingRect.y = 336.4f;
        BriefingRect.height = 232.53f;
        DescriptionStyle.fontSize = 15;
        DescriptionRect.width = 315;
        NoSneakStyle.fontSize = 16;
    } else {
        HintRect = {751.1f, 261.5f, 230.8f, 112.8f};
        BriefingStyle.fontSize = 18;
        DescriptionStyle.fontSize = 15;
        HintTitleStyle.fontSize = 20;
        MinRatingStyle.fontSize = 21;
    }
    fontAux = static_cast<int>(CalculateFontSize(0));
    TotalTricksStyle.fontSize = fontAux + (MenuZDR2 ? 15 : 0);
    // The translation overwrites its key in the same string, so a second pass would look up
    // translated text as a key.
    if (!localized_) {
        localized_ = true;
        for (std::string* s : {&LeftPageTitle, &RightPageTitle, &HintTitle, &ReturnToMenu, &PlayEpisode,
                               &TricksPlayedTitle, &RatingTitle, &Record, &NoSneakText, &MinRatingTitle,
                               &DurationTitle, &TricksPlayed, &Rating, &MinRating, &Duration})
            *s = L::GetString(*s);
        for (std::string& t : EpisodeTitles) t = L::GetString(t);
    }
    Initialized = true;
}

void LevelDataGUIRenderer::Start() {
    if (!Initialized) Initialize();
}

// A negative number means no level: the earlier strings stay in place, as OnGUI skips them then.
// The formats must be translated before Fill uses them, which Initialize sees to.
void LevelDataGUIRenderer::LoadLevelData(int LevelIndex) {
    // A level card may pick its level before this page has started.
    if (!Initialized) Initialize();
    SelectedLevel = LevelIndex;
    if (LevelIndex < 0) return;
    const std::string i = std::to_string(LevelIndex);
    // The keys are built from the number: level 3 reads L3T, L3H, L3D and L3B.
    Title = WithLineBreaks(L::GetString("L" + i + "T"));
    Hint = L::GetString("L" + i + "H");
    Description = L::GetString("L" + i + "D");
    Briefing = WithLineBreaks(L::GetString("L" + i + "B"));
    const int duration = Level::GetDuration(LevelIndex);
    char seconds[8];
    // The seconds are padded to two digits: a duration of 125 gives 2 and 05, so a format
    // "{0}:{1}" reads 2:05.
    std::snprintf(seconds, sizeof seconds, "%02d", duration % 60);
    DurationActual = Fill(Duration, {std::to_string(duration / 60), seconds});
    MinRatingActual = Fill(MinRating, {std::to_string(Level::GetMinRating(LevelIndex))});
    RatingActual = Fill(Rating, {std::to_string(Level::GetRatingAchieved(LevelIndex))});
    TricksPlayedActual =
        Fill(TricksPlayed, {std::to_string(Level::GetTricksPlayed(LevelIndex)), std::to_string(Level::GetTricksTotal(LevelIndex))});
    TotalTricksPlayed = CalculateTricks();
}

// The size of LevelImages sets how many levels are summed, starting at numberOfLevelsZDR1. Adding
// a picture therefore widens the sum, and an empty list gives 0.
int LevelDataGUIRenderer::CalculateTricks() const {
    int sum = 0;
    for (std::size_t k = 0; k < LevelImages.size(); ++k)
        sum += Level::GetTricksPlayed(ControlRadioButton::numberOfLevelsZDR1 + static_cast<int>(k));
    return sum;
}

// Covers the same levels as CalculateTricks, so the two results can be set against each other.
int LevelDataGUIRenderer::CalculateTotalTricks() const {
    int sum = 0;
    for (std::size_t k = 0; k < LevelImages.size(); ++k)
        sum += Level::GetTricksTotal(ControlRadioButton::numberOfLevelsZDR1 + static_cast<int>(k));
    return sum;
}

// In the second edition's in-game menu level 1 has picture 0; elsewhere LevelDelta shifts the
// number. The result can lie outside LevelImages, so the caller has to check it.
int LevelDataGUIRenderer::GetLevelImageIndex() const {
    return MenuZDR2 && IsInGameMenu ? SelectedLevel - 1 : SelectedLevel + LevelDelta;
}

// Two passes over one row: an empty star for each trick the level has, then a filled one over it
// for each trick played. Stars start 1.5 widths apart, so at width 20 they lie 30 apart with a gap
// of 10.
void LevelDataGUIRenderer::DrawTricks() {
    const int total = Level::GetTricksTotal(SelectedLevel);
    const int played = Level::GetTricksPlayed(SelectedLevel);
    engine::Rect r = StartTrickRect;
    for (int k = 0; k < total; ++k, r.x += 1.5f * StartTrickRect.width) engine::Gui::DrawTexture(r, EmptyTrickTexture);
    if (DontDrawTrickTexture) return;
    r = StartTrickRect;
    for (int k = 0; k < played; ++k, r.x += 1.5f * StartTrickRect.width) engine::Gui::DrawTexture(r, TrickTexture);
}

void LevelDataGUIRenderer::OnGUI() {
    Helpers::SetGUIDepth(GUIDepth::MainMenuFont);
    // Nothing on the page takes input, so events other than a repaint have no work here.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    // The rectangles are in units of the default size: a 2048 x 768 screen gives sx = 2 and sy =
    // 1. Without a default size the scale is 1, where CalculateFontSize takes 0.
    const float sx = DefaultWidth > 0 ? static_cast<float>(engine::Screen::width) / DefaultWidth : 1;
    const float sy = DefaultHeight > 0 ? static_cast<float>(engine::Screen::height) / DefaultHeight : 1;
    engine::Gui::matrix = engine::Matrix2D::Scale(sx, sy);
    using H = Helpers;
    H::DrawLabel(LeftPageTitleRect, LeftPageTitle, PageTitleStyle);
    if (SelectedLevel >= 0) {
        if (MenuZDR2) {
            H::DrawLabel(RatingTitleRect, RatingTitle, TitleStyle);
            H::DrawLabel(RecordRect, Record, RecordStyle);
            H::DrawLabel(TotalTricksPlayedRect, std::to_string(TotalTricksPlayed), TotalTricksStyle);
            H::DrawLabel(MinRatingTitleRect, MinRatingTitle, MinRatingTitleStyle);  // names the figure beside it
            H::DrawLabel(ZDR2MinTricksRect, std::to_string(Level::GetMinRating(SelectedLevel)) + "%", ZDR2TricksStyle);
            H::DrawLabel(ZDR2TricksTotalRect, std::to_string(Level::GetTricksTotal(SelectedLevel)), ZDR2TricksStyle);
            H::DrawLabel(NoSneakRect, NoSneakText, NoSneakStyle);
        } else {
            H::DrawLabel(MinRatingRect, MinRatingActual, MinRatingStyle);
            H::DrawLabel(MinRatingTitleRect, MinRatingTitle, MinRatingTitleStyle);
            H::DrawLabel(DurationRect, DurationActual, TitleStyle);
            H::DrawLabel(DurationTitleRect, DurationTitle, TitleStyle);
            H::DrawLabel(PlayEpisodeRect, PlayEpisode, PlayEpisodeStyle);
            H::DrawLabel(TricksPlayedTitleRect, TricksPlayedTitle, TitleStyle);
            H::DrawLabel(RightPageTitleRect, RightPageTitle, RightPageTitleStyle);
            H::DrawLabel(HintTitleRect, HintTitle, HintTitleStyle);
            H::DrawLabel(RecordRect, Record, RecordStyle);
            H::DrawLabel(RatingTitleRect, RatingTitle, TitleStyle);
        }
        H::DrawLabel(RatingRect, RatingActual, RatingStyle);
        H::DrawLabel(TricksPlayedRect, TricksPlayedActual, TricksPlayedStyle);
        H::DrawLabel(TitleRect, Title, MainTitleStyle);
        H::DrawLabel(HintRect, Hint, HintStyle);
        H::DrawLabel(DescriptionRect, Description, DescriptionStyle);
        H::DrawLabel(ReturnToMenuRect, ReturnToMenu, TitleStyle);
        H::DrawLabel(BriefingRect, Briefing, BriefingStyle);
        DrawTricks();
        const int image = GetLevelImageIndex();
        // A level without a picture leaves the place blank. The sign is tested before the cast,
        // which would turn -1 into a huge index.
        if (image >= 0 && static_cast<std::size_t>(image) < LevelImages.size())
            engine::Gui::DrawTexture(LevelImageRect, LevelImages[static_cast<std::size_t>(image)]);
    }
    // The episode list doesn't depend on SelectedLevel, so it shows before a level is picked. The
    // shorter list sets the count: a title without a rectangle is left out.
    if (!MenuZDR2)
        for (std::size_t k = 0; k < EpisodeTitles.size() && k < EpisodeRects.size(); ++k)
            H::DrawLabel(EpisodeRects[k], EpisodeTitles[k], TitleStyle);
    // The matrix is shared by GUI drawing, so without this reset whatever draws next could be
    // scaled as well.
    engine::Gui::matrix = engine::Matrix2D::Identity();
}

void LevelDataGUIRenderer::Reflect(engine::Reflector& r) {
// The member's own name becomes the field name, so renaming a member also changes the name its
// data is looked up by.
#define ZDR_FIELD(x) r.Field(#x, x)
    ZDR_FIELD(LeftPageTitle); ZDR_FIELD(RightPageTitle); ZDR_FIELD(HintTitle); ZDR_FIELD(ReturnToMenu);
    ZDR_FIELD(PlayEpisode); ZDR_FIELD(TricksPlayedTitle); ZDR_FIELD(RatingTitle); ZDR_FIELD(Record);
    ZDR_FIELD(NoSneakText); ZDR_FIELD(MinRatingTitle); ZDR_FIELD(DurationTitle); ZDR_FIELD(EpisodeTitles);
    ZDR_FIELD(EpisodeRects); ZDR_FIELD(TricksPlayed); ZDR_FIELD(Rating); ZDR_FIELD(MinRating); ZDR_FIELD(Duration);
    ZDR_FIELD(PageTitleStyle); ZDR_FIELD(RightPageTitleStyle); ZDR_FIELD(TitleStyle); ZDR_FIELD(MainTitleStyle);
    ZDR_FIELD(HintStyle); ZDR_FIELD(DescriptionStyle); ZDR_FIELD(BriefingStyle); ZDR_FIELD(HintTitleStyle);
    ZDR_FIELD(PlayEpisodeStyle); ZDR_FIELD(TricksPlayedStyle); ZDR_FIELD(RatingStyle); ZDR_FIELD(RecordStyle);
    ZDR_FIELD(MinRatingStyle); ZDR_FIELD(MinRatingTitleStyle); ZDR_FIELD(TotalTricksStyle); ZDR_FIELD(ZDR2TricksStyle);
    ZDR_FIELD(NoSneakStyle);
    ZDR_FIELD(LeftPageTitleRect); ZDR_FIELD(RightPageTitleRect); ZDR_FIELD(HintTitleRect); ZDR_FIELD(ReturnToMenuRect);
    ZDR_FIELD(PlayEpisodeRect); ZDR_FIELD(TricksPlayedTitleRect); ZDR_FIELD(RatingTitleRect); ZDR_FIELD(RecordRect);
    ZDR_FIELD(NoSneakRect); ZDR_FIELD(MinRatingTitleRect); ZDR_FIELD(DurationTitleRect); ZDR_FIELD(TitleRect);
    ZDR_FIELD(HintRect); ZDR_FIELD(DescriptionRect); ZDR_FIELD(BriefingRect); ZDR_FIELD(TricksPlayedRect);
    ZDR_FIELD(RatingRect); ZDR_FIELD(MinRatingRect); ZDR_FIELD(DurationRect); ZDR_FIELD(LevelImageRect);
    ZDR_FIELD(StartTrickRect); ZDR_FIELD(TotalTricksPlayedRect); ZDR_FIELD(ZDR2MinTricksRect);
    ZDR_FIELD(ZDR2TricksTotalRect);
    ZDR_FIELD(LevelImages); ZDR_FIELD(LevelDelta); ZDR_FIELD(TrickTexture); ZDR_FIELD(EmptyTrickTexture);
    ZDR_FIELD(DontDrawTrickTexture); ZDR_FIELD(MenuZDR2); ZDR_FIELD(IsInGameMenu);
#undef ZDR_FIELD
}

// Hands out the strings as they stand: page texts are still keys before Initialize and
// translations after it.
void LevelDataGUIRenderer::ListTextSlots(std::vector<TextSlot>& out) const {
    out.push_back({"LeftPageTitle", LeftPageTitle, LeftPageTitleRect, PageTitleStyle});
    if (MenuZDR2) {
        out.push_back({"RatingTitle", RatingTitle, RatingTitleRect, TitleStyle});
        out.push_back({"Record", Record, RecordRect, RecordStyle});
        out.push_back({"NoSneakText", NoSneakText, NoSneakRect, NoSneakStyle});
    } else {
        out.push_back({"MinRatingTitle", MinRatingTitle, MinRatingTitleRect, MinRatingTitleStyle});
        out.push_back({"DurationTitle", DurationTitle, DurationTitleRect, TitleStyle});
        out.push_back({"PlayEpisode", PlayEpisode, PlayEpisodeRect, PlayEpisodeStyle});
        out.push_back({"TricksPlayedTitle", TricksPlayedTitle, TricksPlayedTitleRect, TitleStyle});
        out.push_back({"RightPageTitle", RightPageTitle, RightPageTitleRect, RightPageTitleStyle});
        out.push_back({"HintTitle", HintTitle, HintTitleRect, HintTitleStyle});
        out.push_back({"Record", Record, RecordRect, RecordStyle});
        out.push_back({"RatingTitle", RatingTitle, RatingTitleRect, TitleStyle});
        for (std::size_t k = 0; k < EpisodeTitles.size() && k < EpisodeRects.size(); ++k)
            out.push_back({"EpisodeTitles[" + std::to_string(k) + "]", EpisodeTitles[k], EpisodeRects[k], TitleStyle});
    }
    out.push_back({"ReturnToMenu", ReturnToMenu, ReturnToMenuRect, TitleStyle});
    // The levels are listed whether selected or not, with line breaks converted as in
    // LoadLevelData, so each text has the shape it is drawn with.
    for (int level = 0; level < Level::LevelsCount; ++level) {
        const std::string i = std::to_string(level);
        out.push_back({"L" + i + "T", WithLineBreaks(L::GetString("L" + i + "T")), TitleRect, MainTitleStyle});
        out.push_back({"L" + i + "H", L::GetString("L" + i + "H"), HintRect, HintStyle});
        out.push_back({"L" + i + "D", L::GetString("L" + i + "D"), DescriptionRect, DescriptionStyle});
        out.push_back({"L" + i + "B", WithLineBreaks(L::GetString("L" + i + "B")), BriefingRect, BriefingStyle});
    }
}

}  // namespace zdr
