/*
 * Plays tracks and effects through the sound manager and judges the outcome by the units it
 * returns, the mixers' Master values, the audio history and the logged errors. The fixture writes
 * the sound files, the pool settings and both databases before any test body asks for the manager.
 * Fades and delayed releases need frames, so the tests step or run the world before they look at
 * the result.
 */
#include "framework/audio/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "framework/audio/audio_source_unit.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

class Sound : public testing::Test {
protected:
    Sound() {
        for (const std::string name : {"A", "B", "C"})
            world.AddFile("Sounds/" + name + ".sound", "layers: [{length: 5}]");
        // Three tracks are listed but just two effects, so C has a file and still counts as
        // missing when it is asked for as an effect.
        world.AddFile("Templates/SoundManager.template", R"(
            SoundManager:
              audioSourcePool: .
              soundDatabase: {audioTracks: [Sounds/A, Sounds/B, Sounds/C], soundEffects: [Sounds/A, Sounds/B]}
            AudioSourcePool: {trackUnit: Audio/Unit, sfxUnit: Audio/Unit, audioTrackMixer: Audio/Music, sfxMixer: Audio/Effects})");
    }

    static SoundManager& Sounds() { return SoundManager::Instance(); }
    static float Decibels(const char* mixer) { return *App().Assets().Load<AudioMixer>(mixer)->GetParameter("Master"); }

    TestWorld world;
};

TEST_F(Sound, SwitchedOffMusicRunsOnSilentlyAndEffectsDoNotStartAlsoAfterARestart) {
    const AudioSourceUnit* music = Sounds().PlayMainAudio("A");
    Sounds().SwitchTracksAvailability();
    Sounds().SwitchSfxAvailability();
    EXPECT_TRUE(music->IsPlaying());

    // Neither switch is touched between the restart and the checks, so both silent mixers prove
    // that the settings were stored.
    world.Restart();
    EXPECT_EQ(Sounds().PlaySfx("Unknown"), nullptr);
    EXPECT_FLOAT_EQ(Decibels("Audio/Music"), -80);
    EXPECT_FLOAT_EQ(Decibels("Audio/Effects"), -80);

    Sounds().SwitchSfxAvailability();
    EXPECT_NE(Sounds().PlaySfx("A"), nullptr);
    EXPECT_EQ(Decibels("Audio/Effects"), 0);
    EXPECT_FALSE(Sounds().IsAudioEnabled());
}

TEST_F(Sound, AnUnknownEffectIsAnErrorAndAnEmptyNameIsNot) {
    EXPECT_EQ(Sounds().PlaySfx(""), nullptr);
    EXPECT_EQ(Sounds().PlaySfx("C"), nullptr);
    EXPECT_FALSE(Sounds().PlayMainAudio("Unknown")->IsPlaying());
    EXPECT_THAT(world.TakeErrors(), ElementsAre("Missing sound C"));
}

TEST_F(Sound, TheOldMusicFadesAndOnlyTheLastRequestFollows) {
    const AudioSourceUnit* music = Sounds().PlayMainAudio("A", {true, 0.5f});
    Sounds().PlayMainAudio("B");
    world.Step();
    // One step takes the volume from 0.5 to 0.3, so A is still fading when C replaces the waiting
    // B. B therefore never enters the history.
    EXPECT_FLOAT_EQ(music->GetAudioSource().Volume(), 0.3f);
    Sounds().PlayMainAudio("C", {true, 0});
    world.Step(6);
    EXPECT_THAT(App().Audio().History(), ElementsAre("A", "C"));

    // There is nothing to fade at volume 0.
    Sounds().PlayMainAudio("B");
    // The pointer was obtained for A; finding B in it without a step shows that the main music
    // keeps one unit.
    EXPECT_TRUE(music->Name() == "B" && music->IsPlaying());
}

TEST_F(Sound, ThePoolGrowsOnlyWhileEveryUnitIsBusy) {
    AudioSourceUnit* first = Sounds().PlaySfx("A");
    AudioSourceUnit* second = Sounds().PlaySfx("B");
    EXPECT_NE(first, second);

    Sounds().StopControllableSfx("A", true);
    Sounds().StopSfx(second, false);
    // The unit stopped with false is free at once, while the one stopped with true becomes
    // available only after further steps.
    EXPECT_EQ(Sounds().PlaySfx("A"), second);
    world.Step(7);
    EXPECT_EQ(Sounds().PlaySfx("B"), first);

    const AudioSourceUnit* parallel = Sounds().PlayAudioInParallel("C");
    EXPECT_EQ(Sounds().PlayAudioInParallel("C"), parallel);
}

TEST_F(Sound, PausedSoundsKeepTheirUnitsAndGoOnFromWhereTheyWere) {
    const AudioSourceUnit* effect = Sounds().PlaySfx("A");
    world.Run(1);
    Sounds().PauseAll();
    // The pause outlasts the sound's length of 5, yet its unit must not be lent out. Playback then
    // reaches 1 + 1 = 2 seconds, without the 10 in between.
    world.Run(10);
    EXPECT_NE(Sounds().PlaySfx("B"), effect);
    Sounds().ResumeAll();
    world.Run(1);
    EXPECT_NEAR(effect->GetAudioSource().Time(), 2, 0.05f);
}

}  // namespace

}  // namespace knockabout
