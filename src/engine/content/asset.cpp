/*
 * Takes a file as text only if each character decodes as UTF-8 and no control character but tab,
 * line feed or carriage return occurs.
 */
#include "engine/content/asset.h"

#include <optional>
#include <string_view>

#include "engine/text/utf8.h"

namespace knockabout {

void TextAsset::ReadFile(std::string bytes) {
    int line = 1;
    for (std::string_view rest = bytes; !rest.empty();) {
        const std::optional<char32_t> character = Utf8::TryPopFront(rest);
        if (!character) throw InvalidLine(line, "is not UTF-8 text");
        if (*character == '\n') ++line;
        const bool isLayout = *character == '\t' || *character == '\n' || *character == '\r';
        if ((*character < 0x20 || *character == 0x7F) && !isLayout)
            throw InvalidLine(line, "holds a control character");
    }
    // Moved last: `rest` looks into `bytes`, and a refused file leaves `_text` as it was.
    _text = std::move(bytes);
}

}  // namespace knockabout
