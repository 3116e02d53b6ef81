/*
 * Checks the desktop sound in three layers: AudioMixer alone, fed flat or ramp clips whose output
 * can be worked out by hand; AudioDirector, which turns each frame's SourceViews into mixer
 * voices; and the walk that collects AudioSources from a running Engine as such views. Samples are
 * pulled by calling mix directly, and the director's time is whatever seconds a test hands it.
 * Mixer and director keep state between calls, so the order of frames and buffers is part of what
 * a test checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/desktop/audio/AudioDirector.h"
#include "app/desktop/audio/AudioMixer.h"
#include "app/desktop/audio/SceneAudio.h"
#include "app/desktop/audio/SynthClips.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "model/Settings.h"

namespace cs {
namespace {

PcmClip constant(float level, std::size_t length) {
    return PcmClip{std::vector<float>(length, level)};
}

// The buffer starts at 99, outside the range the mixer clamps to, so a sample it left unwritten
// would fail a comparison instead of passing for silence.
std::vector<float> mixed(AudioMixer& mixer, int frames, int channels = 1) {
    std::vector<float> out(static_cast<std::size_t>(frames * channels), 99.0f);
    mixer.mix(out.data(), frames, channels);
    return out;
}

TEST(AudioMixer, SumsItsVoicesAndClampsTheTotal) {
    struct Case {
        float a, b, heard;
    };
    // The second and third cases pass the limits: 0.8 + 0.7 = 1.5 is heard as 1, and -0.9 - 0.5 =
    // -1.4 as -1.
    for (const Case c : {Case{0.3f, 0.4f, 0.7f}, Case{0.8f, 0.7f, 1.0f}, Case{-0.9f, -0.5f, -1.0f},
                         Case{0.6f, -0.6f, 0.0f}}) {
        AudioMixer mixer;
        const PcmClip a = constant(c.a, 64);
        const PcmClip b = constant(c.b, 64);
        // The last two fields are the loop flag and the owner's key, by which playing, stop and
        // retune find a voice. One-shots have no swell at the start, so the very first sample can
        // be checked.
        mixer.start({&a, 1.0f, 1.0f, false, 0});
        mixer.start({&b, 1.0f, 1.0f, false, 0});
        const std::vector<float> out = mixed(mixer, 16, 2);
        for (float sample : out) {
            EXPECT_NEAR(sample, c.heard, 1e-6f) << c.a << " + " << c.b;
        }
    }
}

TEST(AudioMixer, OneShotsEndWithTheirClipAndLoopsWrapAround) {
    AudioMixer mixer;
    const PcmClip shot = constant(0.5f, 100);
    PcmClip ramp{{0.0f, 0.25f, 0.5f, 0.75f}};
    mixer.start({&shot, 1.0f, 1.0f, false, 0});
    mixer.start({&ramp, 1.0f, 1.0f, true, 7});
    // A hundred frames use up the one-shot exactly and take the 4-sample loop round 25 times, so
    // the next buffer begins at the ramp's first sample.
    std::vector<float> out = mixed(mixer, 100);
    EXPECT_EQ(mixer.activeVoices(), 1);  // the one-shot is done, the loop goes on
    out = mixed(mixer, 8);
    // The loop swelled in over the first buffer and now plays at full level, around and around.
    EXPECT_EQ(out, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f}));
}

TEST(AudioMixer, ARetunedRateSpeedsTheClipUp) {
    AudioMixer mixer;
    const PcmClip clip = constant(0.5f, 100);
    mixer.start({&clip, 1.0f, 1.0f, false, 3});
    ASSERT_TRUE(mixer.retune(3, 1.0f, 2.0f));
    // At rate 2, 50 frames consume all 100 samples; at rate 1 half the clip would be left. With
    // the voice gone, the second retune finds no owner 3 and returns false.
    mixed(mixer, 50);
    EXPECT_FALSE(mixer.playing(3));
    EXPECT_FALSE(mixer.retune(3, 1.0f, 1.0f));
}

TEST(AudioMixer, PausedItIsSilentAndHoldsEveryVoiceWhereItWas) {
    AudioMixer mixer;
    const PcmClip clip = constant(0.5f, 100);
    mixer.start({&clip, 1.0f, 1.0f, false, 0});
    mixed(mixer, 60);
    mixer.setPaused(true);
    // The pause lasts 500 frames, far longer than the 40 samples left, so a voice that moved on in
    // silence would have run out.
    for (float sample : mixed(mixer, 500, 2)) {
        EXPECT_EQ(sample, 0.0f);
    }
    mixer.setPaused(false);
    const std::vector<float> rest = mixed(mixer, 50);
    EXPECT_EQ(rest[39], 0.5f);  // the 40 samples the pause held back
    EXPECT_EQ(rest[40], 0.0f);
}

TEST(AudioMixer, AStoppedVoiceFadesOutOverOneBuffer) {
    AudioMixer mixer;
    const PcmClip clip = constant(0.5f, 1000);
    mixer.start({&clip, 1.0f, 1.0f, true, 5});
    // This buffer takes up the loop's swell, so the fade below starts from full level.
    mixed(mixer, 10);
    mixer.stop(5);
    // The owner loses the voice at once, although its sound still has the next buffer to fade out
    // in.
    EXPECT_FALSE(mixer.playing(5));
    const std::vector<float> fade = mixed(mixer, 10);
    EXPECT_GT(fade.front(), fade.back());
    EXPECT_NEAR(fade.back(), 0.0f, 1e-6f);
    EXPECT_EQ(mixed(mixer, 4), std::vector<float>(4, 0.0f));
}

TEST(AudioMixer, AFullPoolGivesTheOldestOneShotsPlaceButNeverALoop) {
    AudioMixer mixer;
    const PcmClip clip = constant(0.1f, 1000);
    for (int i = 0; i < AudioMixer::kVoices; ++i) {
        ASSERT_TRUE(mixer.start({&clip, 1.0f, 1.0f, false, static_cast<std::uint64_t>(i + 1)}));
    }
    EXPECT_TRUE(mixer.start({&clip, 1.0f, 1.0f, true, 100}));
    EXPECT_FALSE(mixer.playing(1));  // the first one-shot gave way
    EXPECT_TRUE(mixer.playing(2));

    AudioMixer loops;
    for (int i = 0; i < AudioMixer::kVoices; ++i) {
        loops.start({&clip, 1.0f, 1.0f, true, static_cast<std::uint64_t>(i + 1)});
    }
    // With every voice looping there is none to give up, so start refuses the one-shot and returns
    // false.
    EXPECT_FALSE(loops.start({&clip, 1.0f, 1.0f, false, 0}));
}

// A director over clips made at a low rate (quick to make), with what it logged.
class DirectorTest : public ::testing::Test {
  protected:
    // Directs one frame with the fixture's present time and levels. The time does not advance by
    // itself: a test that depends on the gap between one-shots sets seconds_ first.
    void frame(std::vector<SourceView> sources, bool paused = false,
               std::optional<EngineView> car = std::nullopt) {
        director_.direct({seconds_, paused, effects_, music_, sources, car}, mixer_);
    }
    static SourceView source(std::uint64_t key, std::string_view clip) {
        SourceView view;
        view.key = key;
        view.clip = clip;
        return view;
    }
    // The play count of 1 stands for a single start; passing the same view again in later frames
    // means that play is still going on.
    static SourceView looping(std::uint64_t key, std::string_view clip) {
        SourceView view = source(key, clip);
        view.loop = true;
        view.playing = true;
        view.plays = 1;
        return view;
    }
    // The count is a running total, not the number new in this frame: going from 1 to 3 means two
    // more were asked for. The clip's name, also "count", has nothing to do with it.
    static SourceView shots(std::uint64_t key, std::uint64_t count) {
        SourceView view = source(key, "");
        view.oneShots = count;
        view.lastOneShot = "count";
        return view;
    }

    SynthClips clips_{4000};
    std::vector<std::string> log_;
    // Members are built in the order they are declared, so clips_ has to stay above the director
    // that is built from it.
    AudioDirector director_{clips_, [this](std::string line) { log_.push_back(line); }};
    AudioMixer mixer_;
    float effects_ = 1.0f;
    float music_ = 1.0f;
    double seconds_ = 0.0;
};

TEST_F(DirectorTest, OnlyAnAudibleSourceGetsAVoice) {
    struct Case {
        const char* what;
        void (*change)(SourceView&, float& effects);
        bool loopHeard;
        bool oneShotHeard;
    };
    // Muting, volume 0, an inactive object and an effects level of 0 silence both kinds of sound.
    // Being stopped or having no clip ends only the source's own play, so its one-shot is still
    // heard.
    const Case cases[] = {
        {"playing", [](SourceView&, float&) {}, true, true},
        {"muted", [](SourceView& s, float&) { s.mute = true; }, false, false},
        {"at volume 0", [](SourceView& s, float&) { s.volume = 0.0f; }, false, false},
        {"on an inactive object", [](SourceView& s, float&) { s.active = false; }, false, false},
        {"with sound off", [](SourceView&, float& effects) { effects = 0.0f; }, false, false},
        {"stopped", [](SourceView& s, float&) { s.playing = false; }, false, true},
        {"with no clip of its own", [](SourceView& s, float&) { s.clip = ""; }, false, true},
    };
    for (const Case& c : cases) {
        SourceView view = looping(1, "nitro");
        // A source seen for the first time with a count of 1 has a new one-shot: the director
        // counts from 0.
        view.oneShots = 1;
        view.lastOneShot = "claim";
        float effects = 1.0f;
        c.change(view, effects);
        AudioMixer mixer;
        AudioDirector director(clips_, {});
        director.direct({0.0, false, effects, 1.0f, std::span(&view, 1), std::nullopt}, mixer);
        EXPECT_EQ(mixer.playing(1), c.loopHeard) << c.what;
        // A one-shot's voice does not answer to its source's key: in the "stopped" case playing(1)
        // is false while one voice sounds. Taking the loop's voice off the total leaves the
        // one-shots.
        EXPECT_EQ(mixer.activeVoices() - (c.loopHeard ? 1 : 0), c.oneShotHeard ? 1 : 0) << c.what;
    }
}

TEST_F(DirectorTest, EachNewOneShotSoundsOnceAndAQuickRepeatOfItOnlyOnce) {
    struct Step {
        double seconds;
        std::uint64_t count;
        int voices;  // one-shot voices sounding after the frame
    };
    const double soon = AudioDirector::kOneShotGap / 2;
    const Step steps[] = {
        {0.0, 0, 0},        {0.1, 1, 1}, {0.2, 1, 1},
        {0.3, 3, 2},         // two more in one frame: the same clip twice at once is only louder
        {0.3 + soon, 4, 2},  // too soon after the last
        {0.5, 5, 3},
    };
    // Nothing is mixed here, so no voice ever ends and the voice count equals the one-shots
    // started so far. One that is held back is lost, not queued: the fourth never sounds, and at
    // 0.5 s only the fifth is added.
    for (const Step& step : steps) {
        seconds_ = step.seconds;
        frame({shots(1, step.count)});
        EXPECT_EQ(mixer_.activeVoices(), step.voices) << "at " << step.seconds << " s";
    }
    // The time is still 0.5 s, when "count" last sounded, so source 1's sixth is held back and
    // only "claim" adds a voice: 3 + 1 = 4.
    SourceView other = shots(2, 1);
    other.lastOneShot = "claim";
    frame({shots(1, 6), other});  // another clip in the same frame is not held back
    EXPECT_EQ(mixer_.activeVoices(), 4);
}

TEST_F(DirectorTest, EveryPlayOfAPlainSourceRestartsItsClip) {
    SourceView click = source(1, "click");
    frame({click});
    EXPECT_FALSE(mixer_.playing(1));
    click.playing = true;
    click.plays = 1;
    frame({click});
    EXPECT_TRUE(mixer_.playing(1));
    std::vector<float> out(4000);
    mixer_.mix(out.data(), 4000, 1);  // the click is over; the source still reads as playing
    frame({click});
    EXPECT_FALSE(mixer_.playing(1));
    // It is the risen play count that starts the clip again; the playing flag has been true all
    // along.
    click.plays = 2;
    frame({click});
    EXPECT_TRUE(mixer_.playing(1));
    EXPECT_EQ(mixer_.activeVoices(), 1);
}

TEST_F(DirectorTest, TheGlobalPauseSilencesAndDropsWhatWasAskedMeanwhile) {
    frame({looping(1, "race-music"), shots(2, 0)});
    // The rise from 0 to 2 is taken note of during the pause, so the same total of 2 in the frame
    // after it is nothing new.
    frame({looping(1, "race-music"), shots(2, 2)}, true);
    EXPECT_TRUE(mixer_.paused());
    std::vector<float> out(256, 1.0f);
    mixer_.mix(out.data(), 128, 2);
    EXPECT_EQ(out, std::vector<float>(256, 0.0f));
    EXPECT_EQ(mixer_.activeVoices(), 1);  // the music waits; the one-shots never sounded
    frame({looping(1, "race-music"), shots(2, 2)});
    EXPECT_FALSE(mixer_.paused());
    EXPECT_EQ(mixer_.activeVoices(), 1);
}

TEST_F(DirectorTest, OneMusicIsHeardAtATimeTheOneStartedLast) {
    frame({looping(1, "menu-music")});
    EXPECT_TRUE(mixer_.playing(1));
    frame({looping(1, "menu-music"), looping(2, "race-music")});
    EXPECT_FALSE(mixer_.playing(1));
    EXPECT_TRUE(mixer_.playing(2));
    // Source 1 has kept asking to play with an unchanged play count, and gets its voice back as
    // soon as the later music stops.
    SourceView stopped = looping(2, "race-music");
    stopped.playing = false;
    frame({looping(1, "menu-music"), stopped});
    EXPECT_TRUE(mixer_.playing(1));
    EXPECT_FALSE(mixer_.playing(2));

    AudioMixer together;
    AudioDirector director(clips_, {});
    // Both start in the same frame, so neither is the later one; the test fixes only that a single
    // one sounds, not which.
    const std::vector<SourceView> both{looping(3, "menu-music"), looping(4, "garage-music")};
    director.direct({0.0, false, 1.0f, 1.0f, both, std::nullopt}, together);
    EXPECT_EQ(together.activeVoices(), 1);
}

TEST_F(DirectorTest, TheMusicSettingSilencesMusicAndLeavesEffects) {
    music_ = 0.0f;
    // Both sources loop, so looping alone does not make a clip music.
    frame({looping(1, "menu-music"), looping(2, "nitro")});
    EXPECT_FALSE(mixer_.playing(1));
    EXPECT_TRUE(mixer_.playing(2));
}

TEST_F(DirectorTest, ASourceThatIsGoneFallsSilent) {
    frame({looping(1, "garage-music")});
    // The source is never reported as stopped; its key missing from the frame is enough to end its
    // voice.
    frame({});
    EXPECT_FALSE(mixer_.playing(1));
}

TEST_F(DirectorTest, AnUnknownClipPlaysTheClickAndIsReportedOnce) {
    frame({looping(1, "kazoo")});
    // The report is made once per clip name, not per source or frame: the second source with the
    // same name adds no line.
    frame({looping(1, "kazoo"), looping(2, "kazoo")});
    EXPECT_TRUE(mixer_.playing(2));
    EXPECT_EQ(log_,
              (std::vector<std::string>{"audio: no sound for clip \"kazoo\"; it plays the click"}));
}

TEST_F(DirectorTest, TheEngineHumFollowsTheCarAndNeedsOne) {
    // The hum belongs to no source and has a key of its own. It sounds even with 0 in the view's
    // first field; the view's flag, a frame without a car or an effects level of 0 silences it.
    frame({}, false, EngineView{0.0f, 1.0f, false});
    EXPECT_TRUE(mixer_.playing(AudioDirector::kHumOwner));
    frame({}, false, EngineView{0.0f, 1.0f, true});
    EXPECT_FALSE(mixer_.playing(AudioDirector::kHumOwner));
    frame({}, false, EngineView{1.0f, 1.0f, false});
    EXPECT_TRUE(mixer_.playing(AudioDirector::kHumOwner));
    frame({});
    EXPECT_FALSE(mixer_.playing(AudioDirector::kHumOwner));
    effects_ = 0.0f;
    frame({}, false, EngineView{0.5f, 1.0f, false});
    EXPECT_FALSE(mixer_.playing(AudioDirector::kHumOwner));
}

// "Menu": a music source kept across scene changes and a click under a hidden panel; "Race"
// has no source of its own.
class SceneAudioWalk : public ::testing::Test {
  protected:
    SceneAudioWalk() {
        engine_.scenes().registerScene("Menu", [this](Scene& scene) {
            GameObject& music = scene.createObject("music");
            music_ = &music.AddComponent<AudioSource>();
            music_->clip = "menu-music";
            music_->loop = true;
            music_->playOnAwake = true;
            GameObject& panel = scene.createObject("panel");
            click_ = &panel.createChild("button").AddComponent<AudioSource>();
            click_->clip = "click";
            // Only the parent is switched off, so the button's view has to take its activity from
            // the objects above it as well.
            panel.SetActive(false);
        });
        engine_.scenes().registerScene("Race", [](Scene& scene) { scene.createObject("road"); });
        engine_.scenes().LoadScene("Menu");
        engine_.step();
        // This must follow the load and the step, since music_ is set by the "Menu" builder.
        engine_.scenes().DontDestroyOnLoad(music_->gameObject());
    }
    std::vector<SourceView> views() {
        std::vector<AudioSource*> found;
        collectSources(engine_, found);
        std::vector<SourceView> seen;
        for (const AudioSource* source : found) {
            seen.push_back(viewOf(*source));
        }
        return seen;
    }

    Engine engine_;
    AudioSource* music_ = nullptr;
    AudioSource* click_ = nullptr;
};

TEST_F(SceneAudioWalk, SeesEverySourceAsItStandsInactiveOnesIncluded) {
    // A one-shot asked of an inactive source is still counted in its view; leaving it unheard is
    // up to the director.
    click_->PlayOneShot("claim");
    const std::vector<SourceView> seen = views();
    ASSERT_EQ(seen.size(), 2u);
    // The order in which sources are collected is not relied on, so each is told by its clip.
    const bool musicFirst = seen[0].clip == "menu-music";
    const SourceView& music = seen[musicFirst ? 0 : 1];
    const SourceView& click = seen[musicFirst ? 1 : 0];
    EXPECT_TRUE(music.active && music.playing && music.loop);
    EXPECT_EQ(music.plays, 1u);
    EXPECT_FALSE(click.active);
    EXPECT_EQ(click.oneShots, 1u);
    EXPECT_EQ(click.lastOneShot, "claim");
    EXPECT_NE(music.key, click.key);
    EXPECT_FALSE(playerEngine(engine_));
}

TEST_F(SceneAudioWalk, AKeptSourceOutlivesItsSceneUnderTheSameKey) {
    const std::uint64_t key = viewOf(*music_).key;
    engine_.scenes().LoadScene("Race");
    engine_.step();
    const std::vector<SourceView> seen = views();
    ASSERT_EQ(seen.size(), 1u);
    // The director follows a source by its key, so a changed key would look like one source gone
    // and another begun.
    EXPECT_EQ(seen[0].key, key);
    EXPECT_TRUE(seen[0].playing);
}

TEST_F(SceneAudioWalk, AVolumeSettingIsFullUntilTheGameStoresOne) {
    EXPECT_EQ(Settings(engine_).soundLevel(), 1.0f);
    engine_.preferences().setFloat("Sound", 0.25f);
    EXPECT_EQ(Settings(engine_).soundLevel(), 0.25f);
    // A stored 0 must stay 0 and not be taken for a missing setting, which reads as 1.
    engine_.preferences().setFloat("Sound", 0.0f);
    EXPECT_EQ(Settings(engine_).soundLevel(), 0.0f);
}

}  // namespace
}  // namespace cs
