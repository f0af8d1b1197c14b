#include "engine/sdk/local/local_event_analytics.h"

#include <fstream>
#include <utility>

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
    std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error) size = 0;
    if (size + lines.size() > MaxFileBytes) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
        if (error) return;
        size = 0;
    }
    const bool isWritten = (std::ofstream(_file, std::ios::app | std::ios::binary) << lines << std::flush).good();
    if (!isWritten) std::filesystem::resize_file(_file, size, error);  // Leaves no half line behind.
}

}  // namespace knockabout
