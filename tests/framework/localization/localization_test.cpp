#include <algorithm>
#include <cctype>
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

/// Content names a text by its key in these fields, and in the lists that they hold; any other words there would
/// reach the player untranslated.
constexpr std::string_view KeyFields[] = {
    "localizationKey",
    "specialText",
    "defaultText",
    "mainRewardText",
    "dailyMissionTarget",
    "levelFormatText",
    "maxPriceText",
    "freePriceText",
    "customFormat",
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

/// Fields of these names in a component name one of its objects, such as the label that it writes to, and "name" in
/// an object is that object's own name.
constexpr std::string_view FieldsThatAlsoNameObjects[] = {"text", "name", "policyTexts"};

/// Fields whose words are no sentence of the game's own.
constexpr std::string_view WordsThatStayAsTheyAre[] = {
    "countriesWithPrivacy",  // Compared with the country that the look-up answers; never shown.
    "names",                 // The robots' names, the same in every language.
};

/// The testers' menu speaks English, as its captions in code do.
constexpr std::string_view FoldersInEnglish[] = {"Resources/DebugMenu/"};

struct ContentText {
    std::string Where;
    std::string Value;
};

struct ContentTexts {
    /// From the fields that hold keys, in every file.
    std::vector<ContentText> Keys;
    /// Words that would be shown as they are written.
    std::vector<ContentText> Words;
    /// Keys in fields that are not listed above, whose other values go unchecked.
    std::vector<ContentText> KeysElsewhere;
};

/// "Title/Label.localizationKey" sets the field "localizationKey".
std::string_view FieldOf(std::string_view key) {
    return key.substr(key.find_last_of("./") + 1);
}

/// What holds a field: "Text" for "Label/Text.text", else the name of the map that holds it.
std::string_view OwnerOf(std::string_view key, std::string_view map) {
    const std::size_t dot = key.rfind('.');
    if (dot == key.npos) return map;
    const std::size_t slash = key.rfind('/', dot);
    return key.substr(slash == key.npos ? 0 : slash + 1, dot - (slash == key.npos ? 0 : slash + 1));
}

/// Words, and not a number, a symbol or a format's placeholders such as "{0:N0}".
bool HasWords(std::string_view text) {
    static const std::regex letter(R"((^|\})[^{]*[A-Za-z])");
    return std::regex_search(text.begin(), text.end(), letter);
}

template <std::size_t Size>
bool IsAmong(std::string_view name, const std::string_view (&names)[Size]) {
    return std::ranges::find(names, name) != std::end(names);
}

/// The map that holds a value: its name, and whether it is a scene object.
struct Holder {
    std::string_view Map;
    bool IsObject = false;
};

/// `isObject` tells whether the node, if it is a map, is a scene object: the root of a template, a child, or one that
/// `set` changes.
void GatherTexts(const ContentNode& node, std::string_view key, Holder holder, bool isObject, bool isInEnglish,
                 ContentTexts& texts) {
    if (node.Form == ContentNode::Kind::List) {
        for (const ContentNode& item : node.Children)
            GatherTexts(item, key, holder, FieldOf(key) == "children", isInEnglish, texts);
        return;
    }
    if (node.Form == ContentNode::Kind::Map) {
        // A list's item is named after the list.
        const Holder self{FieldOf(key), isObject || node.Find("template")};
        for (const ContentNode& child : node.Children)
            GatherTexts(child, child.Key, self, FieldOf(key) == "set", isInEnglish, texts);
        return;
    }
    if (node.Form != ContentNode::Kind::Scalar || !HasWords(node.Text)) return;

    const std::string_view field = FieldOf(key);
    const std::string_view owner = OwnerOf(key, holder.Map);
    const bool isComponent = !owner.empty() && std::isupper(static_cast<unsigned char>(owner[0]));
    const std::string where = fmt::format("{}:{}: {}", *node.Location.File, node.Location.Line, field);
    static const std::regex words(R"([A-Za-z]+[,.;:!?]* +[A-Za-z]+)");
    if (field == "text" && owner == "Text") {
        // A label's own text, which shows as it is written.
        if (!isInEnglish) texts.Words.push_back({where, node.Text});
    } else if (IsAmong(field, KeyFields)) {
        const bool namesObject =
            IsAmong(field, FieldsThatAlsoNameObjects) && (isComponent || (field == "name" && holder.IsObject));
        if (!namesObject) texts.Keys.push_back({where, node.Text});
    } else if (LooksLikeKey(node.Text)) {
        texts.KeysElsewhere.push_back({where, node.Text});
    } else if (!isInEnglish && std::regex_search(node.Text, words) && !IsAmong(field, WordsThatStayAsTheyAre)) {
        texts.Words.push_back({where, node.Text});
    }
}

/// The texts of every content file, by the file and line that hold them.
ContentTexts TextsOfContent() {
    const std::filesystem::path assets = DefaultAssetsFolder();
    ContentTexts texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".template" && extension != ".scene" && extension != ".asset") continue;
        const std::string name = std::filesystem::relative(entry.path(), assets).generic_string();
        const bool isInEnglish =
            std::ranges::any_of(FoldersInEnglish, [&](std::string_view folder) { return name.starts_with(folder); });
        GatherTexts(ParseContent(ReadWholeFile(entry.path()), name), "", {}, extension != ".asset", isInEnglish, texts);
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
    for (const auto& [where, key] : content.KeysElsewhere)
        ADD_FAILURE() << where << ": \"" << key << "\" is a key in a field that is not among the KeyFields";
}

}  // namespace

}  // namespace knockabout
