/*
 * Picks, clamps, shuffles and joins the elements of vectors. The random picks go through
 * GetRandomIndex, which needs a non-empty list, so the pickers test for emptiness first. The
 * overloads with exclusions filter their own copy and hand it to the plain picker.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/application.h"
#include "engine/core/random_source.h"

/// Where there is no element to give, these give `T{}`: an empty reference, or zero.
namespace knockabout::ListUtills {

template <class T>
int ClampIndex(const std::vector<T>& list, int index) {
    // The max is applied last so that an empty list, whose upper limit is -1, gives 0; that 0 is
    // then no valid index.
    return std::max(0, std::min(index, static_cast<int>(list.size()) - 1));
}

/// Past the end is the start, and before the start is the end.
template <class T>
int ClampIndexCircle(const std::vector<T>& list, int index) {
    const int count = static_cast<int>(list.size());
    // Jumps to an end, whatever the distance: with 3 elements, 5 gives 0 and -2 gives 2. An empty
    // list gives 0 or, for a negative index, -1.
    return index >= count ? 0 : index < 0 ? count - 1 : index;
}

/// 0 for an empty list.
template <class T>
int ClampIndexByRemainder(const std::vector<T>& list, int index) {
    // The sign is dropped after the remainder: with 3 elements, 4 gives 1 and -1 also gives 1.
    return list.empty() ? 0 : std::abs(index % static_cast<int>(list.size()));
}

template <class T>
int GetRandomIndex(const std::vector<T>& list) {
    return App().Random().Range(0, static_cast<int>(list.size()));
}

template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list[GetRandomIndex(list)];
}

/// Also tells where it was; -1 for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list, int* index) {
    *index = list.empty() ? -1 : GetRandomIndex(list);
    return list.empty() ? T{} : list[*index];
}

template <class T>
T GetRandomElement(std::vector<T> list, const std::vector<T>& excludedElements) {
    // Removes every equal element, so duplicates go too; if nothing is left, the result is T{}.
    for (const T& excluded : excludedElements) std::erase(list, excluded);
    return GetRandomElement(list);
}

template <class T>
T GetRandomElement(std::vector<T> list, const std::type_identity_t<T>& excludedElement) {
    std::erase(list, excludedElement);
    return GetRandomElement(list);
}

template <class T>
std::vector<T> GetFirstNElements(const std::vector<T>& list, int count) {
    return {list.begin(), list.begin() + std::clamp(count, 0, static_cast<int>(list.size()))};
}

template <class T>
void Shuffle(std::vector<T>& list) {
    // Fisher-Yates from the back: the draw runs from 0 to i itself, so an element may also stay
    // where it is.
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        std::swap(list[i], list[App().Random().Range(0, i + 1)]);
    }
}

/// Throws for an empty list.
template <class T>
const T& LastItem(const std::vector<T>& list) {
    return list.at(list.size() - 1);
}

template <class T>
T LastItemOrDefault(const std::vector<T>& list, std::type_identity_t<T> defaultValue = {}) {
    return list.empty() ? defaultValue : list.back();
}

template <class T, class List>
void Add(std::vector<T>& target, const List& list) {
    // The source must not be the target itself, as inserting a vector's own range is undefined.
    target.insert(target.end(), list.begin(), list.end());
}

template <class T, class Selector>
std::string ToJoinedString(const std::vector<T>& list, Selector selector, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += separator;
        joined += std::invoke(selector, list[i]);
    }
    return joined;
}

inline Vector3 Average(const std::vector<Vector3>& list) {
    if (list.empty()) return Vector3(0);
    return std::accumulate(list.begin(), list.end(), Vector3(0)) / static_cast<float>(list.size());
}

}  // namespace knockabout::ListUtills
