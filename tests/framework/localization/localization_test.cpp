#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "engine/ui/text.h"
#include "framework/localization/localized_text.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::Pair;
using namespace std::string_literals;

TEST(Localization, OnlyLinesOfTwoFieldsAreEntries) {
    EXPECT_THAT(SplitTsvToDictionary("a\told\r\nno tab\nb\ttwo\ttabs\n\nempty\t\ra\tnew"),
                ElementsAre(Pair("a", "new"), Pair("empty", "")));
}

TEST(Localization, ATableThatIsNotTextIsRefusedAtItsLine) {
    TestWorld world;
    const std::pair<std::string, const char*> cases[] = {
        {"día\t¡Día!\r\n", ""},
        {"day\tDay\n\x89PNG\r\n\x1a\n", "Fixture.tsv:2: is not UTF-8 text"},
        {"day\tDay\nnight\tNi\0ght\n"s, "Fixture.tsv:2: holds a control character"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(world.Refusal(text, ".tsv"), message) << text;
}

TEST(Localization, BadEscapesShowAsWritten) {
    EXPECT_EQ(UnescapeText(R"(a\nb\\n\x41\u00e9\.)"), "a\nb\\nAé.");
    EXPECT_EQ(UnescapeText(R"(\q \xZ1 \ud800 \u12\)"), R"(\q \xZ1 \ud800 \u12\)");
}

TEST(Localization, ALabelSpeaksTheDevicesLanguageOrElseEnglish) {
    const std::pair<SystemLanguage, const char*> cases[] = {{SystemLanguage::Spanish, "¡DÍA 3 de 9 {2}!"},
                                                            {SystemLanguage::German, "DAY 3 of 9"}};
    for (const auto& [language, expected] : cases) {
        TestWorld world;
        App().GetDevice().SetLanguage(language);
        world.AddFile("Texts/English.tsv", "day\tDay {0} {1}");
        world.AddFile("Texts/Spanish.tsv", "day\t¡Día {0} {1} {2}!");
        auto& label = world.Spawn<LocalizedText>(
            "{RectTransform: {}, Text: {}, LocalizedText: {localizationKey: day, caseType: Upper}}");
        label.AddValues({3, language == SystemLanguage::Spanish ? "de 9" : "of 9"});

        EXPECT_EQ(label.GetComponent<Text>()->GetText(), expected);
        EXPECT_EQ(LocalizationManager::I().GetString("Missing", CaseType::Lower), "Missing");
    }
}

TEST(Localization, WithoutAUsableTableTextsShowTheirKeys) {
    TestWorld world;
    world.Spawn(
        "LocalizationManager: {dataContainer: {localizations: [{language: Spanish, commonAsset: Texts/Spanish}]}}");
    EXPECT_EQ(LocalizationManager::I().GetString("rate.title"), "rate.title");
}

TEST(Localization, EveryTextIsTranslated) {
    TestWorld world;
    const auto keysOf = [](const char* path) {
        std::vector<std::string> keys;
        for (const auto& entry : SplitTsvToDictionary(App().Assets().Load<TextAsset>(path)->Text()))
            keys.push_back(entry.first);
        return keys;
    };
    EXPECT_THAT(keysOf("Texts/Spanish"), testing::ContainerEq(keysOf("Texts/English")));
}

}  // namespace

}  // namespace knockabout
