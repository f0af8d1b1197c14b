/*
 * Holds two values of independent types, described to the field system as item1 and item2.
 */
#pragma once

#include <any>
#include <stdexcept>

#include "engine/fields/fields.h"

namespace knockabout {

/// Two values that content gives together.
template <class T1, class T2>
struct Pair {
    static constexpr int Length = 2;

    static void Describe(Fields<Pair>& fields) {
        fields.Add("item1", &Pair::Item1);
        fields.Add("item2", &Pair::Item2);
    }

    // Gives a copy in a std::any, so the caller must cast to exactly T1 or T2.
    std::any operator[](int index) const {
        if (index < 0 || index >= Length) throw std::out_of_range("A pair has only the items 0 and 1");
        return index == 0 ? std::any(Item1) : std::any(Item2);
    }

    T1 Item1{};
    T2 Item2{};
};

}  // namespace knockabout
