/*
 * Builds a playable sprite-sheet animation from its configured fields and steps its playback
 * cursor. A load call that finds no sheet in place fetches it at once or through the level's task
 * queue, then runs Initialize, which reads the pattern file before the sound clips because that
 * file can replace the sound list. Playback starts with SetStartFrame and goes on through
 * AdvanceFrame and ReachedEndFrame. Queued loads and releases reach the instance through the
 * shared life_ handle, and sheetRequests_ tells a queued release whether a load has been asked for
 * since.
 */
#include "game/animation/AnimationInstance.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/resources/Resources.h"
#include "game/animation/AnimationControllerBase.h"
#include "game/animation/StateName.h"
#include "game/animation/TaskScheduler.h"

namespace zdr {
namespace {

std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    auto b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Reads a pattern file line by line; every failure throws with the line named.
class PatternReader {
public:
    PatternReader(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

    bool exhausted() const { return pos_ >= text_.size(); }

    std::string_view Next() {
        if (exhausted()) throw std::runtime_error(file_ + ": the text ends at line " + std::to_string(line_ + 1) +
                                                  " where a line is required");
        auto nl = text_.find('\n', pos_);
        std::string_view l = text_.substr(pos_, nl == std::string_view::npos ? std::string_view::npos : nl - pos_);
        // A last line without a newline puts pos_ past the end and a final newline puts it at the
        // end. Both count as exhausted, so "a\n" gives one line and no empty second one.
        pos_ = nl == std::string_view::npos ? text_.size() + 1 : nl + 1;
        ++line_;
        return Trim(l);
    }

    int Int(std::string_view s) const {
        // from_chars takes no leading plus sign, so one is dropped here. The end test then refuses
        // leftovers: "12" gives 12, while "12a", an empty string and a number too big for int
        // throw.
        std::string_view digits = !s.empty() && s.front() == '+' ? s.substr(1) : s;
        int v = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
            throw std::runtime_error(Where() + "\"" + std::string(s) + "\" is not an integer");
        return v;
    }

    int Count(std::string_view s, const char* what) const {
        int n = Int(s);
        if (n < 0 || n > AnimationInstance<AnimationState>::MaxPatternFileCount)
            throw std::runtime_error(Where() + what + " count " + std::to_string(n) + " is out of range");
        return n;
    }

    std::string Where() const { return file_ + " line " + std::to_string(line_) + ": "; }

private:
    std::string_view text_;
    std::string file_;
    std::size_t pos_ = 0;
    int line_ = 0;
};

}  // namespace

template <class T>
AnimationInstance<T>::AnimationInstance() : life_(std::make_shared<Life>(Life{this})) {}

// The copy gets a Life of its own, so tasks queued for o keep acting on o. The pattern and sound
// caches start unset, which makes the copy's first Initialize read them again.
template <class T>
AnimationInstance<T>::AnimationInstance(const AnimationInstance& o)
    : Fields(o), contentErrorReported(o.contentErrorReported), life_(std::make_shared<Life>(Life{this})),
      sheetRequests_(o.sheetRequests_) {}

// Takes over o's Life and points it at the new address, so tasks queued before the move still find
// the animation. o is left without a Life; LoadTextureAsync and UnloadTexture make a new one when
// they need it.
template <class T>
AnimationInstance<T>::AnimationInstance(AnimationInstance&& o) noexcept
    : Fields(std::move(o)), contentErrorReported(o.contentErrorReported), life_(std::move(o.life_)),
      sheetRequests_(o.sheetRequests_) {
    if (life_) life_->self = this;
}

template <class T>
AnimationInstance<T>& AnimationInstance<T>::operator=(const AnimationInstance& o) {
    if (this != &o) {
        Fields::operator=(o);
        contentErrorReported = o.contentErrorReported;
        ++sheetRequests_;  // whatever was queued for the old sheet stands down
    }
    return *this;
}

template <class T>
AnimationInstance<T>& AnimationInstance<T>::operator=(AnimationInstance&& o) noexcept {
    if (this != &o) {
        if (life_) life_->self = nullptr;
        Fields::operator=(std::move(o));
        contentErrorReported = o.contentErrorReported;
        sheetRequests_ = o.sheetRequests_;
        life_ = std::move(o.life_);
        if (life_) life_->self = this;
    }
    return *this;
}

template <class T>
AnimationInstance<T>::~AnimationInstance() {
    if (life_) life_->self = nullptr;
}

template <class T>
void AnimationInstance<T>::Initialize(AnimationControllerBase<T>& controller) {
    // A pawn uses the same animations again and again: the pattern and the
    // clips are read once per pattern file and sound folder, not per use.
    if (!patternReady_ || patternSetUpFrom_ != PatternFile) {
        SetupPattern();
        patternSetUpFrom_ = PatternFile;
        patternReady_ = true;
        // SetupPattern can refill Sounds with entries that have no clip, so the clips must be
        // loaded again even from the same folder.
        soundsReady_ = false;
        contentErrorReported = false;  // the pattern may have changed
    }
    const std::string& folder = controller.UseZDR2Sounds ? SoundPath2 : SoundPath;
    if (!soundsReady_ || soundsLoadedFrom_ != folder) {
        LoadSoundClips(controller);
        soundsLoadedFrom_ = folder;
        soundsReady_ = true;
    }
    SetDimensions();
}

// Reads a caption, a count and that many cell numbers, then a caption, a count and that many sound
// lines. Without a file the configured Pattern and Sounds stay. A bad line is logged and ends the
// reading, but what was read before it stays. Initialize still marks the pattern as read, so the
// same file is not parsed again at the next use.
template <class T>
void AnimationInstance<T>::SetupPattern() {
    if (!PatternFile) return;
    PatternReader in(PatternFile->text(), PatternFile->path());
    try {
        in.Next();  // caption
        int n = in.Count(in.Next(), "pattern");
        Pattern.assign(static_cast<std::size_t>(n), 0);
        in.Next();  // caption
        for (int i = 0; i < n && !in.exhausted(); ++i) {
            std::string_view l = in.Next();
            // A blank line ends the list early and the rest keeps cell 0: with a count of 5 and
            // three numbers, entries 3 and 4 are 0.
            if (l.empty()) break;
            Pattern[static_cast<std::size_t>(i)] = in.Int(l);
        }
        std::string_view caption;
        do caption = in.Next();
        while (caption.empty());
        int m = in.Count(in.Next(), "sound");
        Sounds.assign(static_cast<std::size_t>(m), AnimationSound{});
        int filled = 0;
        while (filled < m && !in.exhausted()) {
            std::string_view l = in.Next();
            if (l.empty()) continue;
            auto comma = l.find(',');
            if (comma == std::string_view::npos)
                throw std::runtime_error(in.Where() + "the sound line \"" + std::string(l) + "\" has no comma");
            // For "12, step.wav, x" the frame is 12 and the file is step.wav; anything after a
            // second comma is ignored.
            std::string_view rest = l.substr(comma + 1);
            std::string_view file = rest.substr(0, rest.find(','));
            Sounds[static_cast<std::size_t>(filled)] =
                AnimationSound(in.Int(Trim(l.substr(0, comma))), std::string(Trim(file)));
            ++filled;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(TextureFileName, " :: ", e.what());
    }
}

template <class T>
void AnimationInstance<T>::LoadSheetNow(const std::string& path) {
    if (keptSheet_ && keptSheet_->path() == path) {
        SheetTexture = keptSheet_;
        return;
    }
    SheetTexture = engine::Resources::Load<engine::Texture>(path);
}

template <class T>
void AnimationInstance<T>::ReleaseSheetNow() {
    // The test keeps a second release, with no sheet on, from replacing the kept sheet with
    // nothing.
    if (SheetTexture) keptSheet_ = std::move(SheetTexture);
    SheetTexture.reset();
}

template <class T>
bool AnimationInstance<T>::TakeKeptSheet(const std::string& basePath) {
    if (!keptSheet_) return false;
    const std::string& kept = keptSheet_->path();
    if (kept.size() != basePath.size() + TextureFileName.size() || kept.compare(0, basePath.size(), basePath) != 0 ||
        kept.compare(basePath.size(), std::string::npos, TextureFileName) != 0)
        return false;
    SheetTexture = keptSheet_;
    return true;
}

template <class T>
void AnimationInstance<T>::LoadTexture(const std::string& basePath, AnimationControllerBase<T>& controller) {
    // Counted before the early return: even when the sheet is still on, the request must cancel a
    // release that waits or is queued.
    ++sheetRequests_;
    if (SheetTexture) return;
    if (!TakeKeptSheet(basePath)) LoadSheetNow(basePath + TextureFileName);
    if (!SheetTexture)
        engine::Log::Warning(controller.name(), " could not load ", basePath, TextureFileName, " for ",
                             StateName(Name));
    Initialize(controller);
}

template <class T>
void AnimationInstance<T>::LoadTextureAsync(const std::string& basePath, AnimationControllerBase<T>& controller) {
    ++sheetRequests_;
    if (SheetTexture) return;
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (!scheduler && TakeKeptSheet(basePath)) {
        Initialize(controller);
        return;
    }
    std::string path = basePath + TextureFileName;
    if (scheduler) {
        if (!life_) life_ = std::make_shared<Life>(Life{this});
        scheduler->ScheduleTask([life = std::weak_ptr<Life>(life_), path] {
            auto l = life.lock();
            // By the time the task runs, the instance may be gone or another load may have put a
            // sheet on; either ends it here.
            if (!l || !l->self || l->self->SheetTexture) return;
            l->self->LoadSheetNow(path);
        });
    } else {
        // No level queue in this scene: load now rather than never.
        LoadSheetNow(path);
    }
    Initialize(controller);
}

// Releases through the queue when there is one. Each task remembers the load count of its request:
// asked at 3, it stands down if a load has made it 4.
template <class T>
void AnimationInstance<T>::UnloadTexture(const AnimationControllerBase<T>* shownBy) {
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (!scheduler) {
        if (shownBy && shownBy->CurrentAnimation == this)
            releaseWaiting_ = sheetRequests_;
        else
            ReleaseSheetNow();
        return;
    }
    if (!life_) life_ = std::make_shared<Life>(Life{this});
    // The controller owns its animations: while the instance lives, so does it.
    scheduler->ScheduleTask([life = std::weak_ptr<Life>(life_), request = sheetRequests_, shownBy] {
        auto l = life.lock();
        if (!l || !l->self || l->self->sheetRequests_ != request) return;
        // Still on show: ask again on a later frame.
        if (shownBy && shownBy->CurrentAnimation == l->self) return l->self->UnloadTexture(shownBy);
        l->self->ReleaseSheetNow();
    });
}

// A missing clip is logged and the others still load. Initialize marks the sounds as ready either
// way, so the file is not looked for again until the folder or the pattern file changes.
template <class T>
void AnimationInstance<T>::LoadSoundClips(AnimationControllerBase<T>& controller) {
    const std::string& folder = controller.UseZDR2Sounds ? SoundPath2 : SoundPath;
    for (AnimationSound& s : Sounds) {
        if (s.FileName.empty()) continue;  // left empty by a broken pattern file
        if (!s.LoadClip(folder))
            engine::Log::Warning("null sound for animation : ", StateName(Name), " sound filename: ", s.FileName,
                                 " actor name ", controller.name());
    }
}

// Scales from a reference screen 600 high and keeps the proportions: an original 200 wide and 300
// high on a screen 1200 high becomes 400 by 600. An original height of 0 gives width 0 instead of
// a division by zero.
template <class T>
void AnimationInstance<T>::SetDimensions() {
    Height = OriginalHeight * static_cast<float>(engine::Screen::height) / 600.0f;
    Width = OriginalHeight != 0 ? Height * OriginalWidth / OriginalHeight : 0;
}

template <class T>
void AnimationInstance<T>::SetStartFrame() {
    if (UsePattern) {
        CurrentFrameIndex = 0;
        UpdateCurrentFrame();
    } else {
        CurrentFrame = StartFrame;
    }
}

template <class T>
void AnimationInstance<T>::AdvanceFrame() {
    if (UsePattern) {
        ++CurrentFrameIndex;
        UpdateCurrentFrame();
    } else {
        ++CurrentFrame;
    }
}

template <class T>
bool AnimationInstance<T>::ReachedEndFrame() const {
    // EndFrame itself is still shown, so a plain range ends one step after it; a pattern of 3
    // entries ends at index 3, after entries 0 to 2.
    return UsePattern ? CurrentFrameIndex >= static_cast<int>(Pattern.size()) : CurrentFrame > EndFrame;
}

template <class T>
void AnimationInstance<T>::UpdateCurrentFrame() {
    // An empty pattern shows the first cell for its one step.
    if (Pattern.empty()) CurrentFrame = 0;
    if (CurrentFrameIndex >= 0 && CurrentFrameIndex < static_cast<int>(Pattern.size()))
        CurrentFrame = Pattern[static_cast<std::size_t>(CurrentFrameIndex)];
}

template <class T>
std::string AnimationInstance<T>::ContentError() const {
    if (SheetColumns < 1 || SheetRows < 1)
        return "SheetColumns " + std::to_string(SheetColumns) + ", SheetRows " + std::to_string(SheetRows) +
               ": the grid needs at least one column and one row";
    // Written as a negation so that NaN is refused too.
    if (!(FrameRate > 0)) return "FrameRate " + std::to_string(FrameRate) + ": it must be above 0";
    // Multiplied as long long because the product of two large int values could overflow. A sheet
    // of 4 columns and 3 rows has 12 cells, so 0 to 11 are accepted.
    const long long cells = static_cast<long long>(SheetColumns) * SheetRows;
    auto outside = [&](long long c) { return c < 0 || c >= cells; };
    // Worked out only for a problem: this runs on every animation change.
    auto range = [cells] { return " outside the sheet's cells 0.." + std::to_string(cells - 1); };
    if (UsePattern) {
        for (std::size_t i = 0; i < Pattern.size(); ++i)
            if (outside(Pattern[i])) return "Pattern[" + std::to_string(i) + "] " + std::to_string(Pattern[i]) + range();
    } else {
        if (outside(StartFrame)) return "StartFrame " + std::to_string(StartFrame) + range();
        if (outside(EndFrame)) return "EndFrame " + std::to_string(EndFrame) + range();
    }
    return {};
}

template <class T>
void AnimationInstance<T>::Reflect(engine::Reflector& r) {
    r.Field("Name", Name);
    r.Field("Type", Type);
    r.Field("FrameRate", FrameRate);
    r.Field("StartFrame", StartFrame);
    r.Field("EndFrame", EndFrame);
    r.Field("SheetColumns", SheetColumns);
    r.Field("SheetRows", SheetRows);
    r.Field("TextureFileName", TextureFileName);
    r.Field("Sounds", Sounds);
    r.Field("UsePattern", UsePattern);
    r.Field("Pattern", Pattern);
    r.Field("PatternFile", PatternFile);
    r.Field("DeltaLocation", DeltaLocation);
    r.Field("HoldOnLastFrame", HoldOnLastFrame);
    r.Field("Blocking", Blocking);
    r.Field("HideOwnerOnAnimationEnd", HideOwnerOnAnimationEnd);
    r.Field("ShowChildRenderersOnEnd", ShowChildRenderersOnEnd);
    r.Field("InfiniteLoop", InfiniteLoop);
    r.Field("OverridesTransformation", OverridesTransformation);
    r.Field("OriginalWidth", OriginalWidth);
    r.Field("OriginalHeight", OriginalHeight);
    r.Field("SoundPath", SoundPath);
    r.Field("SoundPath2", SoundPath2);
}

// The member bodies live in this source file and the header declares both instantiations extern,
// so another state type needs its own line in both places.
template class AnimationInstance<AnimationState>;
template class AnimationInstance<ItemAnimationState>;

}  // namespace zdr
