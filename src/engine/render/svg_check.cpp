/*
 * Walks the tags of an SVG from front to back, keeping a stack of the elements still open, and
 * throws at the first problem. The data of each path goes through a small reader that alternates
 * between a command letter and the run of numbers behind it. Elements and path data stay views
 * into the one document, so nothing is copied and an error can find its line.
 */
#include "engine/render/svg_check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/content/asset.h"

namespace knockabout {
namespace {

constexpr std::string_view SvgBlanks = " \t\r\n";
constexpr std::string_view SvgElements[] = {"svg",      "g",       "defs",           "title",          "desc",
                                            "path",     "rect",    "circle",         "ellipse",        "line",
                                            "polyline", "polygon", "linearGradient", "radialGradient", "stop"};
/// The rasteriser counts in fixed point, which overflows not far beyond this.
constexpr float MaxPathCoordinate = 1e5f;

std::optional<int> NumbersTakenBy(char command) {
    constexpr std::string_view Commands = "ZHVMLTSQCA";
    constexpr int Counts[] = {0, 1, 1, 2, 2, 2, 4, 4, 6, 7};
    // Lower case marks relative coordinates and takes as many numbers. The cast is needed because
    // toupper is undefined for negative values.
    const std::size_t index = Commands.find(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
    return index == Commands.npos ? std::nullopt : std::optional(Counts[index]);
}

/// Takes the numbers off the front of path data, with what separates them, and counts them.
int TakePathNumbers(std::string_view& data) {
    for (int count = 0;; ++count) {
        data.remove_prefix(std::min(data.find_first_not_of(" \t\r\n,+"), data.size()));
        float number = 0;
        const auto [end, error] = std::from_chars(data.data(), data.data() + data.size(), number);
        // Written as a negation so that NaN, which from_chars accepts, stops the run too. A number
        // that is too large stays in the data, where PathProblem takes it for a command: "M 0 0
        // 200000 5" is refused from "200000" on.
        if (error != std::errc() || !(std::abs(number) <= MaxPathCoordinate)) return count;
        data.remove_prefix(end - data.data());
    }
}

std::optional<std::string> PathProblem(std::string_view data) {
    // Empty data fails here as well, so a path without any is refused.
    if (TakePathNumbers(data) > 0 || !(data.starts_with('M') || data.starts_with('m'))) return "must begin with M";
    while (!data.empty()) {
        const char command = data.front();
        const std::optional<int> wanted = NumbersTakenBy(command);
        if (!wanted) return fmt::format("cannot be read from \"{}\" on", data.substr(0, data.find_first_of(SvgBlanks)));
        data.remove_prefix(1);
        const int count = TakePathNumbers(data);
        // A command may repeat without its letter: L with 4 numbers is two lines, while 3 are
        // refused. Z is handled apart, since a remainder by 0 is undefined.
        const bool isWhole = *wanted == 0 ? count == 0 : count > 0 && count % *wanted == 0;
        if (!isWhole) return fmt::format("{} takes {} numbers, not {}", command, *wanted, count);
    }
    return std::nullopt;
}

/// Empty for a tag that has none.
std::string_view PathDataOf(std::string_view tag) {
    for (std::size_t at = tag.find("d="); at != tag.npos && at + 3 < tag.size(); at = tag.find("d=", at + 1)) {
        // The blank before it tells the attribute from the end of another name, such as "id=".
        // Looking one back is valid because the tag begins with "path".
        if (SvgBlanks.find(tag[at - 1]) == SvgBlanks.npos) continue;
        const std::string_view rest = tag.substr(at + 3);
        return rest.substr(0, rest.find(tag[at + 2]));
    }
    return {};
}

}  // namespace

void CheckSvg(std::string_view svg) {
    // `element` is a view into the document, which tells its line.
    const auto refuse = [&](std::string_view element, std::string_view problem) {
        const auto line = static_cast<int>(std::ranges::count(svg.substr(0, element.data() - svg.data()), '\n')) + 1;
        throw InvalidLine(line, fmt::format("{}: {}", element, problem));
    };

    std::vector<std::string_view> open;
    for (std::size_t start = svg.find('<'); start != svg.npos;) {
        // A comment may hold tags and ">" of its own, so it ends only at "-->".
        const std::size_t end = svg.find(svg.substr(start).starts_with("<!--") ? "-->" : ">", start);
        std::string_view tag = svg.substr(start + 1, end - start - 1);
        // Moves on before any of the continues below, or the loop would stay on the same tag.
        start = svg.find('<', end);
        if (tag.starts_with('!') || tag.starts_with('?')) continue;

        const bool isClosing = tag.starts_with('/');
        if (isClosing) tag.remove_prefix(1);
        const std::string_view element = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (std::ranges::count(SvgElements, element) == 0) refuse(element, "the game cannot draw this element");
        if (isClosing) {
            if (open.empty()) refuse(element, "was never opened");
            // Leaves the stack as it is, so the check after the loop names the innermost open
            // element: for "<g><rect></g>" that is rect.
            if (open.back() != element) break;
            open.pop_back();
            continue;
        }
        if (!tag.ends_with('/')) open.push_back(element);
        if (element != "path") continue;
        if (const std::optional<std::string> problem = PathProblem(PathDataOf(tag))) refuse(element, *problem);
    }
    if (!open.empty()) refuse(open.back(), "is not closed");
}

}  // namespace knockabout
