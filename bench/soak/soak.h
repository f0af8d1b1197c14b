#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "playtest/playtest.h"

namespace knockabout {

/// The seeds that a run plays, one a trial.
struct SeedRange {
    int First = 1;
    int Count = 0;

    int End() const { return First + Count; }
};

/// Seeds as the command line gives them: a first one ("500"), or a first and a last ("500-599").
struct SeedChoice {
    static constexpr int Max = 1'000'000;

    int First = 1;
    /// None: as many as the run would play.
    std::optional<int> Last;

    /// Throws `std::invalid_argument` for anything else.
    static SeedChoice Parse(std::string_view text);
};

struct SoakOptions {
    /// How many trials run at once.
    int Jobs = 1;
    /// In place of each run's own seeds.
    std::optional<SeedChoice> Seeds;
    std::filesystem::path AssetsFolder;
    /// The playtest driver that the monkeys run, and the hours of game time that they play with it.
    std::string Driver;
    double MonkeyHours = 10;
    /// A sanitized build's driver, for more monkeys; none for none.
    std::string SanitizedDriver;
    double SanitizedMonkeyHours = 2;
};

/// One playing of the game, in a process of its own.
struct Trial {
    /// Enough to play it again, should it fail.
    std::string Name;
    std::function<nlohmann::json()> Play;
    /// A trial that takes longer has hung.
    unsigned Seconds = 1800;
};

/// What a long run is given: processes to play in, and the list of the conditions that it states.
class Soak {
public:
    explicit Soak(SoakOptions options) : _options(std::move(options)) {}

    /// The run's own seeds, unless others were chosen.
    SeedRange Seeds(SeedRange usual) const;
    const std::string& Driver() const { return _options.Driver; }
    double MonkeyHours() const { return _options.MonkeyHours; }
    const std::string& SanitizedDriver() const { return _options.SanitizedDriver; }
    double SanitizedMonkeyHours() const { return _options.SanitizedMonkeyHours; }
    PlaytestOptions GameOptions(std::uint64_t seed, float frameRate = 60) const;

    /// What the trials returned, in their order. One that throws or crashes is reported as a failed condition and left
    /// out. The caller must not have a game running.
    std::vector<nlohmann::json> Play(const std::vector<Trial>& trials);

    /// Prints a condition, and whether it holds.
    void Check(bool holds, std::string_view condition);
    bool HasFailed() const { return _hasFailed; }

private:
    SoakOptions _options;
    bool _hasFailed = false;
};

/// Fails the trial if the game has logged an error.
void RequireNoErrors(const Playtest& game);

/// What the process holds in memory now.
double ResidentMebibytes();

}  // namespace knockabout
