/*
 * Damages what the game reads and checks that it copes: its saves, single saved values, the files
 * beside the saves, and its content. Each PlayOn or PlayBeside function is one trial, working in
 * temporary folders with a game of its own, and returns a JSON result. SoakDamage builds the
 * trials of one kind at a time, has them played and judges the results, by position where each
 * case has its own expectation. Random choices come from a source seeded with the trial's seed.
 */
#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

#include "app/build_info.h"
#include "engine/fields/content_node.h"
#include "engine/storage/save_database.h"
#include "metagame/resources/currencies.h"
#include "metagame/skins/skin_handlers.h"
#include "playtest/player.h"
#include "soak/runs.h"
#include "soak/soak.h"
#include "support/child_process.h"
#include "support/journal_header.h"
#include "support/log_tap.h"

namespace knockabout {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::json;

// ---- Saves ----

enum class SaveDamage { Truncated, Noise, Absurd };
// SoakDamage goes through this list, so a new kind of damage is played only once it is added here,
// and it needs a case in NameOf and in Damage too.
constexpr std::array SaveDamages{SaveDamage::Truncated, SaveDamage::Noise, SaveDamage::Absurd};

const char* NameOf(SaveDamage damage) {
    switch (damage) {
        case SaveDamage::Truncated: return "truncated";
        case SaveDamage::Noise: return "overwritten with noise";
        case SaveDamage::Absurd: return "holding absurd values";
    }
    return "";
}

/// Negative and huge numbers, ids that nothing has, and the wrong kind of value.
Json Absurd(const Json& value, RandomSource& dice) {
    static const std::array<Json, 8> Values{-1,   -2147483648LL,  2147483647, 1e12,
                                            -7.5, "no-such-skin", "",         Json::array()};
    // The inner call gets a plain number, so the recursion ends after one level.
    if (value.is_array()) return Json::array({Absurd(Json(0), dice), "no-such-skin", 99999});
    if (value.is_object()) return Json::object({{"no-such-key", Absurd(Json(0), dice)}});
    // The upper bound of Range is exclusive, which lets a size serve as the bound of an index here
    // and below.
    return Values[dice.Range(0, static_cast<int>(Values.size()))];
}

void Damage(const fs::path& file, SaveDamage damage, RandomSource& dice) {
    const auto size = static_cast<int>(fs::file_size(file));
    if (damage == SaveDamage::Truncated) {
        // The new size is between 0 and one byte less than the old, so something is always cut
        // off, and the whole file may go.
        fs::resize_file(file, dice.Range(0, size));
    } else if (damage == SaveDamage::Noise) {
        // Opened for reading as well as writing, since opening for writing alone would empty the
        // file first.
        std::fstream bytes(file, std::ios::binary | std::ios::in | std::ios::out);
        // One to five stretches of 1 to 199 bytes. A stretch that starts near the end runs past it
        // and makes the file longer: 50 bytes from the last byte on add 49.
        for (int span = dice.Range(1, 6); span > 0; --span) {
            bytes.seekp(dice.Range(0, size));
            for (int length = dice.Range(1, 200); length > 0; --length) {
                bytes.put(static_cast<char>(dice.Range(0, 256)));
            }
        }
    } else {
        SaveDatabase database(file, SaveDatabase::Access::ReadWrite);
        // All values are copied out before the first is written, so nothing is changed while
        // ReadAll is still going through the database. The map also fixes the order in which keys
        // draw from the dice.
        std::map<std::string, std::string> values;
        database.ReadAll([&](std::string_view key, std::string_view value) { values[std::string(key)] = value; });
        for (const auto& [key, value] : values) {
            // About six values in ten are replaced. Parsing does not throw here: text that is not
            // JSON gives a discarded value, which is neither array nor object and so gets one of
            // the plain absurd values.
            if (dice.Value() < 0.6f) database.Write(key, Absurd(Json::parse(value, nullptr, false), dice).dump());
        }
    }
}

/// A few levels played, the saves damaged, and then the game must start and play on them.
Json PlayOnDamagedSaves(PlaytestOptions options, SaveDamage damage) {
    // Declared before the games, so the folder is removed only after they have closed.
    const TemporaryFolder saves;
    options.DataFolder = saves.Path();
    RandomSource dice(options.Seed);
    {
        // The braces close the first game before its files are touched, so it can't write over the
        // damage.
        Playtest game(options);
        Player(game).Play(3);
    }
    int damaged = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(saves.Path())) {
        // The dice are thrown for save files only, and about three in ten of those are left whole,
        // so damaged and whole saves also meet in one start.
        if (!SaveDatabase::IsSaveFile(entry.path()) || dice.Value() < 0.3f) continue;
        Damage(entry.path(), damage, dice);
        ++damaged;
    }
    Playtest game(options);
    Player(game).Play(2);
    // The restart makes the game read what it has itself written since it met the damage.
    game.Restart();
    Player(game).Play(1);
    // Logged errors are handed back to be counted and do not fail the trial.
    return {{"damaged", damaged}, {"errors", game.Errors()}};
}

/// One saved value damaged just so, and what the game must keep of it.
struct DamagedValue {
    std::string File;
    /// How the log names the file.
    std::string Named;
    std::string Key;
    // JSON text, written to the database as it stands, so a string needs its own quotes.
    std::string Saved;
    std::string Kept;
    /// What the game holds of it, in the words of `Kept`.
    std::string (*Holds)();
};

std::string Coins() {
    return std::to_string(MainMoneyHandler::Instance().Balance());
}

std::string Sets() {
    const SetsSkinResourceHandler& sets = SetsSkinResourceHandler::Instance();
    std::string owned;
    // The ids are asked for in a fixed order, so that the result can be compared as text with
    // Kept.
    for (const char* id : {"default", "dino", "ninja"}) {
        if (sets.HasResource(SkinValue(id))) owned += fmt::format("{} ", id);
    }
    return owned + "wearing " + sets.UsedSkin();
}

const std::vector<DamagedValue>& DamagedValues() {
    const std::string coins(Wallet::SaveFilePath);
    // Both numbers that are too large must come back as 2147483647, the largest 32-bit integer,
    // and the negative, null and text ones as 0. Of the list of skins, the two strings are to be
    // kept and the number and the object dropped, so ninja is not owned. The table is static
    // because trials refer to its rows.
    static const std::vector<DamagedValue> values{
        {coins, coins, "CURRENCY_MAIN", "1e23", "2147483647", &Coins},
        {coins, coins, "CURRENCY_MAIN", "9223372036854775807", "2147483647", &Coins},
        {coins, coins, "CURRENCY_MAIN", "-500", "0", &Coins},
        {coins, coins, "CURRENCY_MAIN", "null", "0", &Coins},  // A NaN, as it is written.
        {coins, coins, "CURRENCY_MAIN", R"("plenty")", "0", &Coins},
        {"Default.save", "the default save file", "sets_purchased_skins_key", R"(["default", 7, "dino", {"ninja": 1}])",
         "default dino wearing dino", &Sets},
    };
    return values;
}

/// The game is started on saves holding one damaged value. It must keep what the table says, and say in one line of
/// the log what it set aside, naming the file and the key.
Json PlayOnDamagedValue(PlaytestOptions options, const DamagedValue& damaged) {
    const TemporaryFolder saves;
    options.DataFolder = saves.Path();
    { Playtest game(options); }
    {
        // The game before this was started only to create the save files. The braces close the
        // database before the next game opens it.
        SaveDatabase database(saves.Path() / "saves" / damaged.File, SaveDatabase::Access::ReadWrite);
        database.Write(damaged.Key, damaged.Saved);
        // Dino is put on as well, so the result shows whether an item kept from the damaged list
        // can still be worn.
        if (damaged.Key == "sets_purchased_skins_key") database.Write("sets_used_skins_key", R"("dino")");
    }
    std::vector<std::string> reports;
    // The tap is in place before the game starts, so it hears what is said while the saves are
    // loaded. A warning counts only if it names both the file and the key.
    const LogTap tap([&](Log::Level level, std::string_view message) {
        const bool names = message.find(damaged.Key) != message.npos && message.find(damaged.Named) != message.npos;
        if (level == Log::Level::Warning && names) reports.emplace_back(message);
    });
    Playtest game(options);
    RequireNoErrors(game);
    return {{"kept", damaged.Holds()}, {"reports", reports.size()}};
}

// ---- Beside the saves ----

/// Something in the folder of the saves that neither SQLite nor the game left there as it is.
struct Beside {
    std::string What;
    // Called with the data folder after the first game has closed and before the next one starts.
    std::function<void(const fs::path& data)> Make;
    /// Whether the player is told: of a damaged save put aside, or of saves that can't be written.
    bool IsTold;
    // False where the case destroys the save itself, so that the game is expected to start with no
    // level completed.
    bool KeepsProgress = true;
    /// No file may grow, as under `ulimit -f`.
    bool LimitsFileSize = false;
};

// Opening a pipe to read normally waits until something opens it to write, so a game that opens
// one without care hangs, which these cases would show.
void Pipe(const fs::path& file) {
    if (mkfifo(file.c_str(), 0644) != 0) throw std::runtime_error(fmt::format("{}: can't be made", file.string()));
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

const std::vector<Beside>& BesideTheSaves() {
    const auto journal = [](const fs::path& data) { return data / "saves/Default.save-journal"; };
    // SQLite keeps a rollback journal under the database's name with "-journal" added, and the
    // record that ties several journals together under one with "-mj" and hex digits.
    const auto record = [](const fs::path& data) { return data / "saves/Default.save-mj12345678"; };
    // The list is static and outlives this call, so its functions copy the two path helpers.
    // Capturing them by reference would leave them dangling.
    static const std::vector<Beside> kinds{
        {"a journal of 2^32 - 1 pages of 64 KiB",
         [=](const fs::path& data) { WriteBytes(journal(data), JournalHeader(0xffffffff, 512, 65536)); }, true},
        {"a journal of pages of 1000 bytes",
         [=](const fs::path& data) { WriteBytes(journal(data), JournalHeader(2, 512, 1000)); }, true},
        {"a folder as the journal", [=](const fs::path& data) { fs::create_directory(journal(data)); }, true},
        {"a pipe as the journal", [=](const fs::path& data) { Pipe(journal(data)); }, true},
        {"a pipe as the currencies' journal",
         [](const fs::path& data) { Pipe(data / "saves" / (std::string(Wallet::SaveFilePath) + "-journal")); }, true},
        {"the journal a link to /dev/zero",
         [=](const fs::path& data) { fs::create_symlink("/dev/zero", journal(data)); }, true},
        {"the journal a link to a file",
         [=](const fs::path& data) {
             WriteBytes(data / "elsewhere", "");
             fs::create_symlink(data / "elsewhere", journal(data));
         },
         true},
        {"a record naming the journal, a link to /dev/zero",
         [=](const fs::path& data) {
             // The record lists the journals that belong to it, each ended by a zero byte, which
             // is added as a character because a C string would lose it.
             WriteBytes(record(data), journal(data).string() + '\0');
             fs::create_symlink("/dev/zero", journal(data));
         },
         true},
        {"a journal naming a record that is a pipe",
         [=](const fs::path& data) {
             Pipe(record(data));
             WriteBytes(journal(data), JournalHeader(2, 512, 4096, record(data).string()));
         },
         true},
        {"a folder as a record", [=](const fs::path& data) { fs::create_directory(record(data)); }, false},
        {"a pipe as a record", [=](const fs::path& data) { Pipe(record(data)); }, false},
        {"a record naming a folder", [=](const fs::path& data) { WriteBytes(record(data), std::string("/tmp\0", 5)); },
         false},
        {"a pipe as analytics.jsonl",
         [](const fs::path& data) {
             // The old file has to go first, as mkfifo fails on a path that exists. Removing a
             // file that is not there is no error.
             fs::remove(data / "analytics.jsonl");
             Pipe(data / "analytics.jsonl");
         },
         false},
        {"an empty Default.save", [](const fs::path& data) { fs::resize_file(data / "saves/Default.save", 0); }, true,
         false},
        {"a pipe in place of Default.save",
         [](const fs::path& data) {
             // The progress goes with the file, so this case expects a start from nothing.
             fs::remove(data / "saves/Default.save");
             Pipe(data / "saves/Default.save");
         },
         true, false},
        {"a limit on the size of files", [](const fs::path&) {}, true, true, true},
    };
    return kinds;
}

int CompletedLevels(const Playtest& game) {
    return Json::parse(game.State())["completed"].get<int>();
}

/// Levels played, that thing put beside the saves, and then the game must start on what they held, tell the player
/// when it has put something aside or can't save, and play on.
Json PlayBesideTheSaves(PlaytestOptions options, const Beside& beside) {
    const TemporaryFolder data;
    options.DataFolder = data.Path();
    int completed = 0;
    {
        Playtest game(options);
        Player(game).Play(3);
        // Noted while the first game still runs, to be compared with what the second one finds at
        // its start.
        completed = CompletedLevels(game);
    }
    beside.Make(data.Path());
    // As the game starts, whatever the process that runs this chose.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit sizes{};
    getrlimit(RLIMIT_FSIZE, &sizes);
    // Only the soft limit drops to 0. The hard one stays, because a process without privileges
    // could not raise it again to restore the old limit.
    const rlimit none{0, sizes.rlim_max};
    // Set after Make and the first game, both of which still have to write their files.
    if (beside.LimitsFileSize) setrlimit(RLIMIT_FSIZE, &none);

    Playtest game(options);
    const int completedAtStart = CompletedLevels(game);
    bool isTold = false;
    // A toast may be gone by the time a level ends, so every frame is looked at until one is seen,
    // and the answer then stays true.
    game.CallAfterEveryFrame([&] {
        if (!isTold) isTold = Json::parse(game.State())["popups"].dump().find("ToastPopup") != std::string::npos;
    });
    Player(game).Play(2);
    // The watch ends before the restart, so "told" speaks of the first start and the two levels
    // after it.
    game.CallAfterEveryFrame({});
    game.Restart();
    Player(game).Play(1);
    setrlimit(RLIMIT_FSIZE, &sizes);
    return {{"kept", completedAtStart == (beside.KeepsProgress ? completed : 0)},
            {"told", isTold},
            {"errors", game.Errors()}};
}

// ---- Content ----

/// One small change of the kind that a slip of the hand makes, or a bad merge.
std::string Mutate(std::string text, RandomSource& dice, std::string& what) {
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A newline at the very end starts no line: "a\nb\n" has starts 0 and 2. Empty text still
        // has the start 0, so there is always a line to choose.
        if (text[i] == '\n' && i + 1 < text.size()) lineStarts.push_back(i + 1);
    }
    const std::size_t line = lineStarts[dice.Range(0, static_cast<int>(lineStarts.size()))];
    // The last line may have no newline. find then returns npos, which min brings down to the end
    // of the text.
    const std::size_t lineEnd = std::min(text.find('\n', line), text.size());
    const std::string lineText = text.substr(line, lineEnd - line);
    // The end of the text is included, so a character can also be added after the last one.
    const std::size_t anywhere = dice.Range(0, static_cast<int>(text.size()) + 1);
    const int choice = dice.Range(0, 6);
    // The cases that add, cut or drop a character act anywhere; the others on a whole line.
    const std::size_t place = choice == 2 || choice == 3 || choice == 5 ? anywhere : line;
    const auto lineOf = [&](std::size_t offset) { return 1 + std::count(text.begin(), text.begin() + offset, '\n'); };
    what = fmt::format("line {}: ", lineOf(std::min(place, text.size())));
    switch (choice) {
        // One more than the line's length takes its newline along. On a last line without one,
        // erase stops at the end of the text.
        case 0: what += "a line deleted"; return text.erase(line, lineEnd - line + 1);
        case 1: what += "a line doubled"; return text.insert(line, lineText + "\n");
        case 2: {
            static constexpr std::array Characters{':', '[', ']', '{', '}', '-', '#', '"', '\'', '\t', ',', 'x', '&'};
            what += "a character added";
            return text.insert(anywhere, 1, Characters[dice.Range(0, static_cast<int>(Characters.size()))]);
        }
        case 3: what += "cut short"; return text.substr(0, anywhere);
        case 4: {
            static const std::regex Number(R"(-?\d+(\.\d+)?)");
            static constexpr std::array AbsurdNumbers{"-1", "0", "1e30", "-1e30", "nan", "99999999999", "-0.0001"};
            std::smatch found;
            what += "a number made absurd";
            if (!std::regex_search(lineText, found, Number)) return text.insert(anywhere, "0");
            // Only the first number on the line is replaced, and its position counts from the
            // start of the line. In "speed: 1.5" on a line that starts at 40, the number is at 7,
            // so the three characters from 47 on are replaced.
            return text.replace(line + found.position(), found.length(),
                                AbsurdNumbers[dice.Range(0, AbsurdNumbers.size())]);
        }
        // At the very end there is no character to drop, and the text stays as it was.
        default: what += "a character dropped"; return anywhere < text.size() ? text.erase(anywhere, 1) : text;
    }
}

// Accepts a message such as "levels/a.txt:12: unknown key": a name with an extension, a line
// number, and some text after the space.
bool NamesFileAndLine(const std::string& message) {
    static const std::regex FileAndLine(R"(^\S+\.\w+:\d+: \S)");
    return std::regex_search(message, FileAndLine);
}

/// How the game itself, started with nobody at it and no desktop, takes content that the driver refused.
enum class GameEnding { Refused, NeverMet };

/// It must end on the same refusal with status 1, and not stay on a window that shows nothing. A file that is only
/// read in a fight is never met, as nobody plays.
GameEnding RunGameOn(const fs::path& assets, const std::string& refusal) {
    constexpr int Seconds = 20;
    const TemporaryFolder saves;
    // The time limit ends a game that keeps running, and the two SDL drivers let it start without
    // a screen or a sound device.
    const ProcessResult game =
        ChildProcess({"timeout", "-s", "KILL", std::to_string(Seconds), "env", "SDL_VIDEODRIVER=offscreen",
                      "SDL_AUDIODRIVER=dummy", BuiltProgram("knockabout"), "--assets", assets.string(), "--data-dir",
                      saves.Path().string()})
            .Wait();
    const std::string said = game.Errors.substr(0, game.Errors.find('\n'));
    // The whole first line must match, so the game has to stop at the same error that the driver
    // met and not merely at some error.
    if (game.Status == 1 && said == "error: " + refusal) return GameEnding::Refused;
    // timeout reports a game it had to kill as 128 + 9 = 137. With nothing written to the error
    // stream, the game was running without complaint until then.
    if (game.Status == 128 + SIGKILL && game.Errors.empty()) return GameEnding::NeverMet;
    // Whatever is left fails the trial: a crash, another message, a clean exit, or a game that
    // reported an error and kept running.
    throw PlaytestFailure(fmt::format("{}: knockabout ended with status {}{}, saying \"{}\"", refusal, game.Status,
                                      game.Status == 128 + SIGKILL ? fmt::format(" after {} s", Seconds) : "", said));
}

/// A copy of the content with one file changed. The game must refuse it with the file and line, or play on it.
Json PlayOnMutatedContent(PlaytestOptions options) {
    RandomSource dice(options.Seed);
    const TemporaryFolder copy;
    const fs::path assets = copy.Path() / "assets";
    fs::copy(DefaultAssetsFolder(), assets, fs::copy_options::recursive);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Folders are listed in no fixed order, and the same seed must choose the same file each time.
    std::ranges::sort(files);
    const fs::path& file = files[dice.Range(0, static_cast<int>(files.size()))];
    std::string what;
    const std::string mutated = Mutate(ReadWholeFile(file), dice, what);
    // The stream is a temporary, so the file is written and closed by the end of this line, before
    // a game reads it.
    std::ofstream(file, std::ios::binary) << mutated;
    options.AssetsFolder = assets;

    const std::string changed = fs::relative(file, assets).string() + ", " + what;
    // The first error must say where the trouble is; whatever follows from it may not know.
    std::vector<std::string> errors;
    const LogTap tap([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) errors.emplace_back(message);
    });
    // Judges a refusal in two steps: the message must name file and line, and then the game
    // proper, run as a program on the same content, must refuse it with the same words or never
    // meet it. Failures in either step are thrown with the change in front, so that they can be
    // traced to it.
    const auto refused = [&](const std::string& message) -> Json {
        if (!NamesFileAndLine(message)) throw PlaytestFailure(fmt::format("{}: {}", changed, message));
        try {
            if (RunGameOn(assets, message) == GameEnding::NeverMet) {
                return {{"outcome", "refused with its file and line; the idle game never reads the file"}};
            }
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(fmt::format("{}: {}", changed, failure.what()));
        }
        return {{"outcome", "refused with its file and line, by the game too, with status 1"}};
    };
    try {
        Playtest game(options);
        Player(game).Play(1);
    } catch (const ContentError& error) {
        // If an error was logged before this one was thrown, the first logged error is judged
        // instead, by the return at the end.
        if (errors.empty()) return refused(error.what());
    } catch (const std::exception& failure) {
        if (errors.empty()) {
            // Content that is wrong without being malformed may leave a level that no one can finish.
            if (dynamic_cast<const PlaytestFailure*>(&failure)) {
                return {{"outcome", "played until the player was stuck"}};
            }
            throw PlaytestFailure(fmt::format("{}: {}", changed, failure.what()));
        }
    }
    // A game that played through but logged an error also counts as refusing the content, and its
    // first error has to pass the same test.
    return errors.empty() ? Json{{"outcome", "played"}} : refused(errors.front());
}

}  // namespace

// Plays the four groups one after another, using the same list of trials, cleared in between. A
// trial that fails yields no result, so each group first shows its failures as a shortfall in the
// number of results.
void SoakDamage(Soak& soak) {
    const SeedRange seeds = soak.Seeds({1, 10});
    std::vector<Trial> trials;
    for (const SaveDamage damage : SaveDamages) {
        for (int seed = seeds.First; seed < seeds.End(); ++seed) {
            // The kind of damage and the options are copied into the trial, since it is run after
            // the loops that made them have ended.
            trials.push_back(
                {fmt::format("saves {}, seed {}", NameOf(damage), seed),
                 [&, damage, options = soak.GameOptions(seed)] { return PlayOnDamagedSaves(options, damage); }});
        }
    }
    const std::vector<Json> played = soak.Play(trials);
    std::size_t messages = 0;
    // The errors are only added up for the message. The check itself asks just that every game
    // started and played.
    for (const Json& result : played) messages += result["errors"].size();
    soak.Check(
        played.size() == trials.size(),
        fmt::format("on saves truncated, overwritten with noise or holding absurd values, {} of {} games started "
                    "and played, logging {} errors",
                    played.size(), trials.size(), messages));

    trials.clear();
    for (const DamagedValue& damaged : DamagedValues()) {
        trials.push_back({fmt::format("{} saved as {}", damaged.Key, damaged.Saved),
                          [&, options = soak.GameOptions(1)] { return PlayOnDamagedValue(options, damaged); }});
    }
    const std::vector<Json> kept = soak.Play(trials);
    // Results are matched to the table by position, so with one missing they can't be compared and
    // the loop is skipped.
    bool isAllKept = kept.size() == trials.size();
    for (std::size_t index = 0; index < kept.size() && isAllKept; ++index) {
        const DamagedValue& damaged = DamagedValues()[index];
        fmt::print("{:>28} saved as {:<40} keeps {}, with {} line in the log\n", damaged.Key, damaged.Saved,
                   kept[index]["kept"].get<std::string>(), kept[index]["reports"].get<int>());
        // The row is printed before it is judged, so the first one that fails is the last one
        // shown.
        isAllKept = kept[index]["kept"] == damaged.Kept && kept[index]["reports"] == 1;
    }
    soak.Check(isAllKept,
               "a balance saved too large, negative, as a NaN or as text, and a list of skins with items of the wrong "
               "kind, keep what can be kept, and each is reported in one line naming its file and key");

    trials.clear();
    for (const Beside& beside : BesideTheSaves()) {
        trials.push_back(
            {beside.What, [&, options = soak.GameOptions(1)] { return PlayBesideTheSaves(options, beside); }, 300});
    }
    const std::vector<Json> besides = soak.Play(trials);
    bool isAllSound = besides.size() == trials.size();
    for (std::size_t index = 0; index < besides.size() && isAllSound; ++index) {
        const Beside& beside = BesideTheSaves()[index];
        const Json& result = besides[index];
        fmt::print(
            "{:>52}: the game started on {}, {}, and logged {} errors\n", beside.What,
            result["kept"].get<bool>() ? (beside.KeepsProgress ? "the levels won" : "level 1") : "something else",
            result["told"].get<bool>() ? "told the player" : "told the player nothing", result["errors"].size());
        // Telling the player must match the table both ways: a toast without cause fails just as a
        // missing one does.
        isAllSound = result["kept"].get<bool>() && result["told"] == beside.IsTold && result["errors"].empty();
    }
    soak.Check(
        isAllSound,
        "with a malformed journal, a folder, a pipe or a link beside the saves, an empty save, a pipe as one or a "
        "limit on the size of files, the game neither stopped nor hung, kept the levels won, and told the "
        "player of what it put aside or could not save");

    trials.clear();
    const SeedRange mutationSeeds = soak.Seeds({1, 200});
    const int mutations = mutationSeeds.Count;
    for (int seed = mutationSeeds.First; seed < mutationSeeds.End(); ++seed) {
        trials.push_back({fmt::format("content mutated, seed {}", seed),
                          [&, options = soak.GameOptions(seed)] { return PlayOnMutatedContent(options); }, 300});
    }
    std::map<std::string, int> outcomes;
    const std::vector<Json> mutated = soak.Play(trials);
    // Outcomes are counted by their text, so a new wording in PlayOnMutatedContent becomes a row
    // of its own.
    for (const Json& result : mutated) ++outcomes[result["outcome"]];
    for (const auto& [outcome, count] : outcomes) fmt::print("{:>6}  {}\n", count, outcome);
    soak.Check(std::ssize(mutated) == mutations,
               fmt::format("{} of {} games on content mutated at random were refused with the file and line or "
                           "played, never a crash or a hang",
                           mutated.size(), mutations));
}

}  // namespace knockabout
