/*
 * Feeds the formatter, the case changes and the JSON parser ordinary input next to malformed
 * input, which must come through unchanged or be refused.
 */
#include <gtest/gtest.h>

#include "engine/text/json.h"
#include "engine/text/text_format.h"
#include "engine/text/unicode.h"

namespace knockabout {
namespace {

TEST(TextFormat, FillsWhatItCanAndShowsTheRestAsWritten) {
    // Rounding turns 59.5 into 60, and -0.1 into 0 without a minus sign. Unknown or unclosed
    // placeholders stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0} {1}", "59.5 Bolt 59.5"}, {"{1:0.} fps", "60 fps"},
        {"{1:000.00}", "059.50"},          {"{1:0.##} {1:F3}", "59.5 59.500"},
        {"{2:N0}", "-1,234,567"},          {"{3} {3:0}", "-0.1 0"},
        {"{{0}} {{{0}}}", "{0} {Bolt}"},   {"{4} {x} {-1}", "{4} {x} {-1}"},
        {"{ {0} {", "{ Bolt {"},           {"{1:F99999}", "59.5"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(FormatText(format, "Bolt", 59.5, -1234567, -0.1f), expected);
}

TEST(Unicode, ChangesCaseBeyondAsciiAndKeepsBrokenBytes) {
    EXPECT_EQ(ToUpper("¡añade ёж 勝 🤖!"), "¡AÑADE ЁЖ 勝 🤖!");
    EXPECT_EQ(ToLower("ÉXITO Ω"), "éxito ω");
    // None of these bytes is valid UTF-8. Decoded carelessly, C1 A1 would give 0x61, an "a", and
    // wrongly change.
    EXPECT_EQ(ToUpper("a\xFFz\xC1\xA1z\xC3"), "A\xFFZ\xC1\xA1Z\xC3");
}

TEST(Json, KeepsTheOrderOfMembersAndRefusesWhatIsNotJson) {
    const std::string text = R"({"z":[1,2.5,null],"a":{"ok":true,"name":"é\n"}})";
    EXPECT_EQ(Json::Parse(text)->Dump(), text);

    // Properly nested, but 100,000 levels would exhaust the stack of a recursive parser.
    const std::string abyss = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& bad : {std::string(), std::string("<html>"), std::string(R"({"a":)"), abyss}) {
        EXPECT_FALSE(Json::Parse(bad));
    }
}

}  // namespace

}  // namespace knockabout
