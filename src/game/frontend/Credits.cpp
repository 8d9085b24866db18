/*
 * Builds a scrolling roll from two XML texts and closes its window when the roll is over. The
 * first OnEnable loads everything; later ones only put back the heights that scrolling has
 * changed. Update counts down the opening pause and the closing delay, while OnGUI moves and draws
 * the entries and starts the closing delay once the last one has passed the top.
 */
#include "game/frontend/Credits.h"

#include "common/Helpers.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/resources/Resources.h"
#include "game/frontend/ControlWindow.h"
#include "game/frontend/CreditsDocument.h"

namespace zdr {
namespace {

float W() { return static_cast<float>(engine::Screen::width); }
float H() { return static_cast<float>(engine::Screen::height); }

}  // namespace

// The screen height at construction is the top padding of text entries, which makes them start low
// on the screen and scroll in.
Credits::Credits() : Padding(engine::Screen::height) {}

float Credits::CalculateFontSize(float adjust) {
    // At 1024 x 768 both factors are 1 and the size is (1 + 1) * 10 = 20; at 2048 x 1536 it is 40.
    // FontSize keeps the size before adjust is taken off.
    FinalWidth = DefaultWidth > 0 ? W() / DefaultWidth : 0;
    FinalHeight = DefaultHeight > 0 ? H() / DefaultHeight : 0;
    FontSize = (FinalHeight + FinalWidth) * 10;
    return FontSize - adjust;
}

// The pointer leads into Styles, so it holds only until that vector changes. Null means that no
// style has this name.
const engine::GuiStyle* Credits::GetStyle(const std::string& styleName) const {
    for (const CreditsStyle& s : Styles)
        if (s.name == styleName) return &s.style;
    return nullptr;
}

bool Credits::LoadNames(std::string_view xml, const std::string& file) {
    return CreditsDocument::ReadNames(xml, file, Names);
}

bool Credits::LoadEntries(std::string_view xml, const std::string& file) {
    std::vector<CreditsDocument::Line> lines;
    if (!CreditsDocument::ReadLines(xml, file, lines)) return false;

    Entries.clear();
    EntriesOriginalY.clear();
    LastY = 0;
    for (const CreditsDocument::Line& line : lines) {
        // Set before the style check, so entries that are left out still count.
        LinesCont = line.elementsAfter;
        const bool image = line.kind == "image";
        const engine::GuiStyle* named = GetStyle(line.format);
        if (!named) {
            engine::Log::Error(file, ": credits: <", line.kind, "> at byte ", line.offset, " names the style \"",
                               line.format, "\", which Credits.Styles does not hold; left out");
            continue;
        }
        Entry entry;
        // A copy, because the margins, padding and font size changed below must not reach the
        // shared style.
        entry.Style = *named;
        engine::GuiStyle& style = entry.Style;
        // Margins are written for a screen 600 high: a top margin of 10 moves LastY by 20 on a
        // screen of 1200.
        LastY += H() / 600 * static_cast<float>(style.margin.top);
        if (image) {
            style.padding.top = 0;
        } else {
            style.padding.top = Padding;
            style.margin.bottom = 50;
        }
        // With Padding 600 the text is drawn 480 below the top of its rectangle.
        if (style.padding.top > 0) style.padding.top = static_cast<int>(static_cast<float>(style.padding.top) * 0.8f);
        const float left = BaseX + static_cast<float>(style.margin.left) * W() / 800;
        if (image) {
            LastYLogo = 0.25f * H();
            entry.Type = EntryType::Image;
            entry.Texture = engine::Resources::LoadTexture(GetTextureFilename(line.value));
            const float tw = entry.Texture ? static_cast<float>(entry.Texture->width()) : 0;
            const float th = entry.Texture ? static_cast<float>(entry.Texture->height()) : 0;
            // Images ignore LastY and sit at a quarter of the screen height. Sizes are scaled from
            // 800 x 600, so a 200 x 100 picture covers 400 x 200 at 1600 x 1200; without a texture
            // the size is zero.
            entry.Rect = {left, 0.25f * H(), W() / 800 * tw, th * H() / 600};
        } else {
            // Applies to the text with exactly one element after it. On a screen 600 high the
            // default of 420 sets what follows that much lower, instead of the usual 50.
            if (LinesCont == 1) style.margin.bottom = static_cast<int>(LastLineSpace);
            style.fontSize = static_cast<int>(CalculateFontSize(0));
            const std::string& key = line.value;
            auto it = Names.find(key);
            if (it == Names.end())
                engine::Log::Warning(file, ": credits: the text key \"", key, "\" is not in the names file");
            entry.Type = EntryType::Text;
            // An unknown key still makes an entry, with empty text, so the spacing of the roll is
            // unchanged.
            entry.Text = it == Names.end() ? std::string() : it->second;
            entry.Rect = {left, LastY, W() / 800 * 200, H() / 600 * 50};
        }
        // Drawn through the offset rather than the padding, so the text is not squeezed into its short rectangle.
        entry.TextOffset = static_cast<float>(style.padding.top);
        style.padding.top = 0;
        // Added together with the entry, since RestoreEntriesY pairs the two lists by index.
        EntriesOriginalY.push_back(entry.Rect.y);
        LastY += H() / 600 * static_cast<float>(style.margin.bottom);
        Entries.push_back(std::move(entry));
    }
    LinesCont = 0;  // every element counted down
    return true;
}

void Credits::LoadData() {
    BaseX = 0.3f * W();
    // ReadNames adds to the map and keeps the first text of a key, so old names would win if they
    // stayed.
    Names.clear();
    Entries.clear();
    EntriesOriginalY.clear();
    bool ok = true;
    if (!NamesFile || !EntriesFile) {
        engine::Log::Error(gameObject().path(), ": Credits: ", !NamesFile ? "NamesFile" : "EntriesFile",
                           " is missing; the roll stays empty");
        ok = false;
    }
    // The && chain keeps a missing file from being read, and skips the entries when the names have
    // failed, as their texts are looked up in Names.
    ok = ok && LoadNames(NamesFile->text(), NamesFile->path());
    ok = ok && LoadEntries(EntriesFile->text(), EntriesFile->path());
    if (!ok) Entries.clear();
    EntriesOriginalY.resize(Entries.size());
    // Set after a failure too, so a bad file is not read again at each opening; the empty roll
    // then closes through Update.
    DataLoaded = true;
}

void Credits::RestoreEntriesY() {
    for (std::size_t i = 0; i < Entries.size() && i < EntriesOriginalY.size(); ++i) Entries[i].Rect.y = EntriesOriginalY[i];
}

void Credits::OnEnable() {
    StartMoving = false;
    StartExiting = false;
    ExitTimer = 0;
    PauseTimer = PauseTimerInterval;
    if (!DataLoaded) {
        // Done only before the first load: the rectangles are converted in place, and a second
        // pass would scale them again.
        Helpers::AdjustRectangle(MiddleRect);
        Helpers::AdjustRectangle(TopRect);
        Helpers::AdjustRectangle(BottomRect);
        LoadData();
    } else {
        RestoreEntriesY();
    }
}

void Credits::Update() {
    const float dt = engine::Time::deltaTime;
    if (!StartMoving) {
        PauseTimer -= dt;
        if (PauseTimer <= 0) StartMoving = true;
    }
    // An empty roll closes like a finished one.
    if (StartMoving && Entries.empty() && !StartExiting) {
        StartExiting = true;
        // An empty roll thus stays for the 1.5 second pause plus the 1.5 second delay, about 3
        // seconds.
        ExitTimer = ExitTimerInterval;
    }
    if (!StartExiting) return;
    ExitTimer -= dt;
    if (ExitTimer > 0) return;
    StartExiting = false;
    ExitTimer = 0;
    // The window is looked for on this object first, then below it, then above it.
    ControlWindow* window = GetComponent<ControlWindow>();
    if (!window) window = GetComponentInChildren<ControlWindow>();
    if (!window) window = GetComponentInParent<ControlWindow>();
    if (window) window->ForceClose();
}

void Credits::OnGUI() {
    // One frame can bring several GUI events; moving the entries on Repaint alone keeps the speed
    // independent of their number.
    if (engine::GuiEvent::current().type != engine::EventType::Repaint) return;
    using engine::Gui;
    if (DataLoaded) {
        Gui::DrawTexture(MiddleRect, MiddlePart);
        const float dt = engine::Time::deltaTime;
        for (Entry& e : Entries) {
            // The speed is negative for an upward roll: -100 at a frame time of 0.02 moves an
            // entry up by 2 pixels.
            if (StartMoving) e.Rect.y += SpeedFactor * dt;
            if (e.Type == EntryType::Text) {
                engine::Rect r = e.Rect;
                r.y += e.TextOffset;
                Helpers::DrawLabel(r, e.Text, e.Style);
            } else {
                Gui::DrawTexture(e.Rect, e.Texture);
            }
        }
        // The StartExiting test keeps the delay from being set anew on each frame after the last
        // entry has passed.
        if (!Entries.empty() && Entries.back().Rect.y < 0 && !StartExiting) {
            StartExiting = true;
            ExitTimer = ExitTimerInterval;
        }
    }
    // Drawn after the entries, so the frame covers them where they run under its top and bottom.
    Gui::DrawTexture(TopRect, TopPart);
    Gui::DrawTexture(BottomRect, BottomPart);
}

void Credits::Reflect(engine::Reflector& r) {
    r.Field("NamesFile", NamesFile);
    r.Field("EntriesFile", EntriesFile);
    r.Field("SpeedFactor", SpeedFactor);
    r.Field("MiddlePart", MiddlePart);
    r.Field("MiddleRect", MiddleRect);
    r.Field("TopPart", TopPart);
    r.Field("TopRect", TopRect);
    r.Field("BottomPart", BottomPart);
    r.Field("BottomRect", BottomRect);
    r.Field("Styles", Styles);
    r.Field("LastLineSpace", LastLineSpace);
}

}  // namespace zdr
