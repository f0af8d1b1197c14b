/*
 * Plays one timeline of two seconds on a small stage and checks poses, props, markers and sounds.
 * The constructor writes the files it refers to before it makes the timeline, and each test then
 * starts the player itself. What the player changes on the stage is expected to be undone by
 * Stop().
 */
#include "engine/animation/timeline_player.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "support/event_recorder.h"
#include "support/test_world.h"

namespace knockabout {

struct Cue final : TimelineMarker {};

// Retroactive, so a start beyond its time still delivers it; a Cue is dropped then.
struct Finale final : TimelineMarker {
    bool IsRetroactive() const override { return true; }
};

namespace {

using Names = EventRecorder::Names;

class TimelineTest : public testing::Test {
protected:
    TimelineTest() {
        World.AddFile("Stage/Anvil.template", "{}");
        World.AddFile("Stage/Slam.sound", "layers: [{pitch: 90, length: 0.2}]");
        World.AddFile("Stage/Hop.clip", "tracks: {position.y: {0: ~, 1: 4}}");
        Player.SetTimeline(&World.Make<Timeline>(R"(
props: [Stage/Anvil]
tracks: {Anvil/position.y: {0: 10, 2: 0}}
clips:
  - {at: 1, on: Hero, clip: {tracks: {position.y: {0: ~, 1: 0}}}}
  - {at: 0, on: Hero, clip: Stage/Hop, speed: 2}
active: {Sparks: [1, 1.8]}
sounds: {0: Stage/Slam}
markers: {0.2: Cue, 0.3: Finale, 2: Cue}
)",
                                                 ".timeline"));
    }

    float HeightOf(const char* name) const { return Ref(Player.Owner().Find(name))->Position().y; }

    TestWorld World{[](TypeRegistry& types) {
        types.Add<Cue>();
        types.Add<EventRecorder>();
        types.Add<Finale>();
    }};
    // Needs World, and the references below need Player, so the order of these members matters.
    TimelinePlayer& Player = World.Spawn<TimelinePlayer>(
        "TimelinePlayer: {}\nEventRecorder: {}\nchildren: [{name: Hero, position: [0, 1, 0]}, {name: Sparks}]");
    EventRecorder& Recorder = *Player.GetComponent<EventRecorder>();
    SceneObject& Sparks = *Player.Owner().Find("Sparks");
};

TEST_F(TimelineTest, PlaysAChoreographyAndPutsEverythingBack) {
    Player.Play();
    EXPECT_EQ(HeightOf("Anvil"), 10);
    EXPECT_FALSE(Sparks.IsActive());

    Player.Advance(1.5f);
    // Hop lifts the hero from 1 to 4 in half a second, at speed 2. The second clip lowers it from
    // 4 to 0 between 1 and 2, so it is at 2 now.
    EXPECT_NEAR(HeightOf("Hero"), 2, 1e-4f) << "the second clip starts where the first ended";
    EXPECT_NEAR(HeightOf("Anvil"), 2.5f, 1e-4f);
    EXPECT_TRUE(Sparks.IsActive());

    World.Run(1);
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_FALSE(Sparks.IsActive());
    EXPECT_EQ(Recorder.Heard, (Names{"Cue", "Finale", "Cue"}));

    Player.Stop();
    EXPECT_EQ(HeightOf("Hero"), 1);
    // Off since 1.8, and on again because it was on before Play().
    EXPECT_TRUE(Sparks.IsActive());
    EXPECT_EQ(Player.Owner().Find("Anvil"), nullptr);
}

TEST_F(TimelineTest, AMarkerMayRestartIt) {
    Recorder.React = [&](std::string_view) {
        // The third marker comes at 2, so a run of 3 seconds ends 1 second into the second round.
        if (Recorder.Heard.size() == 3) Player.Play();
    };
    Player.Play();
    World.Run(3);
    EXPECT_NEAR(Player.Time(), 1, 0.05f);
    EXPECT_NEAR(HeightOf("Anvil"), 5, 0.25f);
    // Hero, Sparks and one Anvil: the restart must not leave the old prop behind.
    EXPECT_EQ(Player.Owner().Children().size(), 3u);
}

TEST_F(TimelineTest, ALateStartDeliversOnlyRetroactiveMarkers) {
    Player.Play(1);
    World.Step();
    EXPECT_EQ(Recorder.Heard, Names{"Finale"});
    EXPECT_TRUE(App().Audio().History().empty());
}

TEST_F(TimelineTest, MutingRightAfterPlayStillSilencesTheFirstSound) {
    // The muted round has to come first, as the history keeps the sound of the other.
    for (const bool isMuted : {true, false}) {
        Player.Play();
        Player.SetAudioMuted(isMuted);
        World.Step();
        EXPECT_EQ(App().Audio().History().size(), isMuted ? 0u : 1u);
    }
}

}  // namespace
}  // namespace knockabout
