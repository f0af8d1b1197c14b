#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace knockabout {

/// A place in a content file.
struct ContentLocation {
    std::shared_ptr<const std::string> File;
    int Line = 1;
};

/// Bad content, in one line that a designer can act on, naming the file by its path within the assets:
/// "Resources/Levels/Docks3.template:4: Level.minForse: no such field".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    ContentError(const ContentLocation& location, std::string_view field, std::string_view problem);
};

/// One value of a parsed content file.
struct ContentNode {
    enum class Kind { Null, Scalar, List, Map };

    Kind Form = Kind::Null;
    ContentLocation Location;
    std::string Key;  ///< What it is called in the map that holds it.
    std::string Text;
    std::vector<ContentNode> Children;

    const ContentNode* Find(std::string_view key) const;
};

/// Parses YAML; `fileName` is what errors will name.
ContentNode ParseContent(const std::string& text, const std::string& fileName);

}  // namespace knockabout
