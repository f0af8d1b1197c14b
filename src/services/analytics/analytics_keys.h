/*
 * Gives the reported events, parameters and fixed values one compile-time spelling each, grouped
 * by subject. In the level, rating and advertisement groups the event names stand at the top, with
 * parameters and values in nested namespaces. The constants are inline, so many source files can
 * include this header without duplicate definitions.
 */
#pragma once

/// The names, parameters and values of every event that the game reports. Dashboards depend on these spellings.
namespace knockabout::AnalyticsKeys {

inline constexpr char Default[] = "default";

namespace Levels {
inline constexpr char LevelStart[] = "level_start";
inline constexpr char LevelFinish[] = "level_finish";

namespace Parameters {
// Carries the level's name, while Number below carries its number. AddLevelParameters fills these
// two and the keys from Count to GameMode; Result, Time and Progress are left for the sender to
// add.
inline constexpr char Level[] = "level_name";
inline constexpr char Number[] = "level_number";
inline constexpr char Count[] = "level_count";
inline constexpr char Loop[] = "level_loop";
inline constexpr char Type[] = "level_type";
inline constexpr char Diff[] = "level_diff";
inline constexpr char Random[] = "level_random";
inline constexpr char GameMode[] = "game_mode";
inline constexpr char Result[] = "result";
inline constexpr char Time[] = "time";
inline constexpr char Progress[] = "progress";
}  // namespace Parameters

namespace Values {
inline constexpr char Win[] = "win";
inline constexpr char Lose[] = "lose";
inline constexpr char Leave[] = "leave";
// The reported text is "restart", not the constant's name.
inline constexpr char Reload[] = "restart";
}  // namespace Values

namespace GameMode {
// A value for the parameter Levels::Parameters::GameMode. The two GameMode names live in different
// scopes, so the qualification decides which one is meant.
inline constexpr char Classic[] = "classic";
}  // namespace GameMode

namespace LevelDifficulties {
inline constexpr char Easy[] = "easy";
inline constexpr char Normal[] = "normal";
inline constexpr char Hard[] = "hard";
}  // namespace LevelDifficulties
}  // namespace Levels

namespace RateUs {
inline constexpr char RateUsEvent[] = "rate_us";

namespace Parameters {
inline constexpr char Reason[] = "show_reason";
inline constexpr char Result[] = "rate_result";
}  // namespace Parameters

namespace Values {
// An int, while the other constants here are text, so it enters the parameters as a number.
inline constexpr int CloseMark = 0;
inline constexpr char IdleShow[] = "idle_show";
}  // namespace Values
}  // namespace RateUs

namespace Ads {
inline constexpr char VideoAdsAvailable[] = "video_ads_available";
inline constexpr char VideoAdsStarted[] = "video_ads_started";
inline constexpr char VideoAdsWatch[] = "video_ads_watch";

namespace Parameters {
inline constexpr char AdType[] = "ad_type";
inline constexpr char Placement[] = "placement";
// Spelt like Levels::Parameters::Result but a separate constant, so changing one leaves the other
// as it was.
inline constexpr char Result[] = "result";
inline constexpr char Connection[] = "connection";
}  // namespace Parameters

namespace AdTryShowResult {
inline constexpr char Success[] = "success";
inline constexpr char NotAvailable[] = "not_available";
}  // namespace AdTryShowResult

namespace AdShowedResult {
inline constexpr char Watched[] = "watched";
inline constexpr char Canceled[] = "canceled";
inline constexpr char Clicked[] = "clicked";
inline constexpr char Start[] = "start";
}  // namespace AdShowedResult
}  // namespace Ads

namespace Skins {
// This group has no Parameters namespace: its keys stand side by side, and only the unlock types
// are nested.
inline constexpr char SkinUnlock[] = "skin_unlock";
inline constexpr char SkinType[] = "skin_type";
inline constexpr char SkinName[] = "skin_name";
inline constexpr char SkinRarity[] = "skin_rarity";
inline constexpr char UnlockType[] = "unlock_type";

namespace UnlockSkinTypes {
inline constexpr char Default[] = "default";
inline constexpr char RandomAds[] = "random_ads";
inline constexpr char SpecificAds[] = "specific_ads";
inline constexpr char RandomCurrency[] = "random_currency";
inline constexpr char SpecificCurrency[] = "specific_currency";
inline constexpr char PercentProgress[] = "percent_progress";
inline constexpr char ChestRoom[] = "chest_room";
}  // namespace UnlockSkinTypes
}  // namespace Skins

}  // namespace knockabout::AnalyticsKeys
