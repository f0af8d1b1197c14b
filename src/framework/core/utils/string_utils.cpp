/*
 * Splits names into lower-case words by regular expression and strips path extensions.
 */
#include "framework/core/utils/string_utils.h"

#include <cctype>
#include <regex>

namespace knockabout {

std::string StringUtils::ToSnakeCase(const std::string& text) {
    // Alternatives are tried in order: a run of capitals stops before a capitalised word, so
    // UIButton splits into UI and Button. Characters that fit none, such as spaces, are skipped.
    static const std::regex word(R"([A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\W|$)|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+)");

    std::string result;
    for (std::sregex_iterator match(text.begin(), text.end(), word), end; match != end; ++match) {
        if (match->position() != 0) result += SnakeCaseSeparator;
        for (const char letter : match->str()) result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

std::string PathUtils::RemovePathExtension(std::string_view path) {
    // The search starts one before the last character, so a trailing dot is no extension: "name."
    // gives an empty string.
    const std::size_t dot = path.size() > 1 ? path.rfind('.', path.size() - 2) : std::string_view::npos;
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(0, dot));
}

}  // namespace knockabout
