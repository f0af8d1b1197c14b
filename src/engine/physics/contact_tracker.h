#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace knockabout {

class Collider;

/// Hears of every touch in a step, and tells the listeners of those that were not there in the step before.
class ContactTracker {
public:
    /// As `A` sees it.
    struct Contact {
        Ref<Collider> A;
        Ref<Collider> B;
        bool IsTrigger = false;
        Vector3 Point{0};
        Vector3 Normal{0};
        Vector3 RelativeVelocity{0};
    };

    void Report(const Contact& contact);
    /// Ends the step. Messages go out in the order of the reports.
    void Deliver();

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;

    // Both are sorted.
    std::vector<Pair> _touching;
    std::vector<Pair> _wereTouching;
    std::vector<Contact> _begun;
};

}  // namespace knockabout
