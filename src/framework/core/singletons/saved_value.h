#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/storage/save_store.h"

namespace knockabout {

/// The name that stands for the default save file.
constexpr std::string_view DefaultSaveFile;

/// The named save file, or the default one.
SaveFile& SavedFile(std::string_view fileName);

/// Says once per run, in one line, what of the value under `key` has been set aside. Nothing when nothing has.
void ReportSetAside(std::string_view fileName, std::string_view key, const std::vector<std::string>& setAside);

namespace detail {

/// What can be kept of the value under `key`; none when there is no value, or nothing of it can be kept.
template <class T>
std::optional<T> LoadKept(std::string_view fileName, std::string_view key, std::vector<std::string>& setAside) {
    const SaveFile& file = SavedFile(fileName);
    if (!file.HasKey(key)) return std::nullopt;
    std::optional<T> kept = FromJsonKeeping<T>(file.Load<Json>(key), setAside);
    if (!kept) setAside.emplace_back("it starts again as on a first start");
    return kept;
}

}  // namespace detail

/// The value saved under `key`, or `fallback` when there is none. A damaged value keeps what it still holds (see
/// `FromJsonKeeping`), and what is set aside is reported.
template <class T>
T LoadSaved(std::string_view fileName, std::string_view key, T fallback) {
    std::vector<std::string> setAside;
    std::optional<T> kept = detail::LoadKept<T>(fileName, key, setAside);
    ReportSetAside(fileName, key, setAside);
    return kept ? std::move(*kept) : std::move(fallback);
}

/// The same for a whole number that belongs between `low` and `high`: one beyond them is kept as the nearer one.
template <std::integral T>
T LoadSaved(std::string_view fileName, std::string_view key, T fallback, T low, T high) {
    std::vector<std::string> setAside;
    std::optional<T> kept = detail::LoadKept<T>(fileName, key, setAside);
    if (kept && (*kept < low || *kept > high)) {
        const T limit = std::clamp(*kept, low, high);
        // One note from what was saved to what is kept, also for a number that was beyond `T` itself.
        setAside.assign(1, fmt::format("{} is kept as {}", detail::Quote(SavedFile(fileName).Load<Json>(key)), limit));
        kept = limit;
    }
    ReportSetAside(fileName, key, setAside);
    return kept.value_or(fallback);
}

}  // namespace knockabout
