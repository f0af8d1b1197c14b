/*
 * Checks how text is broken into lines, shrunk to fit and drawn as glyph pictures, and that a
 * missing font file is refused by name. Line breaking is tested on TextLayout alone with the
 * interface's font, and fitting on Text components in a shown tree.
 */
#include "engine/ui/text.h"

#include "engine/text/utf8.h"
#include "engine/ui/font/font.h"
#include "engine/ui/ui_settings.h"
#include "ui_fixture.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UiText : public UiFixture {
protected:
    // Turns the laid out glyphs back into UTF-8, one string per line, so that dropped spaces and
    // feeds show in the result.
    static std::vector<std::string> LinesOf(std::string_view text, float ems) {
        TextLayout layout;
        layout.Arrange(App().Ui().GetFont(), text, 0, ems);
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            lines.emplace_back();
            for (const TextLayout::Glyph& glyph : layout.GlyphsOf(line)) Utf8::Append(lines.back(), glyph.Character);
        }
        return lines;
    }
};

TEST_F(UiText, LinesBreakAtSpacesAndFeedsAndInsideWordsOnlyWhenTheyMust) {
    EXPECT_THAT(LinesOf("Get more  coins\n\nnow", 5), ElementsAre("Get more", "coins", "", "now"));
    // The zeros start a line of their own and are cut only because they do not fit there either.
    // With a width of zero, as below, each line still takes one character.
    EXPECT_THAT(LinesOf("a 0000000", 2), ElementsAre("a", "000", "000", "0"));
    EXPECT_THAT(LinesOf("ab", 0), ElementsAre("a", "b"));
    EXPECT_THAT(LinesOf("é€😀И", 99), ElementsAre("é€😀И"));
    // Each byte that cannot be decoded becomes one replacement mark, and the z after a broken
    // start survives.
    EXPECT_THAT(LinesOf("a\xFF\xE2z\xF0\x9F", 99), ElementsAre("a��z��"));
    EXPECT_LT(App().Ui().GetFont().Kerning('A', 'V'), -0.01f);
}

TEST_F(UiText, ShrinksUntilItFitsButNotBelowItsMinimum) {
    Show(R"({name: Line, RectTransform: {size: [300, 100]}, Text: {text: Play, size: 80, minSize: 30}},
            {name: Block, RectTransform: {size: [300, 200]}, Text: {text: Unbeatable robot, size: 80, wrap: true}})");
    auto& line = Get<Text>("Line");
    EXPECT_EQ(line.FittedSize(), 80);
    line.SetText("Play it again");
    EXPECT_NEAR(line.FittedExtent().x, 290, 10.2f);
    line.SetText("Play it again, and again, and again");
    EXPECT_EQ(line.FittedSize(), 30);
    line.GetRectTransform().SetWidth(2000);
    EXPECT_EQ(line.FittedSize(), 80);

    auto& block = Get<Text>("Block");
    // Two lines at 80 would be 2.2 * 80 = 176 high and fit into 200, so it is the width of the
    // longer word that limits the size.
    EXPECT_LT(block.FittedSize(), 60) << "rather than cut a word";
    EXPECT_NEAR(block.FittedExtent().y, 2.2f * block.FittedSize(), 1) << "two lines";
}

TEST_F(UiText, PicturesDrawnAheadAreTheOnesDrawnOnTheSpotAndComeAgainWhenAskedAgain) {
    const std::vector<std::string>& files = App().Ui().Settings().Fonts;
    Font onTheSpot(files);
    Font ahead(files);
    ahead.DrawAhead("Añ0 A!");
    // In any order, the last one most likely before the thread has reached it.
    for (const char32_t character : {U'!', U'A', U'ñ', U'0', U'A', U'z'}) {
        const GlyphPicture expected = onTheSpot.Picture(character);
        const GlyphPicture picture = ahead.Picture(character);
        // Without this, two empty pictures would pass as equal.
        ASSERT_FALSE(expected.Field.Pixels.empty());
        EXPECT_EQ(picture.Field.Pixels, expected.Field.Pixels) << static_cast<int>(character);
        EXPECT_EQ(picture.TopLeft, expected.TopLeft);
    }
}

TEST_F(UiText, AMissingFontIsAContentError) {
    EXPECT_THAT(world.Refusal("{type: UiSettings, fonts: [/no/Such.ttf]}", ".asset"), HasSubstr("/no/Such.ttf"));
}

}  // namespace
}  // namespace knockabout
