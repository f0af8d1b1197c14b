/*
 * Checks the audio code from recipe text down to the mixed signal. Three helpers measure rendered
 * samples for peak, loudness and largest jump between neighbours, and the tests set bounds on
 * those figures instead of comparing with stored sound. Note patterns and recipes are tested
 * first, then the sounds among the game's assets, then a crowded bus fed by the synthesis queue,
 * and last an audio source driven by the test world's clock.
 */
#include <algorithm>
#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_bus.h"
#include "engine/audio/synth/synthesis.h"
#include "engine/audio/synthesis_queue.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::HasSubstr;

float PeakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Decibels below full scale of the loudest tenth of a second, which is about how the ear takes a short sound.
float LoudnessOf(std::span<const float> samples) {
    constexpr std::size_t window = SampleRate / 10;
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum over the window: each new square is added and the one that falls out
        // behind is taken off, so the cost does not grow with the window.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        loudest = std::max(loudest, energy);
    }
    // The sum is divided by the full window even when there are fewer samples, so a very short
    // sound measures quieter. Silence gives minus infinity, which fails a lower bound.
    return static_cast<float>(10 * std::log10(loudest / window));
}

float LargestStep(std::span<const float> samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(NotePattern, ReadsNotesChordsHoldsAndPhrases) {
    // A4 sits on step 0 and the two holds give it the 2. The bar line takes no step, so riff
    // starts on step 3 with a rest and sounds on 4, then again on 6. The chord on step 7 yields
    // two entries that share one hold.
    EXPECT_THAT(ParseNotePattern("A4 -*2 | riff*2 A3+Db5 -", {{"riff", ". o"}}),
                ElementsAre(FieldsAre(0, 2, 440, 1), FieldsAre(4, 0, 0, 0.45f), FieldsAre(6, 0, 0, 0.45f),
                            FieldsAre(7, 1, 220, 1), FieldsAre(7, 1, FloatNear(554.37f, 0.01f), 1)));
}

TEST(Synthesis, ANoteIsInTuneAndAsLongAndLoudAsAsked) {
    TestWorld world;
    const auto& clip = world.Make<AudioClip>("{peak: -6, layers: [{notes: A3, transpose: 12, length: 0.5}]}", ".sound");
    const std::vector<float> samples = Synthesize(clip);

    int cycles = 0;
    // Counts upward zero crossings, one per cycle. A3 is 220 Hz, twelve semitones up makes 440,
    // and half a second of that holds 220 cycles. The peak of -6 dB is 10^(-6/20), about 0.5.
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(cycles, 220, 1);
    EXPECT_EQ(samples.size(), SampleRate / 2);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_NEAR(PeakOf(samples), 0.5f, 0.01f);
}

TEST(Synthesis, ABadRecipeIsRefusedAtLoad) {
    TestWorld world;
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{notes: C4 H2}]", "\"H2\" is neither a note nor a phrase"},
        {"layers: [{notes: x*many}]", "needs a count"},
        {"layers: [{notes: .*2000000000}]", "too long"},
        {"layers: [{notes: .*99 x, step: 10}]", "longer than five minutes"},
        {"layers: [{pitch: [200, 0]}]", "frequencies"},
        {"{phrases: {a: x a}, layers: [{notes: a}]}", "contains itself"},
    };
    for (const auto& [recipe, problem] : cases) EXPECT_THAT(world.Refusal(recipe, ".sound"), HasSubstr(problem));
}

TEST(Sounds, EveryRecipeIsAudibleAndNeitherClipsNorClicks) {
    TestWorld world;
    int count = 0;
    for (const std::string& file : App().Assets().Files()) {
        if (!file.ends_with(".sound")) continue;
        SCOPED_TRACE(file);
        ++count;
        const auto& clip = dynamic_cast<const AudioClip&>(App().Assets().LoadFile(file));
        std::vector<float> samples = Synthesize(clip);

        EXPECT_LT(PeakOf(samples), 0.75f);
        EXPECT_THAT(LoudnessOf(samples), testing::AllOf(testing::Gt(-34), testing::Lt(-6)));
        if (clip.Loop == 0) {
            // A sound that does not loop has to begin and end almost at zero, or the jump from or
            // to silence would click.
            EXPECT_LT(std::max(std::abs(samples.front()), std::abs(samples.back())), 0.001f);
            continue;
        }
        // The step over the seam is no larger than those around it, and the sound does not dip there.
        const std::span all(samples);
        // A looping sound must render at least this twentieth of a second, since spans of that
        // length are taken from both of its ends.
        const std::size_t near = SampleRate / 20;
        EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(all.last(near)));
        EXPECT_GT(PeakOf(all.first(near)), PeakOf(samples) / 4);
    }
    // Without this the test would pass if the listing held no sounds at all.
    EXPECT_GT(count, 0);
}

TEST(SoundBus, AHailOfShotsNeverClipsAndStopsWithoutAClick) {
    TestWorld world;
    SynthesisQueue synthesis;
    const auto tone =
        synthesis.Order(world.Make<AudioClip>("{peak: 0, layers: [{pitch: 50, length: 1, decay: 0}]}", ".sound"));
    while (!tone->IsReady) std::this_thread::yield();

    SoundBus bus;
    std::vector<std::shared_ptr<SoundChannel>> channels(40);
    for (auto& channel : channels) {
        channel = std::make_shared<SoundChannel>(tone);
        bus.Add(channel);
    }
    std::vector<float> heard(512 * 20);
    for (std::size_t block = 0; block < 20; ++block) {
        // Blocks 0 to 14 play and the stop comes at block 15. The last block must be exactly zero,
        // which leaves blocks 15 to 18 for the fade.
        for (const auto& channel : channels) channel->IsStopped = block >= 15;
        bus.Render(std::span(heard).subspan(block * 512, 512));
    }
    EXPECT_THAT(PeakOf(heard), testing::AllOf(testing::Gt(0.7f), testing::Lt(1)));
    // Forty equal full-scale tones add up in step, so the bus has to hold the sum down. At 50 Hz
    // the wave itself moves little per sample, so a larger step means a cut. The first five
    // blocks, where all the channels start together, are not measured.
    EXPECT_LT(LargestStep(std::span(heard).subspan(512 * 5)), 0.05f);
    EXPECT_EQ(PeakOf(std::span(heard).last(512)), 0);
}

TEST(AudioSource, FollowsRealTimeButNotTimeInTheBackground) {
    TestWorld world;
    auto& source = world.Spawn<AudioSource>("AudioSource: {clip: {layers: [{length: 1}]}}");
    source.Play();
    // The one-second clip has played 0.5 s here. The 5 s while paused do not count, 0.4 s more
    // makes 0.9 and still playing, and 0.2 s after that passes the end.
    world.Run(0.5f);
    App().SetPaused(true);
    world.Run(5);
    App().SetPaused(false);
    world.Run(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    world.Run(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    world.Run(2.5f);
    // After 2.5 s of a one-second loop the position is half way through the third round.
    EXPECT_NEAR(source.Time(), 0.5f, 0.03f);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace

}  // namespace knockabout
