/*
 * Drives a CommonInputReader through the game's input state and named events, and checks which
 * presses, lifts and drags it passes on. The fixture records the reader's callbacks in Heard and
 * Drags, and subscribes before Initialize so that nothing reported from there is missed. Press and
 * Lift change a finger's state, step the world and then send the event, which carries no finger,
 * so the reader has to find the finger itself.
 */
#include <gmock/gmock.h>

#include "engine/input/input_state.h"
#include "framework/core/events/events_manager.h"
#include "gameplay/input/common_input_reader.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

class InputReader : public testing::Test {
protected:
    void Start(const std::string& fields = "") {
        Reader =
            &World.Spawn<CommonInputReader>("CommonInputReader: {downEventKey: Down, upEventKey: Up, " + fields + "}");
        Reader->OnPointerDownEvent.Add([this](Vector2 at) { Heard.push_back(fmt::format("down {}", at.x)); });
        Reader->OnPointerUpEvent.Add([this] { Heard.emplace_back("up"); });
        Reader->OnDrag.Add([this](const NewInputInfo& drag) { Drags.push_back(drag); });
        Reader->Initialize();
        World.SetFrameRate(50);
    }
    void Press(int finger, float x) {
        App().Input().Press(finger, {x, 100});
        World.Step();
        EventsManager::Instance().Send("Down");
    }
    void Lift(int finger) {
        App().Input().Release(finger, {0, 0});
        World.Step();
        EventsManager::Instance().Send("Up");
    }

    TestWorld World;
    Ref<CommonInputReader> Reader;
    std::vector<std::string> Heard;
    std::vector<NewInputInfo> Drags;
};

TEST_F(InputReader, ReportsADragFromItsStartAndFromALaggingPoint) {
    Start("coefficientOfConvergence: 0.5");
    Press(0, 100);
    App().Input().Move(0, {130, 140});
    World.Step(3);
    ASSERT_GE(Drags.size(), 2u);
    EXPECT_EQ(Drags[0].RealDelta, Vector2(30, 40));
    // The first drag is measured from the press, (130, 140) less (100, 100). With a coefficient of
    // 0.5 the lagging point then covers half the gap, which leaves (15, 20), while the magnitude
    // stays 50 from the start.
    EXPECT_EQ(Drags[1].RealDelta, Vector2(15, 20));
    EXPECT_EQ(Drags[1].Magnitude, 50);
    EXPECT_LT(glm::distance(Drags[1].Direction, {0.6, 0.8}), 0.001);

    Lift(0);
    Drags.clear();
    World.Step(3);
    EXPECT_TRUE(Drags.empty());
    EXPECT_THAT(Heard, ElementsAre("down 100", "up"));
}

TEST_F(InputReader, ASecondFingerIsIgnoredUntilTheFirstIsLifted) {
    Start();
    Press(0, 100);
    Press(1, 200);
    Press(2, 300);
    Lift(2);
    EXPECT_THAT(Heard, ElementsAre("down 100"));
    // Finger 1 is still down and takes over here, heard as a new press at 200 with no lift
    // between. Finger 2 has gone, so the last lift gives the one "up".
    Lift(0);
    Lift(1);
    EXPECT_THAT(Heard, ElementsAre("down 100", "down 200", "up"));
}

TEST_F(InputReader, NeedsAFingerAndMayKeepItsDragsToItself) {
    Start("shouldCalculateDragging: false");
    EventsManager::Instance().Send("Down");
    EXPECT_FALSE(Reader->IsDrag());
    Press(0, 100);
    World.Step(3);
    Lift(0);
    EXPECT_THAT(Heard, ElementsAre("down 100", "up"));
    EXPECT_TRUE(Drags.empty());
}

TEST_F(InputReader, ResumesAHeldDragButNotOneThatEndedWhileItWasDisposed) {
    Start();
    Press(0, 100);
    Reader->Dispose();
    // Initialize finds the finger still held and reports the same press again.
    Reader->Initialize();
    EXPECT_THAT(Heard, ElementsAre("down 100", "down 100"));

    Reader->Dispose();
    Lift(0);
    World.Step();
    // The lift went unheard, so no "up" is recorded and no drag resumes.
    Reader->Initialize();
    EXPECT_FALSE(Reader->IsDrag());
    Press(0, 250);
    EXPECT_THAT(Heard, ElementsAre("down 100", "down 100", "down 250"));

    // The mouse is always the same finger, but a press that nobody heard is not the drag that was held.
    Reader->Dispose();
    Lift(0);
    Press(0, 300);
    Reader->Initialize();
    EXPECT_FALSE(Reader->IsDrag());
    EXPECT_THAT(Heard, ElementsAre("down 100", "down 100", "down 250"));
}

}  // namespace

}  // namespace knockabout
