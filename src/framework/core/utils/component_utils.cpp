/*
 * Strips copy marks from object names and finds objects by name, either level by level or in the
 * order of the tree walk. Both searches give null when nothing matches.
 */
#include "framework/core/utils/component_utils.h"

#include <deque>

namespace knockabout::ComponentUtils {

std::string OriginalName(const SceneObject& object) {
    constexpr std::string_view CopySuffix = "(Clone)";
    constexpr std::string_view Blanks = " \t\r\n";

    std::string name = object.Name();
    // Goes on from the place of the cut, so marks in a row all go: "Coin(Clone)(Clone)" becomes
    // "Coin".
    for (std::size_t at = 0; (at = name.find(CopySuffix, at)) != std::string::npos;) name.erase(at, CopySuffix.size());
    // For a name of blanks alone the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    name.erase(name.find_last_not_of(Blanks) + 1);
    return name.erase(0, name.find_first_not_of(Blanks));
}

SceneObject* FindDeepChild(SceneObject& parent, std::string_view name) {
    for (std::deque<SceneObject*> queue{&parent}; !queue.empty(); queue.pop_front()) {
        SceneObject* object = queue.front();
        if (object->Name() == name) return object;
        // Children join at the back, so one level is finished before the next begins.
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

SceneObject* FindChildRecursively(SceneObject& root, std::string_view subString) {
    for (SceneObject* object : root.Tree()) {
        if (object->Name().find(subString) != std::string::npos) return object;
    }
    return nullptr;
}

}  // namespace knockabout::ComponentUtils
