/*
 * Sets up the in-game HUD and keeps its state: layout, faces, tooltip, description bubble and the
 * visible part of the inventory. Awake registers it under three interfaces, and Start finds the
 * characters, lays out and scales the rectangles, loads pictures and subscribes to events. Those
 * steps depend on their order, because scaling works in place on what the layout has made.
 * Afterwards event callbacks start animations and scroll the inventory, while Update shows the
 * level's goal once and times the finger's press. Referee, characters and inventory may each be
 * absent, and the methods here then fall back to null, zero or empty.
 */
#include "game/hud/HUD.h"

#include <algorithm>
#include <cmath>

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/animation/AnimationHelpers.h"
#include "game/characters/Grumbold.h"
#include "game/characters/Mother.h"
#include "game/characters/Pranko.h"
#include "game/core/LocalizationManager.h"
#include "game/hud/CameraMover.h"
#include "game/hud/MouseCursor.h"
#include "game/world/Inventory.h"
#include "game/items/InventoryManager.h"
#include "game/world/Item.h"
#include "game/core/RefereeEvents.h"
#include "game/level/GameInfo.h"
#include "game/level/Level.h"

namespace zdr {
namespace {

// How far over Pranko's feet the level's goal is shown: above his cap.
constexpr float kGoalHeight = 2.1f;

// The size of the screen the menus' font sizes are authored for.
constexpr float kFontReferenceWidth = 1024;
constexpr float kFontReferenceHeight = 768;

// Both screen sides count equally: 1024 x 768 gives 20, and 1920 x 1080 gives (1.406 + 1.875) * 10
// = 32.8, cut to 32. The adjustment comes off before the cut.
int GeneralFontSize(int adjustment) {
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    return static_cast<int>((h / kFontReferenceHeight + w / kFontReferenceWidth) * 10 - static_cast<float>(adjustment));
}

// Follows the width alone: 13 at 1024, and 24.4 cut to 24 at 1920.
int DescriptionFontSize(int adjustment) {
    const float w = static_cast<float>(engine::Screen::width);
    return static_cast<int>(w / kFontReferenceWidth * 13 - static_cast<float>(adjustment));
}

// Names separated by ':', empty entries dropped.
std::vector<std::string> SplitNames(const engine::TextAssetPtr& text) {
    std::vector<std::string> names;
    if (!text) return names;
    std::string current;
    // The added ':' closes the last name, which would otherwise stay in `current` and be lost.
    for (char c : text->text() + ":") {
        if (c == ':') {
            // Trim line ends and spaces an author's editor may leave.
            const auto b = current.find_first_not_of(" \t\r\n");
            const auto e = current.find_last_not_of(" \t\r\n");
            // An entry of nothing but blanks finds no first character and is dropped, so "a: :b"
            // gives two names.
            if (b != std::string::npos) names.push_back(current.substr(b, e - b + 1));
            current.clear();
        } else {
            current += c;
        }
    }
    return names;
}

// A picture that is missing loads as an empty entry, so the frame lists keep their indices.
std::vector<engine::TexturePtr> LoadPictures(const engine::TextAssetPtr& names, const std::string& folder) {
    std::vector<engine::TexturePtr> pictures;
    // Folder and name are joined as they are, so the folder must end in a slash.
    for (const std::string& n : SplitNames(names)) pictures.push_back(engine::Resources::Load<engine::Texture>(folder + n));
    return pictures;
}

}  // namespace

// Prefers the scene's file path and falls back to its name, so a logged fault can be traced to the
// object.
std::string HUD::Where() const {
    const engine::Scene& scene = gameObject().scene();
    return (scene.sourcePath().empty() ? scene.name() : scene.sourcePath()) + ": " + gameObject().path() + ": HUD";
}

void HUD::Fault(const std::string& message) const { engine::Log::Error(Where(), ": ", message); }

GameInfo* HUD::Referee() const { return GameInfo::Instance.get(); }

CameraMover* HUD::Camera() const {
    const GameInfo* referee = Referee();
    // When there is a referee its camera is the only answer, and the result is null if that is of
    // another kind. The tag search serves scenes without a referee.
    if (referee) return dynamic_cast<CameraMover*>(referee->GameCamera.get());
    engine::GameObject* view = gameObject().scene().FindWithTag("MainCamera");
    return view ? view->GetComponentInChildren<CameraMover>() : nullptr;
}

// Looked up on each call and not kept, so there is no stored pointer to go stale.
MouseCursor* HUD::Cursor() const {
    engine::GameObject* go = gameObject().scene().FindWithTag("MouseCursor");
    return go ? go->GetComponent<MouseCursor>() : nullptr;
}

bool HUD::GameIsEnding() const {
    const GameInfo* referee = Referee();
    return referee && (referee->GameEnding || referee->GameEnded);
}

bool HUD::ExitConfirmationShown() const {
    const Level* level = Level::CurrentLevel.get();
    return level && level->IsExitConfirmationShown();
}

float HUD::AngryPercent() const { return Grumbold ? Grumbold->AngryMeter : 0; }

// Gives null when no HUD is registered or the registered one is of another class.
HUD* HUD::Current() { return dynamic_cast<HUD*>(IPrankoHud::Current()); }

void HUD::Awake() {
    IItemHud::SetCurrent(this);
    IPrankoHud::SetCurrent(this);
    ICharacterHud::SetCurrent(this);
}

void HUD::OnDestroy() {
    // The callbacks hold this object's pointer, so they must be gone before it is.
    if (Grumbold) Grumbold->AngerShown.Unsubscribe(angerSub_);
    // Each registration is cleared only while it still names this HUD. Should another have
    // registered in the meantime, clearing blindly would take that one away.
    if (IItemHud::Current() == this) IItemHud::SetCurrent(nullptr);
    if (IPrankoHud::Current() == this) IPrankoHud::SetCurrent(nullptr);
    if (ICharacterHud::Current() == this) ICharacterHud::SetCurrent(nullptr);
    if (InventoryManager* inv = Pranko && Pranko->InvManager ? Pranko->InvManager.get() : nullptr) {
        inv->OnInventoryAdded.Unsubscribe(addedSub_);
        inv->OnInventoryRemoved.Unsubscribe(removedSub_);
    }
}

// Worked out from the screen size at the time of the call: at 1024 x 768 descriptions get 13,
// tooltips 18, ratings 20 and the clock 23.
void HUD::SetFontSizes() {
    DescriptionStyle.fontSize = DescriptionFontSize(0);
    for (engine::GuiStyle* s : {&TooltipStyle, &ColoredTooltipStyle}) s->fontSize = GeneralFontSize(2);
    // The end panel's buttons are read at a glance: the size of the rating line, not of a tooltip.
    for (engine::GuiStyle* s : {&ScoreStyle, &ScoreStyleHover}) s->fontSize = GeneralFontSize(0);
    RatingStyle.fontSize = GeneralFontSize(0);
    TimeStyle.fontSize = GeneralFontSize(0) + 3;
    // Must equal the clock's size, or the shadow would not match its digits.
    TimeShadowStyle.fontSize = GeneralFontSize(0) + 3;
}

void HUD::Start() {
    DisableGrumboldThinkBubble = false;
    DisableMotherThinkBubble = false;
    SetFontSizes();
    OkMessage = LocalizationManager::GetString("OK_MESSAGE");
    RestartMessage = LocalizationManager::GetString("RESTART_MESSAGE");

    engine::Scene& scene = gameObject().scene();
    // The second argument is a null pointer that only carries the type, so T is deduced at each
    // call.
    auto find = [&scene]<class T>(const char* tag, T*) -> T* {
        engine::GameObject* go = scene.FindWithTag(tag);
        return go ? go->GetComponent<T>() : nullptr;
    };
    // Tags come first; the referee's cast fills only the gaps left.
    Pranko = find("Player", static_cast<zdr::Pranko*>(nullptr));
    Grumbold = find("Grumbold", static_cast<zdr::Grumbold*>(nullptr));
    Mother = find("Mother", static_cast<zdr::Mother*>(nullptr));
    // A level that tags nobody still has the referee's cast.
    const GameInfo* referee = Referee();
    if (referee) {
        if (!Pranko) Pranko = referee->Pranko.As<zdr::Pranko>();
        if (!Grumbold) Grumbold = referee->Grumbold.As<zdr::Grumbold>();
        if (!Mother) Mother = referee->Mother.As<zdr::Mother>();
    }
    // Done before ScaleRectangles, so that the copied rectangle is scaled like the rest.
    if (Mother) TooltipRect = TooltipMotherRect;

    // The order matters: LayoutTricks makes the rectangles that ScaleRectangles converts, and
    // LoadFaces builds the whistle's from one already scaled. Without a referee, room is made for
    // one trick.
    LayoutTricks(referee ? referee->TotalTricksCount : 1);
    InitializeAnimations();
    ScaleRectangles();
    LoadFaces();

    // Subscribed after the animations are initialised, since the callback plays one of them.
    if (Grumbold)
        angerSub_ = Grumbold->AngerShown.Subscribe(*this, [this](GrumboldAngerLevel level) { PlayGrumboldAngry(level); });
    if (GameInfo* game = Referee()) ListenTo(*game->Events());
    if (Pranko) {
        Level::MenuLoader = Pranko->ZDR2Path ? 2 : 1;
        if (InventoryManager* inv = Pranko->InvManager.get()) {
            addedSub_ = inv->OnInventoryAdded.Subscribe(*this, [this](Inventory*) { OnInventoryAdded(); });
            // The item is passed on here because it may still be in the list when this is called;
            // for an addition the count is enough.
            removedSub_ = inv->OnInventoryRemoved.Subscribe(*this, [this](Inventory* i) { OnInventoryRemoved(i); });
        }
    }
    started_ = true;
}

void HUD::LayoutTricks(int totalTricks) {
    const float h = static_cast<float>(engine::Screen::height);
    // Scaled in place from the reference height to this screen, so a second call would scale it
    // again.
    TotalTrickHeight = TotalTrickHeight * h / DefaultScreenHeight;
    // At least one mark is laid out, so the rows above it always have a last mark to be placed
    // from.
    const int n = std::max(1, totalTricks);
    float start = h / 1.6f, d = 1.0f, e = 0.75f, f = 0.65f;
    int c = 0;
    if (n <= 5) {
        // Integer division: 1 to 3 tricks give 0, and 4 or 5 give 1. A single trick computes -1 /
        // 2, which is also 0.
        c = (n - 2) / 2;
        d = n == 4 ? 1.1f : 1.0f;
        e = n == 4 ? 0.73f : 0.75f;
        f = 0.65f;
    } else if (n <= 7) {
        c = (n - 4) / 2;
        d = 1.1f;
        e = n == 6 ? 0.65f : 0.55f;
        f = n == 6 ? 0.55f : 0.40f;
    } else if (n <= 9) {
        // Longer lists start further down the screen, and smaller factors below move the counter
        // and statue further up.
        start = h / 1.3f;
        c = (n - 4) / 2;
        e = 0.4f;
        f = 0.2f;
    } else {
        start = h;
        c = n / 2;
        e = 0.3f;
        f = 0.055f;
    }
    // The first mark lies c steps above the start and each later one a step higher. With h = 768,
    // four tricks and a step of 48, y runs 432, 384, 336, 288.
    float y = start - TotalTrickHeight * static_cast<float>(c);
    TricksRects.assign(static_cast<std::size_t>(n), {});
    float lastY = y;
    for (int i = 0; i < n; ++i) {
        // Stored as a fraction of the screen height, as ScaleRectangles expects. The example
        // above, with d = 1.1, gives 0.619, 0.55, 0.481 and 0.413.
        TricksRects[static_cast<std::size_t>(i)] = {TrickRect.x, d * y / h, TrickRect.width, TrickRect.height};
        lastY = TricksRects[static_cast<std::size_t>(i)].y;
        y -= TotalTrickHeight;
    }
    AngryCountRect.x *= 0.98f;
    // Both hang on the topmost mark. With lastY = 0.4125 and four tricks, the counter gets 0.73 *
    // 0.4125 = 0.301 and the statue 0.65 * 0.4125 = 0.268.
    AngryCountRect.y = e * lastY;
    StatueRect.y = f * lastY;
}

void HUD::InitializeAnimations() {
    struct Named {
        HUDAnimation* anim;
        const char* name;
    };
    // Each animation is paired with its name so that a fault can say which one failed.
    const Named all[] = {{&WhistleAnim, "WhistleAnim"},          {&TrickAnim, "TrickAnim"},
                         {&StatueAnim, "StatueAnim"},            {&CompleteEpisodeAnim, "CompleteEpisodeAnim"},
                         {&PrankoIdleAnim, "PrankoIdleAnim"},    {&PrankoLaughAnim, "PrankoLaughAnim"},
                         {&GrumboldIdleAnim, "GrumboldIdleAnim"}, {&GrumboldSleepAnim, "GrumboldSleepAnim"},
                         {&GrumboldAngry1Anim, "GrumboldAngry1Anim"}, {&GrumboldAngry2Anim, "GrumboldAngry2Anim"},
                         {&GrumboldAngry3Anim, "GrumboldAngry3Anim"}, {&GrumboldBlindAnim, "GrumboldBlindAnim"},
                         {&MotherIdleAnim, "MotherIdleAnim"},    {&MotherBlindAnim, "MotherBlindAnim"},
                         {&MotherAngryAnim, "MotherAngryAnim"},  {&MotherSleepAnim, "MotherSleepAnim"}};
    for (const Named& n : all) {
        std::string error;
        // A failure is logged and the loop goes on, so one bad animation does not keep the others
        // from being set up.
        if (!n.anim->Initialize(&error)) Fault(std::string(n.name) + ": " + error);
    }
    // Gives each face an active animation from the start, so the three active pointers are set
    // before any event arrives.
    PlayGrumboldIdle();
    PlayPrankoIdle();
    PlayMotherIdle();
}

void HUD::ScaleRectangles() {
    AngryMeterFullUVRect = {0, 0, 1, 1};
    const float w = DefaultScreenWidth, h = DefaultScreenHeight;
    // Changes the rectangle in place, so this method must run only once for each set of authored
    // values.
    auto scale = [w, h](engine::Rect& r) { Helpers::AdjustRectangleRelatizeSize(r, w, h); };
    for (engine::Rect* r :
         {&AngryMeterEmptyRect, &AngryMeterFullRect, &MainBackgroundRect, &GrumboldOnlyBackgroundRect,
          &AlternateBackgroundRect, &GrumboldAndMotherBackgroundRect, &PrankoMobileBackgroundRect, &PrankoFaceRect,
          &GrumboldFaceRect, &GrumboldThinkBubbleRect, &GrumboldThinkBubbleIconRect, &MotherFaceRect,
          &MotherThinkBubbleRect, &MotherThinkBubbleIconRect, &TrickDoneAdjustRect, &StatueRect, &AngryCountRect,
          &WhistleRect, &PrankoLivesRect, &TimeRect, &TimeShadowRect, &TimeBackgroundRect, &PowerRect, &CompleteRect,
          &InventoryNextRect, &InventoryPreviousRect, &NewScoreRect, &OriginalScoreRect, &TrickRatioRect,
          &ViewerRatingRect, &RestartButtonRect, &OkButtonRect, &OkMessageRect, &RestartMessageRect,
          &RatingRatioRect, &TooltipRect, &TooltipMotherRect, &TextBubbleRect, &LongTextBubbleRect, &SneakRect,
          &InfoRect})
        scale(*r);
    // Here only because LayoutTricks has already filled the list.
    for (engine::Rect& r : TricksRects) scale(r);
    for (engine::Rect& r : InventoryRects) scale(r);
    Helpers::AdjustRectangle(TrickCameraBackgroundRect);
    // Taken after scaling, so the remembered height and top are in the same units as the
    // rectangles on screen.
    AngryMeterOriginalHeight = AngryMeterFullRect.height;
    AngryMeterOriginalTop = AngryMeterFullRect.y;
}

void HUD::LoadFaces() {
    // A list whose name file is not set keeps the pictures it already has.
    if (PrankoFileNames) PrankoFace = LoadPictures(PrankoFileNames, "Textures/GUI/ingame2/pranko_mb/");
    if (GrumboldFileNames) GrumboldFaces = LoadPictures(GrumboldFileNames, "Textures/GUI/ingame2/neighbor/");
    if (MotherFileNames) MotherFaces = LoadPictures(MotherFileNames, "Textures/GUI/ingame2/mother/");
    if (WhistleFileNames) Whistle = LoadPictures(WhistleFileNames, "Textures/GUI/main/");
    WhistleRects.clear();
    // One rectangle per picture, at the same index. Its size is the mean of the authored and the
    // picture's own: 100 and 60 give 80. A missing picture counts as 0, which halves the authored
    // size but keeps the index.
    for (const engine::TexturePtr& t : Whistle) {
        const float tw = t ? static_cast<float>(t->width()) : 0, th = t ? static_cast<float>(t->height()) : 0;
        WhistleRects.push_back({WhistleRect.x, WhistleRect.y, (WhistleRect.width + tw) * 0.5f,
                                (WhistleRect.height + th) * 0.5f});
    }
}

void HUD::ShowGoalOnce() {
    if (GoalShown || !Pranko || !Pranko->FinishedEntrance) return;
    // Set before the checks below, so the decision falls once, on the first frame after the
    // entrance, even when nothing is shown.
    GoalShown = true;
    const int level = Level::RunningLevelRecordIndex();
    // A negative index means the running level has no record, and so no text to look up.
    if (level < 0 || GameIsEnding()) return;
    // A lesson's own message box says what to do, where the goal would cover it.
    if (const GameInfo* referee = Referee(); referee && referee->IsTutorial) return;
    // The key is built from the index, so level 3 looks for "L3D". A level without such a text
    // shows nothing.
    const std::string goal = LocalizationManager::GetString("L" + std::to_string(level) + "D");
    if (goal.empty()) return;
    ShowItemTooltip(goal, Pranko->position() + engine::Vector3{0, kGoalHeight, 0}, true);
    // Must follow ShowItemTooltip, which clears this flag for each text it shows.
    GoalShowing = true;
}

void HUD::Update() {
    // Comes before the early return below, so the goal appears without a touch.
    ShowGoalOnce();
    if (engine::Input::touchCount() == 0) return;
    const engine::TouchPhase p = engine::Input::GetTouch(0).phase;
    // Each press is timed from its own start: taps the HUD took never add up
    // to a long press on the house.
    if (p == engine::TouchPhase::Began) TimeSinceLastFingerPressed = 0;
    if (p == engine::TouchPhase::Began || p == engine::TouchPhase::Moved || p == engine::TouchPhase::Stationary) {
        HasFingerPressed = true;
        // The first frame counts too: a press is reset to 0 and at once gains that frame's time.
        // The end of a touch changes nothing, so the length of the last press can still be read
        // after release.
        TimeSinceLastFingerPressed += engine::Time::deltaTime;
    }
}

// ---- faces --------------------------------------------------------------

void HUD::PlayFace(HUDAnimation*& active, HUDAnimation& anim, void (HUD::*idle)()) {
    // `active` is a reference to the face's pointer, so one helper serves all three faces. The
    // callback given to Restart brings back the idle animation of the same face.
    active = &anim;
    anim.Restart([this, idle] { (this->*idle)(); });
}

void HUD::PlayPrankoIdle() {
    // Set directly and not through PlayFace, because idle has no other animation to return to.
    PrankoActiveAnim = &PrankoIdleAnim;
    PrankoIdleAnim.Restart();
}
void HUD::PlayGrumboldIdle() {
    GrumboldActiveAnim = &GrumboldIdleAnim;
    GrumboldIdleAnim.Restart();
}
void HUD::PlayMotherIdle() {
    MotherActiveAnim = &MotherIdleAnim;
    MotherIdleAnim.Restart();
}
void HUD::PlayPrankoLaugh() { PlayFace(PrankoActiveAnim, PrankoLaughAnim, &HUD::PlayPrankoIdle); }
void HUD::PlayGrumboldAngry(GrumboldAngerLevel level) {
    // Any level other than 2 and 3 gets the mildest animation.
    HUDAnimation& anim = level == GrumboldAngerLevel::Level3   ? GrumboldAngry3Anim
                         : level == GrumboldAngerLevel::Level2 ? GrumboldAngry2Anim
                                                               : GrumboldAngry1Anim;
    PlayFace(GrumboldActiveAnim, anim, &HUD::PlayGrumboldIdle);
}
void HUD::PlayGrumboldSleep() { PlayFace(GrumboldActiveAnim, GrumboldSleepAnim, &HUD::PlayGrumboldIdle); }
void HUD::PlayGrumboldBlind() { PlayFace(GrumboldActiveAnim, GrumboldBlindAnim, &HUD::PlayGrumboldIdle); }
void HUD::PlayMotherBlind() { PlayFace(MotherActiveAnim, MotherBlindAnim, &HUD::PlayMotherIdle); }
void HUD::PlayMotherAngry() { PlayFace(MotherActiveAnim, MotherAngryAnim, &HUD::PlayMotherIdle); }
void HUD::PlayMotherSleep() { PlayFace(MotherActiveAnim, MotherSleepAnim, &HUD::PlayMotherIdle); }

void HUD::ListenTo(RefereeEvents& events) {
    // The count that comes with the event is not needed; each counted trick gets the same mark and
    // laugh.
    events.TrickCounted.Subscribe(*this, [this](int) {
        PlayTrickDone();
        PlayPrankoLaugh();
    });
    events.EpisodeWinnable.Subscribe(*this, [this] { PlayCompleteEpisodeEnabled(); });
    // A freak-out and a compound trick: the statue and the whistle.
    auto statue = [this] {
        PlayStatueAchieved();
        PlayWhistle();
    };
    events.FreakOut.Subscribe(*this, statue);
    events.CompoundTrickCounted.Subscribe(*this, statue);
}

void HUD::PlayWhistle() {
    // The sound is optional; the animation plays without it.
    if (WhistlingSound) AnimationHelpers::PlaySound(WhistlingSound, position(), 1, 0);
    WhistleAnim.Restart();
}

// ---- tooltip and descriptions ---------------------------------------------

void HUD::SetTooltip(TooltipState state, const std::string& arg0, const std::string& arg1) {
    // A pinned tooltip keeps its text and state, and whatever the pointer finds meanwhile is
    // ignored.
    if (ColoredTooltip) return;
    CurrentTooltipState = state;
    const zdr::Pranko* p = Pranko.get();
    // Stands in for Pranko's words when there is no Pranko. It is a named local because `use` may
    // refer to it for the rest of the method.
    const std::string none;
    const std::string& use = p ? p->UseString : none;
    switch (state) {
        case TooltipState::Examine:
        case TooltipState::Open:
        case TooltipState::Hide: Tooltip = arg0 + arg1; break;
        case TooltipState::LookAt: Tooltip = (p ? p->LookAtString : none) + arg0; break;
        case TooltipState::Use: Tooltip = use + arg0; break;
        // The four parts are joined as they are, so the spaces between them must come from the
        // strings themselves.
        case TooltipState::UseWith: Tooltip = use + arg0 + (p ? p->WithString : none) + arg1; break;
        // Walking shows no text, which is why the two methods below refuse to pin this state.
        case TooltipState::GoTo: Tooltip.clear(); break;
        case TooltipState::End: Tooltip = (p ? p->EndString : none) + arg0; break;
    }
}

// Pins the current tooltip; SetTooltip then returns early until UpdateTooltip or other code clears
// the flag.
void HUD::MakePermanentTooltip() {
    if (CurrentTooltipState != TooltipState::GoTo) ColoredTooltip = true;
}

void HUD::UpdateTooltip() {
    // Unpinned before the cursor looks again, because SetTooltip would otherwise drop the new
    // text. Whatever state results is then pinned, unless it is GoTo.
    ColoredTooltip = false;
    if (MouseCursor* cursor = Cursor()) cursor->UpdateHover(true);
    if (CurrentTooltipState != TooltipState::GoTo) ColoredTooltip = true;
}

void HUD::ShowItemTooltip(const std::string& tooltip, const engine::Vector3& position, bool useLongBubble) {
    // Any new text takes the bubble over from the level's goal; ShowGoalOnce sets the flag again
    // after its own call.
    GoalShowing = false;
    DescriptionString = tooltip;
    DescriptionPosition = position;
    UseLongDescriptionBubble = useLongBubble;
    ShowDescription = true;
}

// ---- inventory bar --------------------------------------------------------

int HUD::InventoryCount() const {
    // Without Pranko or his inventory the bar counts as empty, so callers need no check of their
    // own.
    const InventoryManager* inv = Pranko ? Pranko->InvManager.get() : nullptr;
    return inv ? static_cast<int>(inv->InventoryItems.size()) : 0;
}

std::shared_ptr<Inventory> HUD::InventoryAt(int index) const {
    const InventoryManager* inv = Pranko ? Pranko->InvManager.get() : nullptr;
    // An index outside the list gives null, so a place past the last item can be asked for.
    if (!inv || index < 0 || index >= static_cast<int>(inv->InventoryItems.size())) return nullptr;
    return inv->InventoryItems[static_cast<std::size_t>(index)];
}

std::shared_ptr<Inventory> HUD::Selected() const {
    const InventoryManager* inv = Pranko ? Pranko->InvManager.get() : nullptr;
    return inv ? inv->CurrentInventory() : nullptr;
}

void HUD::Select(std::shared_ptr<Inventory> inventory) {
    // Without an inventory manager the choice is dropped.
    if (InventoryManager* inv = Pranko ? Pranko->InvManager.get() : nullptr) inv->SetCurrentInventory(std::move(inventory));
}

void HUD::OnInventoryAdded() {
    const int count = InventoryCount();
    // Scrolls to the end so that the newest item shows: with room for 5 and 7 carried, the bar
    // begins at 2 and shows items 2 to 6.
    if (count > MaxInventoryItemsDisplayed) DisplayedItemsBegin = count - MaxInventoryItemsDisplayed;
    DisplayedItemsBegin = std::max(0, DisplayedItemsBegin);
}

// Names no item, so the count is taken from the list as it stands.
void HUD::OnInventoryRemoved() { OnInventoryRemoved(nullptr); }

void HUD::OnInventoryRemoved(const Inventory* going) {
    int count = InventoryCount();
    // The manager tells before the object leaves its list.
    for (int i = 0; going && i < count; ++i)
        if (InventoryAt(i).get() == going) {
            // The item still listed is left out of the count, and an item that has already gone is
            // not found and changes nothing.
            --count;
            break;
        }
    // Pulls the bar back so that no place at its end stays empty: beginning at 2 with room for 5,
    // going from 7 items to 6 moves it to 1. With fewer items than places the difference is
    // negative and the bar begins at 0.
    DisplayedItemsBegin = std::max(0, std::min(DisplayedItemsBegin, count - MaxInventoryItemsDisplayed));
}

// Guards the lower end only; the upper end is set when items come and go.
void HUD::CheckDisplayedItemsBegin() { DisplayedItemsBegin = std::max(0, DisplayedItemsBegin); }

}  // namespace zdr
