#include <filesystem>
#include <regex>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/build_info.h"
#include "engine/device/device.h"
#include "engine/fields/content_node.h"
#include "engine/ui/text.h"
#include "framework/localization/localized_text.h"
#include "support/child_process.h"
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
    }
}

// Shown as they are, the keys would be all that the player reads.
TEST(Localization, ATableWithoutTheTextsThatAreShownIsRefusedAtItsFile) {
    const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
        {SystemLanguage::English, "", "Resources/Texts/English.tsv:1: holds no texts"},
        {SystemLanguage::English, "sky.day Day\r\nsky.night\tNight\tNoche\n",
         "Resources/Texts/English.tsv:1: holds no texts"},
        {SystemLanguage::English, "sky.day\tDay", "Resources/Texts/English.tsv:1: has no text for sky.night"},
        {SystemLanguage::Spanish, "sky.day\tDay\nsky.night\tNight",
         "Resources/Texts/Spanish.tsv:1: has no text for sky.night"},
    };
    for (const auto& [language, english, refusal] : cases) {
        TestWorld world;
        App().GetDevice().SetLanguage(language);
        world.AddFile("Texts/English.tsv", english);
        world.AddFile("Texts/Spanish.tsv", "sky.day\tDía");
        world.Spawn("{RectTransform: {}, Text: {}, LocalizedText: {localizationKey: sky.night}}");
        EXPECT_EQ(world.TakeErrors().at(0), refusal) << english;
        // What was written in place of a key is shown as written.
        EXPECT_EQ(LocalizationManager::I().GetString("#{0}"), "#{0}");
    }
}

TEST(Localization, TheTablesNeedOneInEnglishForTheOtherLanguages) {
    TestWorld world;
    for (const char* tables : {"[{language: Spanish, commonAsset: Texts/Spanish}]",
                               "[{commonAsset: Texts/English}, {commonAsset: Texts/Spanish}]"}) {
        EXPECT_THAT(world.Refusal(fmt::format("LocalizationManager: {{dataContainer: {{localizations: {}}}}}", tables)),
                    testing::HasSubstr("localizations: needs one English table"))
            << tables;
    }
}

/// Content names a text by its key in these fields, and in the lists that they hold; any other value there would
/// reach the player untranslated.
constexpr std::string_view KeyFields[] = {
    "localizationKey",
    "specialText",
    "defaultText",
    "mainRewardText",
    "dailyMissionTarget",
    "levelFormatText",
    "skinName",
    "subsectionName",
    "text",
    "name",
    "playerDefaultName",
    "levelFormat",
    "bonusLevel",
    "bonusLevelFormat",
    "dayFormat",
    "currencyReward",
    "currencyAdditionalReward",
    "chestText",
    "unlockRandomFormat",
    "getMoneyForAd",
    "chestRoomInfo",
    "unlocked",
    "use",
    "used",
    "play",
    "policyTexts",
};

/// Fields of settings whose words are no sentence of the game's own.
constexpr std::string_view WordsThatStayAsTheyAre[] = {
    "countriesWithPrivacy",  // Compared with the country that the look-up answers; never shown.
    "names",                 // The robots' names, the same in every language.
};

struct ContentText {
    std::string Where;
    std::string Value;
};

struct ContentTexts {
    /// From the fields that hold keys, in every file.
    std::vector<ContentText> Keys;
    /// Words in any other field of a settings asset, which may be a sentence that the player reads.
    std::vector<ContentText> Words;
};

/// "Title/Label.localizationKey" sets the field "localizationKey".
std::string_view FieldOf(std::string_view key) {
    return key.substr(key.find_last_of("./") + 1);
}

void GatherTexts(const ContentNode& node, std::string_view field, bool isSettings, ContentTexts& texts) {
    if (node.Form != ContentNode::Kind::Scalar) {
        const bool isList = node.Form == ContentNode::Kind::List;
        for (const ContentNode& child : node.Children)
            GatherTexts(child, isList ? field : FieldOf(child.Key), isSettings, texts);
        return;
    }
    static const std::regex words(R"([A-Za-z]+[,.;:!?]* +[A-Za-z]+)");
    const std::string where = fmt::format("{}:{}: {}", *node.Location.File, node.Location.Line, field);
    // These also name child objects, in a component's fields; only texts of the interface are keys.
    const bool mayNameObject = field == "text" || field == "name" || field == "policyTexts";
    if (std::ranges::find(KeyFields, field) != std::end(KeyFields) && (!mayNameObject || LooksLikeKey(node.Text))) {
        texts.Keys.push_back({where, node.Text});
    } else if (isSettings && std::regex_search(node.Text, words) &&
               std::ranges::find(WordsThatStayAsTheyAre, field) == std::end(WordsThatStayAsTheyAre)) {
        texts.Words.push_back({where, node.Text});
    }
}

/// The texts of every file whose fields hold them, by the file and line that hold them.
ContentTexts TextsOfContent() {
    const std::filesystem::path resources = DefaultAssetsFolder() / "Resources";
    ContentTexts texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".template" && extension != ".asset") continue;
        const std::string name = std::filesystem::relative(entry.path(), resources).string();
        GatherTexts(ParseContent(ReadWholeFile(entry.path()), name), "", extension == ".asset", texts);
    }
    return texts;
}

TEST(Localization, EveryTextIsTranslated) {
    TestWorld world;
    const auto tableOf = [](const char* path) {
        return SplitTsvToDictionary(App().Assets().Load<TextAsset>(path)->Text());
    };
    const LocalizationTable english = tableOf("Texts/English");
    const LocalizationTable spanish = tableOf("Texts/Spanish");
    const auto keysOf = [](const LocalizationTable& table) {
        std::vector<std::string> keys;
        for (const auto& entry : table) keys.push_back(entry.first);
        return keys;
    };
    EXPECT_THAT(keysOf(spanish), testing::ContainerEq(keysOf(english)));

    const ContentTexts content = TextsOfContent();
    EXPECT_GT(content.Keys.size(), 100U) << "The search for keys finds the content's texts";
    for (const auto& [where, key] : content.Keys) {
        EXPECT_TRUE(english.contains(key)) << where << ": \"" << key << "\" is not a key of the English table";
        EXPECT_TRUE(spanish.contains(key)) << where << ": \"" << key << "\" is not a key of the Spanish table";
    }
    for (const auto& [where, text] : content.Words)
        ADD_FAILURE() << where << ": \"" << text << "\" would reach the player untranslated: give it a key";
}

}  // namespace

}  // namespace knockabout
