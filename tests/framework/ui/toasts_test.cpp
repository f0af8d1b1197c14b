/*
 * Checks that toasts queue up, drop repeats, let touches through and announce a failed save. The
 * tests send requests to the ToastManager singleton, run the world for a set time and read the
 * popup's text through Line(). Each expected text depends on the total time run so far.
 */
#include "engine/storage/save_store.h"
#include "engine/ui/text.h"
#include "framework/core/time/time_manager.h"
#include "framework/ui/toasts/toast_manager.h"
#include "framework/ui/toasts/toast_popup.h"
#include "support/full_disk.h"
#include "support/screens_fixture.h"

namespace knockabout {
namespace {

class ToastsTest : public ScreensFixture {
protected:
    TextualToastInfo& Toast(std::string_view fields) {
        return world.Make<TextualToastInfo>(fmt::format("{{type: TextualToastInfo, {}}}", fields));
    }
    // The popup must already exist, because its pointer is followed unchecked. Null means no text
    // was found under it, which is how a finished toast shows.
    static Text* Line() { return Screens().GetScreen<ToastPopup>()->Owner().GetComponentInChildren<Text>(); }
};

TEST_F(ToastsTest, TheyTakeTurnsWithoutRepeatsEvenWhileTimeStands) {
    TimeManager::Instance().SetTimeScale(0);
    const TextualToastInfo& a = Toast("text: A");
    const TextualToastInfo& b =
        Toast("text: B, useExtendedTextInfo: true, extendedTextInfo: {textColor: black, fontSize: 90}");
    const TextualToastInfo& c = Toast("text: C");
    // Six requests leave three turns of roughly 1.5 seconds each, so the checks at 1.4, 1.7, 3.2
    // and 4.7 seconds find A, B, C and nothing.
    for (const TextualToastInfo* toast : {&a, &a, &b, &a, &c, &b}) ToastManager::Instance().ShowToast(toast);
    const float usualSize = Line()->FontSize();

    world.Run(1.4f);
    EXPECT_EQ(Line()->GetText(), "A");
    world.Run(0.3f);
    EXPECT_EQ(Line()->GetText(), "B");
    EXPECT_EQ(Line()->FontSize(), 90);
    EXPECT_EQ(Line()->GetColor().R, 0);
    world.Run(1.5f);
    EXPECT_EQ(Line()->GetText(), "C");
    EXPECT_EQ(Line()->FontSize(), usualSize);
    EXPECT_EQ(Line()->GetColor(), Color{});
    world.Run(1.5f);
    EXPECT_EQ(Line(), nullptr);
    EXPECT_THAT(Screens().ShowedPopups(), testing::IsEmpty());
}

TEST_F(ToastsTest, AToastLetsTouchesThroughAndComesBackWhenAskedAgain) {
    ShowWith("{template: Ui/Kit/Button, name: Buy, RectTransform: {position: [0, 260]}}");
    ToastManager::Instance().ShowToast(nullptr);
    for (int round = 0; round < 2; ++round) {
        ToastManager::Instance().ShowNoCurrency();
        world.Run(0.5f);
        EXPECT_EQ(Line()->GetText(), "Not enough coins");
        EXPECT_THAT(Targets(), testing::ElementsAre("Buy"));
        // With the 0.5 above this outlasts a turn, so the second round asks for a toast that has
        // already gone.
        world.Run(2);
    }
}

TEST_F(ToastsTest, ThePlayerIsToldOnceThatProgressCantBeSaved) {
    ToastManager::Instance().DummyCall();
    const FullDisk full;
    const auto saveAndWait = [this](int coins) {
        App().Saves().Save("coins", coins);
        App().Saves().Flush();
        world.Run(0.5f);
    };
    saveAndWait(1);
    ASSERT_NE(Line(), nullptr);
    EXPECT_EQ(Line()->GetText(), "Progress can't be saved. Free up some space.");
    // The first message has to be gone by now, or the null check below could not tell that the
    // second failure stayed silent.
    world.Run(5);
    saveAndWait(2);
    EXPECT_EQ(Line(), nullptr);
}

}  // namespace
}  // namespace knockabout
