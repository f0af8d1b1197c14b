/*
 * Finds a language by a linear search of a fixed table, where only an exact match counts, so "EN",
 * "en-US" and an empty string all give Unknown.
 */
#include "engine/device/system_language.h"

#include <utility>

namespace knockabout {

SystemLanguage LanguageFromCode(std::string_view code) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> languages[] = {
        {"en", English}, {"es", Spanish}, {"fr", French},   {"de", German}, {"it", Italian}, {"pt", Portuguese},
        {"ru", Russian}, {"tr", Turkish}, {"ja", Japanese}, {"ko", Korean}, {"zh", Chinese},
    };
    for (const auto& [known, language] : languages) {
        if (known == code) return language;
    }
    return Unknown;
}

}  // namespace knockabout
