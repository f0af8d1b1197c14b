/*
 * Runs the wheel templates with a minimal prize, slice and wheel type of the tests' own. The
 * fixture registers those types, supplies the slice template and builds wheels from configuration
 * text; each wheel records where it stopped through its OnStoppedOnIndex override. The tests then
 * check the layout angles, the length and end of a spin, the spacing of exceptional stops, and the
 * errors for setups or targets that cannot work.
 */
#include "metagame/wheel/base_wheel.h"

#include <gmock/gmock.h>

#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Inherit brings in the fields of the base, among them the exceptionalReward that the texts below
// set on a slice.
struct Prize : BaseWheelSliceConfiguration {
    static void Describe(Fields<Prize>& fields) {
        fields.Inherit<BaseWheelSliceConfiguration>();
        fields.Add("coins", &Prize::Coins);
    }

    int Coins = 0;
};

class PrizeList final : public BaseWheelConfiguration<Prize> {};

class PrizeSlice final : public BaseWheelSlice<Prize> {
public:
    // Keeps the coins of the configuration it was given, so a test can tell which entry went to
    // which slice.
    void Initialize(const Prize& prize, int /*wheelIndex*/) override { Coins = prize.Coins; }

    int Coins = 0;
};

class PrizeWheel final : public BaseWheel<PrizeSlice, PrizeList, Prize> {
public:
    std::vector<int> Stops;

private:
    void OnStoppedOnIndex(int index) override { Stops.push_back(index); }
};

class Wheel : public testing::Test {
protected:
    static constexpr char EightSlices[] =
        "slicesCount: 8, sliceConfigurations: [{}, {}, {coins: 7}, {}, {}, {}, {}, {}]";

    static std::string WheelText(const std::string& configuration) {
        return "PrizeWheel: {wheelSliceTemplate: Slice, wheelConfiguration: {rotationStartSpeed: 20, " + configuration +
               "}}";
    }

    // The template has a position other than zero on purpose: the layout test expects zero, which
    // only the wheel can have put there.
    Wheel() { world.AddFile("Slice.template", "{position: [1, 2, 3], PrizeSlice: {}}"); }

    // Initialize must follow Spawn and come before any spin. The world owns the wheel, so the
    // reference is good for as long as the object lives there.
    PrizeWheel& MakeWheel(const std::string& configuration, int startIndex) {
        auto& wheel = world.Spawn<PrizeWheel>(WheelText(configuration));
        wheel.Initialize(startIndex);
        return wheel;
    }

    static float AngleOf(const Component& component) { return component.Owner().LocalEulerAngles().z; }

    TestWorld world{[](TypeRegistry& types) {
        types.Add<PrizeList>();
        types.Add<PrizeSlice>();
        types.Add<PrizeWheel>();
    }};
};

TEST_F(Wheel, LaysItsSlicesOutClockwiseAndStartsOnTheGivenOne) {
    const PrizeWheel& wheel = MakeWheel(EightSlices, 6);
    ASSERT_EQ(wheel.WheelSlices().size(), 8u);
    // Eight slices take 45 degrees each. Slice i sits at 67.5 - 45 * i, so slice 2 is at -22.5,
    // read back as 337.5. The wheel itself stands at 45 * 6 = 270 for slice 6.
    EXPECT_NEAR(AngleOf(*wheel.WheelSlices()[0]), 67.5f, 0.01f);
    EXPECT_NEAR(AngleOf(*wheel.WheelSlices()[2]), 337.5f, 0.01f);
    EXPECT_EQ(wheel.WheelSlices()[2]->Coins, 7);
    EXPECT_EQ(wheel.WheelSlices()[2]->Owner().LocalPosition(), Vector3(0));
    EXPECT_NEAR(AngleOf(wheel), 270, 0.01f);
}

TEST_F(Wheel, SpinsForwardToItsTargetInTheSameFramesAtAnyFrameRate) {
    std::vector<int> frameCounts;
    for (const float frameRate : {30.0f, 120.0f}) {
        world.SetFrameRate(frameRate);
        PrizeWheel& wheel = MakeWheel(std::string(EightSlices) + ", timesToRotate: 2, curve: Linear", 6);
        float last = AngleOf(wheel);
        float turned = 0;
        int frames = 0;
        wheel.StartSpin(1);
        // A second request during a spin must change nothing: the one stop recorded below is 1,
        // not 4.
        wheel.StartSpin(4);
        for (; wheel.Stops.empty() && frames < 2000; ++frames) {
            // The remainder takes each change the short way round, so passing from 359 to 1 adds 2
            // and not -358. This holds while the wheel turns less than 180 degrees between two
            // readings.
            turned += std::remainder(AngleOf(wheel) - std::exchange(last, AngleOf(wheel)), 360.0f);
            world.Step();
        }
        // Many more steps after the stop show that it is reported once and that the wheel stays
        // where it is.
        world.Step(300);

        EXPECT_THAT(wheel.Stops, ElementsAre(1));
        EXPECT_EQ(wheel.CurrentSliceIndex(), 1);
        // Two full turns are 720 degrees, and going forward from 270 to 45 takes another 135,
        // which makes 855.
        EXPECT_NEAR(turned, 855, 0.1f);
        EXPECT_NEAR(AngleOf(wheel), 45, 0.01f);
        frameCounts.push_back(frames);

        // With -1 the wheel picks the slice itself, so the expected angle is worked out from the
        // index it reports.
        wheel.StartSpin(-1);
        ASSERT_TRUE(world.RunUntil([&] { return wheel.Stops.size() == 2; }, 60));
        EXPECT_NEAR(std::remainder(AngleOf(wheel) - 45 * wheel.Stops[1], 360.0f), 0, 0.01f);
    }
    EXPECT_EQ(frameCounts[0], frameCounts[1]);
    // The integer division gives 85, about twice the 42.75 frames that a steady 20 degrees a frame
    // would take.
    EXPECT_GT(frameCounts[0], 2 * 855 / 20) << "it slows down";
}

TEST_F(Wheel, AnExceptionalStopIsFollowedByAStreakOfOrdinaryOnes) {
    PrizeWheel& wheel = MakeWheel(
        "slicesCount: 3, sliceConfigurations: [{}, {exceptionalReward: true}, {exceptionalReward: true}], "
        "useMinLoseStreakForExceptional: true, minLoseStreak: 3",
        -1);
    std::vector<int> streaks;
    for (int spin = 0, losses = 0; spin < 200; ++spin) {
        if (wheel.GetRandomStopIndex() == 0) {
            ++losses;
        } else {
            streaks.push_back(std::exchange(losses, 0));
            // The default of -1 makes a counter that was never saved fail too, instead of passing
            // for a reset one.
            EXPECT_EQ(App().Preferences().Load("LoseStreakCounter", -1), 0);
        }
    }
    // An exceptional stop needs three ordinary ones before it, so 200 draws hold at most 50.
    // Asking for more than 20 also makes sure there is a second streak for the minimum below.
    ASSERT_GT(streaks.size(), 20u);
    // The first streak is skipped, because the rule is checked between two exceptional stops and
    // nothing came before that one.
    EXPECT_EQ(*std::min_element(streaks.begin() + 1, streaks.end()), 3);
}

TEST_F(Wheel, WhatCouldNeverStopIsRefused) {
    EXPECT_THAT(world.Refusal(WheelText("slicesCount: 2, sliceConfigurations: [{}]")), HasSubstr("slicesCount"));
    EXPECT_THAT(world.Refusal(WheelText("slicesCount: 1, sliceConfigurations: [{exceptionalReward: true}], "
                                        "useMinLoseStreakForExceptional: true")),
                HasSubstr("a slice that is not exceptional"));

    // Valid indices are 0 to 7. Unlike a bad configuration, a bad target is logged as an error and
    // the wheel remains.
    MakeWheel(EightSlices, 0).StartSpin(8);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("has no slice 8")));
}

}  // namespace
}  // namespace knockabout
