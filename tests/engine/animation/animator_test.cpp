/*
 * Spawns animators from short YAML texts, moves time on and reads what they did from a Dial and an
 * EventRecorder on the same object. Advance() moves one animator by an exact time, while
 * World.Run() and World.Step() go through whole frames, which is why checks after them often allow
 * a tolerance. The tests cover clips on their own, controllers with states and triggers, the
 * refusal of bad settings, and the SpringBone component.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/time/game_time.h"
#include "support/event_recorder.h"
#include "support/test_world.h"

namespace knockabout {

// Something to animate: a number, a text and a colour. Tracks reach the fields by the names given
// in Describe(), as in "Dial.value".
struct Dial final : Component {
    static void Describe(Fields<Dial>& fields) {
        fields.Add("value", &Dial::Value);
        fields.Add("label", &Dial::Label);
        fields.Add("tint", &Dial::Tint);
    }

    float Value = 0;
    std::string Label = "off";
    Color Tint;
};

// Attached to a state by its name, as the Hide state of Popup does.
struct ExitCounter final : StateBehaviour {
    int Exits = 0;
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { ++Exits; }
};

namespace {

using Names = EventRecorder::Names;

class AnimatorTest : public testing::Test {
protected:
    // The settings follow "Animator:" directly, so they have to begin with a space or a line break
    // to be valid YAML. Another call points Subject, Gauge and Recorder at the new object.
    void Spawn(const std::string& settings) {
        Subject = &World.Spawn<Animator>("Dial: {}\nEventRecorder: {}\nchildren: [{name: Arm}]\nAnimator:" + settings);
        Gauge = Subject->GetComponent<Dial>();
        Recorder = Subject->GetComponent<EventRecorder>();
    }

    // The types have to be registered before a text can name them.
    TestWorld World{[](TypeRegistry& types) {
        types.Add<Dial>();
        types.Add<EventRecorder>();
        types.Add<ExitCounter>();
    }};
    Ref<Animator> Subject;
    Ref<Dial> Gauge;
    Ref<EventRecorder> Recorder;
};

// A key of ~ stands for the value found when the state starts, so a Show that interrupts a Hide
// goes on from where the dial is. Hide passes to Hidden when its 0.2 seconds are over.
constexpr char Popup[] = R"(
  controller:
    states:
      Hidden: {}
      Show: {on: Show, tracks: {Dial.value: {0: ~, 0.2: 1}}}
      Hide: {on: Hide, tracks: {Dial.value: {0: ~, 0.2: 0}}, next: Hidden, behaviours: [ExitCounter]}
)";

// At half time the eases from 0 to 8 give 8 * 0.5 = 4, InQuad 8 * 0.25 = 2 and OutQuad 8 * 0.75 =
// 6; an ease at a key beats the track's. Smooth starts flat and passes the middle key with a slope
// of 8, which takes 1 off the 4 and gives 3.
TEST_F(AnimatorTest, KeysAreJoinedByTheirEase) {
    const struct {
        const char* Track;
        float AtHalfASecond;
    } cases[] = {
        {"{0: 0, 1: 8}", 4},
        {"{0: 0, 1 InQuad: 8}", 2},
        {"{ease: InQuad, 0: 0, 1 OutQuad: 8}", 6},
        {"{ease: Step, 0: 3, 1: 8}", 3},
        {"{ease: Smooth, 0: 0, 1: 8, 2: 16}", 3},
        {"{0.75: 5, 1: 8}", 5},
        {"7", 7},
    };
    for (const auto& [track, expected] : cases) {
        Spawn(std::string(" {clip: {tracks: {Dial.value: ") + track + "}}}");
        // Before its first key a track holds that key's value, so the one starting at 0.75 already
        // reads 5.
        Subject->Advance(0.5f);
        EXPECT_NEAR(Gauge->Value, expected, 1e-4f) << track;
    }
}

TEST_F(AnimatorTest, ClipsReachSwitchesTextsColoursAndSingleAxes) {
    Spawn(R"(
  clip:
    tracks:
      Dial.label: {0: ready, 0.5: go, 1: ~}
      Dial.tint: {0: "#000000", 1: "#ff0000 0"}
      Arm/active: {0: true, 0.9: false}
      Arm/rotation.x: {0: 0, 1: 200}
)");
    const SceneObject& arm = *Subject->Owner().Find("Arm");
    World.Run(0.75f);
    EXPECT_EQ(Gauge->Label, "go");
    // Three quarters of the way from black to red. The alpha runs from 1 to 0 meanwhile and has
    // 0.25 left.
    EXPECT_NEAR(Gauge->Tint.R, 0.75f, 0.02f);
    EXPECT_NEAR(Gauge->Tint.A, 0.25f, 0.02f);
    EXPECT_TRUE(arm.IsActive());

    // The arm starts here at about 150 degrees, 0.75 of 200. A turn around x leaves the right axis
    // where it is, whatever the angle.
    for (int frame = 0; frame < 30; ++frame) {
        World.Step();
        ASSERT_NEAR(arm.Right().x, 1, 1e-3f) << "turning past 90 degrees flipped the other axes";
    }
    // The last key is ~, which brings back the text from before the clip.
    EXPECT_EQ(Gauge->Label, "off");
    EXPECT_FALSE(arm.IsActive());
}

TEST_F(AnimatorTest, ALongFrameSkipsNoEventOfALoop) {
    Spawn(" {clip: {loop: true, length: 1, events: {0: Tick, 0.5: [Tock, Bell]}}}");
    // Passes the times 0, 0.5, 1 and 1.5 in a single step, so both rounds have to be heard, in
    // order.
    Subject->Advance(1.6f);
    EXPECT_EQ(Recorder->Heard, (Names{"Tick", "Tock", "Bell", "Tick", "Tock", "Bell"}));

    Spawn(" {clip: {loop: true, length: 1e-30, events: {0: Tick}}}");
    Subject->Advance(1);
    EXPECT_LT(Recorder->Heard.size(), 100U) << "but an absurdly short one does not hang the frame";
}

TEST_F(AnimatorTest, AnAttackReplaysFromItsStartAndMayEndItself) {
    Spawn(" {enabled: false, controller: {states: {Attack: {speed: Pace}}}}");
    const auto& jab = World.Make<AnimationClip>(
        "tracks: {Dial.value: {0: 0, 1: 10}}\nevents: {0.2: Start, 0.5: [Finish, TooLate]}", ".clip");
    // Finish and TooLate share one time. Switching off in the first must hold back the second, and
    // the animator must not write over the -1 afterwards.
    Recorder->React = [&](std::string_view name) {
        if (name != "Finish") return;
        Subject->SetEnabled(false);
        Gauge->Value = -1;
    };

    for (int attack = 0; attack < 2; ++attack) {
        Subject->OverrideClip("Attack", &jab);
        Subject->SetFloat("Pace", 2);
        Subject->SetEnabled(true);
        World.Run(0.2f);
        // At a pace of 2, 0.2 seconds play 0.4 of the clip, and 10 * 0.4 = 4. Finish comes after
        // 0.25 seconds.
        EXPECT_NEAR(Gauge->Value, 4, 0.4f);
        World.Run(0.5f);
        EXPECT_EQ(Gauge->Value, -1);
        // Empties the record as well, so the second attack is judged on its own.
        EXPECT_EQ(std::exchange(Recorder->Heard, {}), (Names{"Start", "Finish"}));
    }
}

TEST_F(AnimatorTest, TheLastOfQuickShowsAndHidesWins) {
    // With 0 frames between them the triggers all arrive in one frame; with 1 or 5 they interrupt
    // a movement of 0.2 seconds.
    for (const int framesBetween : {0, 1, 5}) {
        for (const Names& triggers : {Names{"Show", "Hide"}, Names{"Hide", "Show"}, Names{"Show", "Hide", "Show"},
                                      Names{"Show", "Show", "Hide", "Hide"}}) {
            Spawn(Popup);
            for (const std::string& trigger : triggers) {
                Subject->SetTrigger(trigger);
                World.Step(framesBetween);
            }
            World.Run(0.5f);
            EXPECT_EQ(Subject->StateName(), triggers.back() == "Show" ? "Show" : "Hidden");
            EXPECT_EQ(Gauge->Value, triggers.back() == "Show" ? 1 : 0);
        }
    }
}

TEST_F(AnimatorTest, AHideThatStartsOverLeavesItsStateOnceAtTheEnd) {
    Spawn(Popup);
    Animator& twin = Instantiate(*Subject);
    const ExitCounter& counter = *Subject->GetBehaviours<ExitCounter>().at(0);
    // The second trigger comes 0.15 seconds into the 0.2 of Hide and starts it over, which must
    // not count as leaving it. The state then ends 0.2 seconds after that trigger, within the last
    // run.
    for (int hide = 0; hide < 2; ++hide) {
        Subject->SetTrigger("Hide");
        World.Run(0.15f);
        EXPECT_EQ(counter.Exits, 0);
    }
    World.Run(0.1f);
    EXPECT_EQ(counter.Exits, 1);
    // The copy has a behaviour of its own, so the original's exit must not show there.
    EXPECT_EQ(twin.GetBehaviours<ExitCounter>().at(0)->Exits, 0);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionButNotThroughASwitchOff) {
    Spawn(R"(
  controller:
    states:
      Idle: {transitions: [{to: Down, on: Down}]}
      Down: {length: 0.2, transitions: [{to: Up, on: Up, at: 1}]}
      Up: {length: 0.2, next: Idle}
      Locked: {if: {State: 2}}
)");
    Subject->SetTrigger("Down");
    // Set too early: the way to Up opens at the end of Down, so the trigger has to be kept for 0.2
    // seconds.
    Subject->SetTrigger("Up");
    World.Run(0.1f);
    EXPECT_EQ(Subject->StateName(), "Down");
    World.Run(0.2f);
    EXPECT_EQ(Subject->StateName(), "Up");

    Subject->SetTrigger("Down");
    Subject->SetEnabled(false);
    Subject->SetEnabled(true);
    World.Step();
    // Switching off goes back to the first state and forgets the trigger; had it been kept, this
    // would be Down.
    EXPECT_EQ(Subject->StateName(), "Idle");

    // Locked has a condition and no transition leading to it, so it is entered straight from Idle.
    Subject->SetInteger("State", 2);
    World.Step();
    EXPECT_EQ(Subject->StateName(), "Locked");
}

TEST_F(AnimatorTest, AStateBlendsInFromThePoseItFinds) {
    Spawn(" {controller: {states: {Pose: {blend: 1, tracks: {Dial.value: 10}}}}}");
    Subject->Advance(0.5f);
    // Halfway through a blend of 1 second, from the 0 it found to 10.
    EXPECT_NEAR(Gauge->Value, 5, 1e-3f);
    Subject->Advance(0.5f);
    EXPECT_EQ(Gauge->Value, 10);
}

TEST_F(AnimatorTest, OnlyRealTimeAnimatorsIgnoreAFrozenGame) {
    App().Time().SetScale(0);
    for (const bool isRealTime : {false, true}) {
        Spawn(" {clip: {tracks: {Dial.value: {0: 0, 0.2: 1}}}}");
        Subject->SetRealTime(isRealTime);
        World.Run(0.3f);
        EXPECT_EQ(Gauge->Value, isRealTime ? 1 : 0);
    }
}

TEST_F(AnimatorTest, MistakesAreRefusedAtLoad) {
    const std::pair<const char*, const char*> cases[] = {
        {"{clip: {tracks: {Dial.valeu: 1}}}", "no such field"},
        {"{clip: {tracks: {Leg/scale: 1}}}", "animates Leg/scale"},
        {"{clip: {tracks: {scale: {1: 0, 0.5: 1}}}}", "must be later"},
        {"{clip: {tracks: {scale: {1 Wobbly: 0}}}}", "expected an ease"},
        {"{clip: {length: 1, events: {2: Late}}}", "beyond the clip's length"},
        {"{controller: {states: {Idle: {next: Nowhere}}}}", "no state named \"Nowhere\""},
        {"{}", "either a controller or a clip"},
    };
    for (const auto& [settings, problem] : cases) {
        const std::string refusal = World.Refusal(std::string("Animator: ") + settings);
        EXPECT_NE(refusal.find(problem), std::string::npos) << settings << " gave: " << refusal;
    }
}

TEST_F(AnimatorTest, ASpringBoneTrailsWithinItsLimitAndComesToRest) {
    for (const float framesPerSecond : {10.0f, 144.0f}) {
        World.SetFrameRate(framesPerSecond);
        SceneObject& head = World.Spawn("children: [{name: Antenna, SpringBone: {maxAngle: 30}}]");
        const SceneObject& antenna = *head.Find("Antenna");
        World.Step();
        head.SetPosition({5, 0, 0});
        World.Step();
        // The head jumps far in one frame, so the antenna leans back as far as it may: sin 30
        // degrees = 0.5, against the movement. The result has to be the same for long and short
        // frames.
        EXPECT_NEAR(antenna.Up().x, -0.5f, 0.01f);
        World.Run(4);
        EXPECT_NEAR(antenna.Up().y, 1, 1e-3f);
    }
}

}  // namespace
}  // namespace knockabout
