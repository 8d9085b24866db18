/*
 * Checks that what a ReplayRecorder writes is read back by a ReplayPlayer as the same input in the
 * same frames. Small tests send one entry through ReplayRecorder::Format and ReplayPlayer::Parse;
 * the large one records forty frames to a file and plays them again. Both sides use a clock summed
 * frame by frame, because times have to match the way a running game adds them up. The rest covers
 * quoting a word for a shell and recordings whose file can't be written, where the recorder must
 * report failure.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/StickPointer.h"
#include "engine/core/Log.h"
#include "../support/ScratchFolder.h"

using app::ReplayEntry;
using app::ReplayPlayer;
using app::ReplayRecorder;

namespace {

// What a replay reads back from one recorded entry.
ReplayEntry ReadBack(const ReplayEntry& e) {
    // Format and Parse are checked together, so a failure here can come from either. The text is
    // added to the messages to show which one it was.
    ReplayPlayer p;
    std::vector<std::string> errors;
    const std::string text = ReplayRecorder::Format(e);
    EXPECT_TRUE(p.Parse(text, "rec.yaml", errors)) << text << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(p.entries().size(), 1u) << text;
    // When nothing was read, an empty entry goes back, so the caller fails on its comparison
    // instead of reading the front of an empty vector.
    return p.entries().empty() ? ReplayEntry{} : p.entries().front();
}

// 1/60 has no exact binary form, so a clock summed from it drifts away from frame * kFrame. The
// tests add it up step by step to get the same rounding in recording and replay.
constexpr double kFrame = 1.0 / 60.0;

// The frames (counted from 1, on the game's summed clock) in which a replay
// of `e` presses, moves and releases the pointer.
struct Frames {
    // Frames count from 1, which leaves 0 to mean that it has not happened.
    long press = 0, move = 0, release = 0;
};
// Stops at the release or after `upTo` frames, whichever comes first, so a script that never lets
// go still ends.
Frames Replayed(const std::string& text, long upTo) {
    ReplayPlayer p;
    std::vector<std::string> errors;
    EXPECT_TRUE(p.Parse(text, "rec.yaml", errors)) << text;
    engine::Input::Reset();
    engine::Input::SetScreenHeight(600);
    Frames f;
    double clock = 0;
    for (long frame = 1; frame <= upTo && !f.release; ++frame) {
        clock += kFrame;
        // Taken before the step, so that a change of position can be put down to this frame.
        const engine::Vector2 before = engine::Input::mousePosition();
        engine::Input::BeginFrame();
        p.Step(clock);
        if (engine::Input::GetMouseButtonDown(0)) f.press = frame;
        // The press itself moves the pointer to the tap's point, so its own frame doesn't count as
        // a move. The first later change does.
        if (f.press && !f.move && frame != f.press && !(engine::Input::mousePosition() == before)) f.move = frame;
        if (engine::Input::GetMouseButtonUp(0)) f.release = frame;
    }
    engine::Input::Reset();
    return f;
}

TEST(ReplayRecorder, TimesReadBackToTheFrameTheyWereTakenIn) {
    // From the first second to past eight hours; long runs once came back a frame late.
    for (long frame : {1L, 61L, 60'001L, 1'234'567L, 1'800'017L}) {
        SCOPED_TRACE(frame);
        double clock = 0;
        std::vector<double> at;
        // at[i - 1] is the clock in frame i. For frame 61 the press is at at[60], the move at
        // at[63] in frame 64, and the release at at[67] in frame 68.
        for (long i = 1; i <= frame + 7; ++i) at.push_back(clock += kFrame);
        ReplayEntry tap;
        tap.kind = ReplayEntry::Kind::TapScreen;
        tap.at = at[frame - 1];
        tap.point = {400.25f, 299.125f};
        // Path times and the hold are stored as offsets from the press, so the player has to add
        // them back to `at`. Late in a long run that subtraction and addition can round to just
        // past the frame's clock, which would delay the event by a frame.
        tap.path = {{at[frame + 2] - tap.at, {401.5f, 280.75f}}};
        tap.hold = at[frame + 6] - tap.at;
        const std::string text = ReplayRecorder::Format(tap);
        // Runs three frames past the expected release, so a late one is reported with its frame
        // number and not as 0.
        const Frames f = Replayed(text, frame + 10);
        EXPECT_EQ(f.press, frame) << text;
        EXPECT_EQ(f.move, frame + 3) << text;
        EXPECT_EQ(f.release, frame + 7) << text;
        const ReplayEntry back = ReadBack(tap);
        // The coordinates are fractions such as .25 and .125 that a float holds exactly, so the
        // points can be compared without a tolerance.
        EXPECT_EQ(back.point, tap.point);
        ASSERT_EQ(back.path.size(), 1u);
        EXPECT_EQ(back.path[0].point, tap.path[0].point);
    }
}

// What the game sees of the pointer, keys and window in one frame.
std::string Seen(int frame) {
    using engine::Input;
    std::string s;
    const engine::Vector2 p = Input::mousePosition();
    for (int b = 0; b < 3; ++b) {
        if (Input::GetMouseButtonDown(b)) s += " down" + std::to_string(b);
        if (Input::GetMouseButtonUp(b)) s += " up" + std::to_string(b);
        // The release frame is included because the button no longer counts as held then, and the
        // place of letting go matters. A pointer that moves with no button down leaves no trace
        // here.
        if (Input::GetMouseButton(b) || Input::GetMouseButtonUp(b))
            s += "@" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    if (Input::GetKeyDown(engine::KeyCode::Escape)) s += " escape";
    if (!engine::Application::focused()) s += " away";
    const engine::Vector2 stick = Input::stick();
    // The raw stick goes through Tilt first, so a stick resting slightly off centre counts as
    // still. The tilt is then rounded to hundredths: frame 36 of the session below, with (0.8,
    // -0.5), reads as 75,-38.
    const float tx = engine::StickPointer::Tilt(stick.x), ty = engine::StickPointer::Tilt(stick.y);
    if (tx != 0 || ty != 0)
        s += " stick" + std::to_string(std::lround(tx * 100)) + "," + std::to_string(std::lround(ty * 100));
    if (const engine::Vector2 m = Input::pointerMotion(); m.x != 0 || m.y != 0)
        s += " push" + std::to_string(m.x) + "," + std::to_string(m.y);
    // A frame in which nothing happened gives an empty string, and the callers leave it out. The
    // number in front keeps the others tied to their frame, so an event that slips by one frame
    // makes the lists differ.
    return s.empty() ? s : std::to_string(frame) + ":" + s;
}

// A session of every kind of input, recorded and played back: the game must
// see the same thing in every frame, and the same objects picked.
TEST(ReplayRecorder, EveryKindOfInputComesBackFromItsRecording) {
    using engine::Input;
    testsupport::ScratchFolder dir("pranko-recorder");
    const std::string path = (dir.path() / "rec.yaml").string();
    ReplayRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(path, error)) << error;
    Input::Reset();
    Input::SetScreenHeight(600);
    // Window focus is process-wide like Input, and has to start from its default in both passes.
    engine::Application::Reset();
    std::vector<std::string> played, picked;
    double clock = 0;
    for (int f = 1; f <= 40; ++f) {
        clock += kFrame;
        Input::BeginFrame();
        // The cases overlap on purpose. The release in frame 9 is at a point no move had reported,
        // two pushes share frame 10, and frame 14 has a push while a button is held. The window is
        // away from frame 25 up to and including 29.
        switch (f) {
            case 5: Input::InjectMouseMove({100, 100}); Input::InjectMouseButton(0, true, {100, 100}); break;
            case 6: Input::InjectMouseMove({120, 100}); break;
            case 7: Input::InjectMouseMove({140, 110}); break;
            case 9: Input::InjectMouseButton(0, false, {160, 120}); break;
            // A held pointer's pushes, summed in their frame, with and without a button down.
            case 10: Input::InjectPointerMotion({3.25f, -1.5f}); Input::InjectPointerMotion({0.1f, 0}); break;
            case 12: Input::InjectMouseMove({300, 200}); Input::InjectMouseButton(1, true, {300, 200}); break;
            case 14: Input::InjectMouseMove({310, 205}); Input::InjectPointerMotion({-7, 4}); break;
            case 15: Input::InjectMouseButton(1, false, {310, 205}); break;
            case 18: Input::InjectMouseButton(2, true, {50, 60}); break;
            case 19: Input::InjectMouseButton(2, false, {50, 60}); break;
            case 22: Input::InjectKey(engine::KeyCode::Escape, true); break;
            case 23: Input::InjectKey(engine::KeyCode::Escape, false); break;
            case 25: engine::Application::SetFocused(false); break;
            case 30: engine::Application::SetFocused(true); break;
            case 33:
                // A selection doesn't pass through Input, so the recorder is told directly, with
                // the clock of the frame it belongs to.
                recorder.Select("IT_Pins", clock);
                picked.push_back(std::to_string(f));
                break;
            case 35: Input::InjectStick({0.1f, -0.05f}); break;  // resting, inside the dead zone
            case 36: Input::InjectStick({0.8f, -0.5f}); break;
            case 38: Input::InjectStick({}); break;
            default: break;
        }
        // Comes after the injections, so that the recorder sees this frame's input, and before the
        // next BeginFrame clears the edges.
        recorder.Step(clock);
        if (std::string s = Seen(f); !s.empty()) played.push_back(s);
    }
    // The recording must be closed before it is loaded below; a true result says that it was
    // written in full.
    ASSERT_TRUE(recorder.Close(clock));
    // The session as the game saw it (the pointer measured up from the bottom).
    for (const char* frame : {"5: down0@100,500", "9: up0@160,480", "15: up1@310,395", "18: down2@50,540",
                              "22: escape", "25: away", "36: stick75,-38",
                              "10: push3.350000,1.500000"})
        EXPECT_NE(std::find(played.begin(), played.end(), frame), played.end()) << frame;

    // With a height of 600, the release injected at y = 120 was seen at 480. The player has to
    // produce the same flipped values from the file.
    ReplayPlayer player;
    std::vector<std::string> errors;
    ASSERT_TRUE(player.Load(path, errors)) << (errors.empty() ? "" : errors.front());
    std::vector<std::string> replayed, repicked;
    // Declared outside the loop because the handler captures it by reference: it is called from
    // within player.Step and notes the frame being played.
    int frame = 0;
    player.SetSelectHandler([&](const std::string& type, std::string&) {
        repicked.push_back(std::to_string(frame));
        EXPECT_EQ(type, "IT_Pins");
        return true;
    });
    Input::Reset();
    engine::Application::Reset();
    // Starting again from 0 and adding the same steps gives bit for bit the same times as while
    // recording.
    clock = 0;
    for (frame = 1; frame <= 40; ++frame) {
        clock += kFrame;
        Input::BeginFrame();
        player.Step(clock);
        if (std::string s = Seen(frame); !s.empty()) replayed.push_back(s);
    }
    Input::Reset();
    engine::Application::Reset();
    // Compares whole lists, so extra events in the replay fail as well as lost ones.
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(repicked, picked);
}

TEST(ReplayRecorder, NamesReadBackAsTheyAreWhateverTheyHold) {
    // The names hold characters that mean something to YAML or can't stand in it as they are. The
    // explicit length 12 counts eleven written characters plus the literal's closing zero byte, so
    // that name also ends in a NUL.
    const std::string names[] = {"Zone01/Fridge", "Zone01/Odd \"name\"", "Back\\slash", "Two\nlines",
                                 "Cr\rLf\n", "Tab\there", std::string("Bell\x07 and \x1f", 12), "Ümlaut/Haus"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ReplayEntry tap;
        tap.kind = ReplayEntry::Kind::TapScreen;
        tap.hit = name;
        const std::string text = ReplayRecorder::Format(tap);
        // YAML reads a bare carriage return as a line break, so it would not come back as itself.
        // It has to be written as an escape.
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(ReadBack(tap).hit, name);

        ReplayEntry pick;
        pick.kind = ReplayEntry::Kind::Select;
        pick.at = 2.5;
        pick.object = name;
        const ReplayEntry back = ReadBack(pick);
        EXPECT_EQ(back.kind, ReplayEntry::Kind::Select);
        EXPECT_EQ(back.object, name);
        EXPECT_EQ(back.at, 2.5);
    }
}

std::string ThroughBash(const std::string& word) {
    // The word goes through a script file, as a player pastes the line into a shell.
    testsupport::ScratchFolder dir("pranko-shellword");
    const std::string script = (dir.path() / "say.sh").string();
    if (FILE* f = std::fopen(script.c_str(), "wb")) {
        // The bar printed after the word marks where it ends, so a lost or added character at the
        // end shows up.
        const std::string line = "printf '%s|' " + ReplayRecorder::ShellWord(word) + "\n";
        std::fwrite(line.data(), 1, line.size(), f);
        // Closing flushes the line to disk; bash, started next, would otherwise find an empty
        // script.
        std::fclose(f);
    }
    std::string out;
    if (FILE* p = popen(("bash " + script).c_str(), "r")) {
        char buf[256];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

TEST(ReplayRecorder, TheReplayCommandStaysOneLineAndReadsBackInAShell) {
    // These words hold what a shell would act on: spaces that split, quotes, a variable, a
    // semicolon, a wildcard and line breaks. They must come back as plain text.
    const std::string words[] = {"plain/path.yaml", "with space", "it's", "$HOME;rm -rf x", "two\nlines",
                                 "back\\slash and 'quote'\r", "*.yaml", ""};
    for (const std::string& word : words) {
        SCOPED_TRACE(word);
        const std::string shell = ReplayRecorder::ShellWord(word);
        // A line break inside the word would cut the command in two when pasted, so even
        // "two\nlines" has to be quoted on one line.
        EXPECT_EQ(shell.find_first_of("\n\r"), std::string::npos) << shell;
        EXPECT_EQ(ThroughBash(word), word + "|") << shell;
    }
}

TEST(ReplayRecorder, AFileThatTakesNothingIsRefusedAtOnce) {
    ReplayRecorder r;
    std::string error;
    // On Linux /dev/full can be opened, but writes to it fail as on a full disk. Open therefore
    // has to write something and see it fail before it answers, and must not stay open afterwards.
    EXPECT_FALSE(r.Open("/dev/full", error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos);
    EXPECT_FALSE(r.isOpen());
}

// A disk that fills mid-run: the file size limit makes writes past it fail.
TEST(ReplayRecorder, ARecordingCutShortIsAFailure) {
    testsupport::ScratchFolder dir("pranko-recorder");
    const std::string path = (dir.path() / "rec.yaml").string();
    ReplayRecorder r;
    std::string error;
    ASSERT_TRUE(r.Open(path, error)) << error;

    struct sigaction ignore {}, before {};
    // Going over the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error instead, and the recorder can handle it.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before);
    rlimit was{};
    getrlimit(RLIMIT_FSIZE, &was);
    rlimit small = was;
    // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be put
    // back below without special rights.
    small.rlim_cur = 600;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    engine::LogCapture log;
    // The times and type names of forty entries come to well over 600 bytes, so the limit is hit
    // along the way and later entries meet a file that has already failed.
    for (int i = 0; i < 40; ++i) r.Select("IT_Pins", i * 0.5);
    const bool closed = r.Close(20);

    // Limit and signal handling belong to the whole process, so they are restored before the
    // checks. That is why the result of Close is kept in a variable first.
    setrlimit(RLIMIT_FSIZE, &was);
    sigaction(SIGXFSZ, &before, nullptr);

    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(closed);
    // Many entries and the Close come after the first failed write, yet the log may hold one
    // error, and it must name the file.
    int errors = 0;
    for (const engine::LogRecord& rec : log.records())
        if (rec.level == engine::LogLevel::Error) {
            ++errors;
            EXPECT_NE(rec.text.find(path), std::string::npos) << rec.text;
        }
    EXPECT_EQ(errors, 1) << "told once, not once an entry";
}

}  // namespace
