/*
 * Checks how presses and releases that arrive between frames are handed out as touch phases, frame
 * by frame.
 */
#include "engine/input/input_state.h"

#include <gmock/gmock.h>

namespace knockabout {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

/// The first finger's phase in each frame until no finger is left.
std::vector<TouchPhase> PlayOut(InputState& input) {
    std::vector<TouchPhase> phases;
    // Each BeginFrame moves the touches on by one phase. The cap of six ends the loop if a finger
    // never lifts.
    for (input.BeginFrame(); !input.Touches().empty() && phases.size() < 6; input.BeginFrame()) {
        phases.push_back(input.Touches().front().Phase);
    }
    return phases;
}

TEST(Touches, ADoubleTapWithinOneFrameIsSeenAsTwoWholeTaps) {
    InputState input;
    for (int tap = 0; tap < 2; ++tap) {
        input.Press(0, {5, 5});
        input.Release(0, {5, 5});
    }
    // Four events came before the first frame, and each gets a frame of its own.
    EXPECT_THAT(PlayOut(input), ElementsAre(Began, Ended, Began, Ended));
}

TEST(Touches, WithoutMultiTouchASecondFingerIsIgnoredAndCancellingLiftsTheFirst) {
    InputState input;
    input.SetMultiTouchEnabled(false);
    input.Press(0, {5, 5});
    input.Press(1, {9, 9});
    input.Move(1, {8, 8});
    // Uses up the Began phase, so Canceled is the one phase left to see.
    input.BeginFrame();
    EXPECT_EQ(input.Touches().size(), 1);

    input.CancelTouches();
    EXPECT_THAT(PlayOut(input), ElementsAre(Canceled));
}

}  // namespace
}  // namespace knockabout
