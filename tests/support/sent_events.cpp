/*
 * Turns the analytics file, which holds one JSON object per line, into short texts that tests can
 * compare. Events are filtered by the start of their name and keep the order of the file.
 */
#include "support/sent_events.h"

#include <fstream>

#include "engine/text/json.h"

namespace knockabout {

// A file that doesn't exist yields no lines rather than an error.
std::vector<std::string> SentLines(const std::filesystem::path& dataFolder) {
    std::ifstream file(dataFolder / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> SentEvents(const std::filesystem::path& dataFolder, const std::string& prefix,
                                    const std::vector<std::string>& keys) {
    std::vector<std::string> events;
    for (const std::string& line : SentLines(dataFolder)) {
        const Json event = Json::Parse(line).value();
        std::string text = *event.Find("event")->As<std::string>();
        if (!text.starts_with(prefix)) continue;
        for (const std::string& key : keys) {
            const Json* value = event.Find("parameters")->Find(key);
            // Strings are added without quotes, other values as JSON. A missing key leaves no gap:
            // with 3 and "win" the text is "level_finish 3 win", without the number "level_finish
            // win".
            if (value) text += " " + (value->As<std::string>() ? *value->As<std::string>() : value->Dump());
        }
        events.push_back(text);
    }
    return events;
}

std::vector<std::string> LevelEvents(const std::filesystem::path& dataFolder, const std::vector<std::string>& keys) {
    return SentEvents(dataFolder, "level_", keys);
}

}  // namespace knockabout
