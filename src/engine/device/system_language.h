#pragma once

#include <string_view>

namespace knockabout {

enum class SystemLanguage {
    Unknown,
    English,
    Spanish,
    French,
    German,
    Italian,
    Portuguese,
    Russian,
    Turkish,
    Japanese,
    Korean,
    Chinese,
};

/// From a two-letter ISO 639 code such as "es".
SystemLanguage LanguageFromCode(std::string_view code);

}  // namespace knockabout
