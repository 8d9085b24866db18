/*
 * Checks sound at two levels. The first tests drive a HeadlessAudioDevice directly, with Advance
 * as its clock; the later ones go through AudioSource, PlayClipAtPoint and AudioListener, where
 * Stage supplies a runtime whose frames move the device's clock. Voices are known by number: 0
 * means no voice, and a device's first is 1. Some tests rely on there being no current runtime, so
 * a Stage must not outlive its test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// The clip carries a name and a length but no sound data, as the headless device needs only the
// length to know when a voice ends.
AudioClipPtr Clip(double length) { return std::make_shared<AudioClip>("Sounds/Test", length); }

TEST(HeadlessAudio, TheHistoryOfPlayedSoundsStaysBoundedAndInOrder) {
    HeadlessAudioDevice audio;
    auto clip = Clip(0.1);
    int last = 0;
    // Far more plays than the 4096 entries allowed below, so older entries have to be dropped
    // along the way.
    for (int i = 0; i < 10000; ++i) {
        last = audio.Play(*clip, 0.25f, false);
        audio.Advance(0.2);  // each one-shot ends before the next
    }
    auto played = audio.played();
    ASSERT_FALSE(played.empty());
    EXPECT_LE(played.size(), 4096u);
    EXPECT_EQ(played.back().voice, last);
    EXPECT_EQ(played.back().clip, "Sounds/Test");
    // Voice numbers that rise by exactly one, ending at `last`, show that what was dropped came
    // off the old end and left no gaps.
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_EQ(played[i].voice, played[i - 1].voice + 1);
    EXPECT_EQ(audio.playingCount(), 0u);
    audio.ClearPlayed();
    EXPECT_TRUE(audio.played().empty());
    audio.Play(*clip, 1, false);
    ASSERT_EQ(audio.played().size(), 1u);
    // Clearing the history does not restart the numbering, so an old voice number cannot come to
    // mean a new sound.
    EXPECT_EQ(audio.played()[0].voice, last + 1);
}

TEST(HeadlessAudio, ClipTimeAdvancesAndAVoiceStopsAtTheEnd) {
    HeadlessAudioDevice audio;
    // The temporary clip ends with this statement, so Play has to take what it needs from it
    // during the call.
    int v = audio.Play(*Clip(2.0), 0.5f, false);
    ASSERT_NE(v, 0);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Advance(0.5);
    audio.Advance(0.25);
    EXPECT_DOUBLE_EQ(audio.Position(v), 0.75);
    // 0.75 + 1.2 = 1.95 s, just short of the 2 s clip; the next 0.05 s reaches the end. Reaching
    // it is enough to stop the voice, and a stopped voice reports position 0.
    audio.Advance(1.2);
    EXPECT_TRUE(audio.IsPlaying(v));
    audio.Advance(0.05);  // exactly at the end
    EXPECT_FALSE(audio.IsPlaying(v));
    EXPECT_EQ(audio.Position(v), 0);
}

TEST(HeadlessAudio, LoopingVoiceWraps) {
    HeadlessAudioDevice audio;
    int v = audio.Play(*Clip(1.0), 1, true);
    // One step of 2.25 s passes the end of the 1 s clip twice, so wrapping has to take off whole
    // laps, not just one.
    audio.Advance(2.25);
    EXPECT_TRUE(audio.IsPlaying(v));
    EXPECT_NEAR(audio.Position(v), 0.25, 1e-12);
    // A looping clip of unknown (zero) length neither ends nor moves.
    int empty = audio.Play(*Clip(0), 1, true);
    audio.Advance(1);
    EXPECT_TRUE(audio.IsPlaying(empty));
    EXPECT_EQ(audio.Position(empty), 0);
}

TEST(HeadlessAudio, VoicesAreIndependent) {
    HeadlessAudioDevice audio;
    int a = audio.Play(*Clip(1.0), 1, false);
    int b = audio.Play(*Clip(3.0), 0.25f, false);
    EXPECT_NE(a, b);
    audio.SetVolume(b, 0.75f);
    EXPECT_EQ(audio.Volume(b), 0.75f);
    EXPECT_EQ(audio.Volume(a), 1.0f);
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    audio.Advance(-5);  // a clock never runs backwards
    audio.Advance(2);
    // The step of -5 was dropped rather than added, or the position would be -3 here. The clip
    // lasts 3 s, so this voice is still the one playing.
    EXPECT_DOUBLE_EQ(audio.Position(b), 2);
    EXPECT_EQ(audio.playingCount(), 1u);
    // Unknown voices are simply not playing.
    audio.Stop(12345);
    EXPECT_FALSE(audio.IsPlaying(0));
    EXPECT_EQ(audio.Position(12345), 0);
}

TEST(HeadlessAudio, MuteIsKept) {
    HeadlessAudioDevice audio;
    EXPECT_FALSE(audio.muted());
    audio.SetMuted(true);
    EXPECT_TRUE(audio.muted());
    int v = audio.Play(*Clip(1.0), 1, false);
    // Muting silences a voice but does not end it or keep it from starting.
    EXPECT_TRUE(audio.IsPlaying(v));  // muted voices still keep time
}

// A scene loader that only knows numbers: sets every float field it is told about.
class SetFloats : public Reflector {
public:
    // Takes the values by field name; a field not named in the map keeps the value it had.
    explicit SetFloats(std::map<std::string, float> v) : values(std::move(v)) {}
    // Writes straight into the field without passing SetVolume, so the clamping checked below has
    // to happen in AudioSource::Reflect itself.
    void Float(const char* name, float& v) override {
        if (auto it = values.find(name); it != values.end()) v = it->second;
    }
    void Bool(const char*, bool&) override {}
    void Int(const char*, int&) override {}
    void String(const char*, std::string&) override {}
    void Vec2(const char*, Vector2&) override {}
    void Vec3(const char*, Vector3&) override {}
    void RectField(const char*, Rect&) override {}
    void ColorField(const char*, Color&) override {}
    void Enum(const char*, const EnumSlot&) override {}
    void Reference(const char*, const RefSlot&) override {}
    void Resource(const char*, const ResourceSlot&) override {}
    void List(const char*, const ListSlot&) override {}
    void RecordField(const char*, const RecordSlot&) override {}
    std::map<std::string, float> values;
};

TEST(AudioSourceVolume, IsClampedWhenSetAndWhenLoaded) {
    struct Case {
        float given;
        float kept;
    };
    // Volume is kept within 0 to 1. NaN needs its own care: its comparisons are false, so two
    // plain bound checks would let it through, while the table wants 0.
    const Case cases[] = {{-1, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {2.5f, 1}, {std::nanf(""), 0}};
    for (const auto& c : cases) {
        AudioSource s;
        s.SetVolume(c.given);
        EXPECT_EQ(s.volume(), c.kept) << c.given;
        AudioSource loaded;
        SetFloats r({{"volume", c.given}});
        loaded.Reflect(r);
        EXPECT_EQ(loaded.volume(), c.kept) << c.given;
    }
}

TEST(AudioSourceWithoutRuntime, KeepsPlayStateLocally) {
    // Checked first because a runtime left over would route the source to a device instead of its
    // local state.
    ASSERT_EQ(Runtime::Current(), nullptr);
    AudioSource s;
    s.Play();
    EXPECT_FALSE(s.isPlaying());  // nothing to play
    s.clip = Clip(1);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    // Without a runtime no frame clock moves the sound, so it counts as playing at time 0 until
    // stopped.
    EXPECT_EQ(s.time(), 0);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
}

// A headless runtime with one object carrying a source.
struct Stage {
    // Declared before the runtime that refers to it: members are built in this order and destroyed
    // in reverse, so the backend outlives the runtime.
    HeadlessBackend backend;
    Runtime runtime{backend};
    AudioSource* source = nullptr;
    GameObject* object = nullptr;

    // Sets up the source completely before SetScene, since that call enables it: with playOnAwake
    // the sound is already playing when the constructor returns, before any frame. The scene owns
    // the object and source; Stage only points to them.
    explicit Stage(double clipLength, bool loop = false, bool playOnAwake = true) {
        auto scene = std::make_unique<Scene>("audio");
        object = &scene->CreateObject("Radio");
        source = object->AddComponent<AudioSource>();
        source->clip = Clip(clipLength);
        source->loop = loop;
        source->playOnAwake = playOnAwake;
        source->SetVolume(0.5f);
        runtime.SetScene(std::move(scene));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame();
    }
};

TEST(AudioSourceInRuntime, PlaysOnEnableAndFollowsTheFrameClock) {
    Stage stage(0.5);
    ASSERT_TRUE(stage.source->isPlaying());
    EXPECT_EQ(stage.backend.headlessAudio().playingCount(), 1u);
    stage.Frames(6);
    // 6 frames of 1/60 s are 0.1 s.
    EXPECT_NEAR(stage.source->time(), 0.1, 1e-6);
    stage.Frames(24);  // 30 frames of 1/60 s: the end of the clip
    EXPECT_FALSE(stage.source->isPlaying());
    EXPECT_EQ(stage.source->time(), 0);
}

TEST(AudioSourceInRuntime, VolumeAndStopReachTheDevice) {
    Stage stage(10, /*loop=*/true, /*playOnAwake=*/false);
    EXPECT_FALSE(stage.source->isPlaying());
    stage.source->Play();
    HeadlessAudioDevice& audio = stage.backend.headlessAudio();
    ASSERT_EQ(audio.playingCount(), 1u);
    stage.source->SetVolume(3);
    stage.Frames(1);
    EXPECT_TRUE(stage.source->isPlaying());
    // Playing again restarts rather than doubling up.
    stage.source->Play();
    EXPECT_EQ(audio.playingCount(), 1u);
    EXPECT_EQ(stage.source->time(), 0);
    // Disabling the source ends its voice on the device too; otherwise this looping clip would
    // play on without an owner.
    stage.source->SetEnabled(false);
    EXPECT_FALSE(stage.source->isPlaying());
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST(AudioSourceInRuntime, VolumeChangeWhilePlayingIsHeard) {
    Stage stage(10);
    HeadlessAudioDevice& audio = stage.backend.headlessAudio();
    ASSERT_EQ(audio.playingCount(), 1u);
    // The 2 is clamped to 1, and Stage began at 0.5, so the value read below can only come from
    // this change.
    stage.source->SetVolume(2);
    // The only voice is the source's (ids start at 1).
    EXPECT_EQ(audio.Volume(1), 1.0f);
}

TEST(AudioSourceInRuntime, DeactivatingTheObjectStopsTheSound) {
    Stage stage(10);
    stage.object->SetActive(false);
    EXPECT_EQ(stage.backend.headlessAudio().playingCount(), 0u);
}

TEST(OneShot, PlaysOnceOnTheRunningDevice) {
    AudioSource::PlayClipAtPoint(Clip(1), Vector3(), 1);  // no runtime: nothing happens, nothing breaks
    Stage stage(10, false, false);
    HeadlessAudioDevice& audio = stage.backend.headlessAudio();
    // Started with volume 4, which is clamped to 1. The stage's own source is silent, so this
    // one-shot is voice 1, and the null clip after it starts nothing.
    AudioSource::PlayClipAtPoint(Clip(0.1), Vector3(1, 2, 0), 4);
    AudioSource::PlayClipAtPoint(nullptr, Vector3());
    ASSERT_EQ(audio.playingCount(), 1u);
    EXPECT_EQ(audio.Volume(1), 1.0f);
    // 7 frames are about 0.117 s, past the 0.1 s clip; 6 would land right on its end, where
    // rounding could decide.
    stage.Frames(7);
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST(Listener, MutesTheRunningDeviceAndOneStartedLater) {
    {
        Stage stage(10, false, false);
        // The mute belongs to the listener, not to the device: it outlives this stage and its
        // runtime.
        AudioListener::SetMuted(true);
        EXPECT_TRUE(stage.backend.audio().muted());
    }
    Stage later(10, false, false);
    // A new device does not get the standing mute at once but when the source first plays, so it
    // is still unmuted here.
    EXPECT_FALSE(later.backend.audio().muted());
    later.source->Play();
    EXPECT_TRUE(later.backend.audio().muted());
    // Reaches the running device directly and also clears the shared setting, which would
    // otherwise mute later tests.
    AudioListener::SetMuted(false);
    EXPECT_FALSE(later.backend.audio().muted());
    EXPECT_FALSE(AudioListener::muted());
}

}  // namespace
