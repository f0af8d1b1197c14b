#include <filesystem>
#include <fstream>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/build_info.h"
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

/// Content names a text by its key in these fields; any other value there would reach the player untranslated.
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
};

/// The keys that content uses, by the file and line that uses them, from the files whose fields hold texts.
std::vector<std::pair<std::string, std::string>> KeysUsedByContent() {
    const std::regex keyed(R"((?:^|[\s{,])([A-Za-z]+): *([^,}#\n]+))");
    const std::regex key(R"([a-z]+(\.[a-z0-9_]+)+)");
    const std::filesystem::path resources = DefaultAssetsFolder() / "Resources";
    std::vector<std::pair<std::string, std::string>> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".template" && extension != ".asset") continue;
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);) {
            ++number;
            for (auto match = std::sregex_iterator(line.begin(), line.end(), keyed); match != std::sregex_iterator();
                 ++match) {
                const std::string field = (*match)[1];
                std::string value = (*match)[2];
                value.erase(value.find_last_not_of(' ') + 1);
                if (std::ranges::find(KeyFields, field) == std::end(KeyFields)) continue;
                // A "text:" or "name:" field also names a child object; only texts of the interface are keys.
                const bool mustBeKey = field != "text" && field != "name";
                if (!mustBeKey && !std::regex_match(value, key)) continue;
                const std::string where = fmt::format(
                    "{}:{}: {}", std::filesystem::relative(entry.path(), resources).string(), number, field);
                used.emplace_back(where, value);
            }
        }
    }
    return used;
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

    const auto used = KeysUsedByContent();
    EXPECT_GT(used.size(), 100U) << "The search for keys finds the content's texts";
    for (const auto& [where, key] : used) {
        EXPECT_TRUE(english.contains(key)) << where << ": \"" << key << "\" is not a key of the English table";
        EXPECT_TRUE(spanish.contains(key)) << where << ": \"" << key << "\" is not a key of the Spanish table";
    }
}

}  // namespace

}  // namespace knockabout
