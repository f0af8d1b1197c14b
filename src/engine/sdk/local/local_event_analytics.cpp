#include "engine/sdk/local/local_event_analytics.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace knockabout {

void LocalEventAnalytics::ReportEvent(const std::string& name, const Json::Object& parameters) {
    _buffer += Json(Json::Object{{"event", name}, {"parameters", parameters}}).Dump() + '\n';
    if (++_bufferedEvents >= _capacity) SendEventsBuffer();
}

void LocalEventAnalytics::SendEventsBuffer() {
    if (std::exchange(_bufferedEvents, 0) == 0) return;
    const std::string lines = std::exchange(_buffer, {});

    // Events that the disk refuses are dropped quietly: the save store has already told the player about it.
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    try {
        std::optional<RegularFile> file(std::in_place, _file, RegularFile::Access::Append);
        if (file->Size() + lines.size() > MaxFileBytes) {
            file.reset();
            std::filesystem::rename(_file, _file.string() + ".old", error);
            if (error) return;
            file.emplace(_file, RegularFile::Access::Append);
        }
        file->Append(lines);
    } catch (const FileError& failure) {
        // Something else in its place, such as a pipe that would hang the game, is told of once.
        if (failure.Code == std::errc::invalid_argument && !std::exchange(_hasToldOfFile, true)) {
            Log::Warning("{}; the game's events are not written down.", failure.what());
        }
    }
}

}  // namespace knockabout
