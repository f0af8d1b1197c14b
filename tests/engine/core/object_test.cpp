#include "engine/core/object.h"

#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace knockabout {
namespace {

TEST(Objects, OnesMadeUnlistedOnAnotherThreadTakeNoPlaceInTheTable) {
    ObjectId freed;
    {
        const Object gone;
        freed = gone.Id();
    }
    std::optional<ObjectId> unlisted;
    std::thread([&] {
        const Object::Unlisted scope;
        const Object drawn;
        unlisted = drawn.Id();
    }).join();
    EXPECT_FALSE(Object::Exists(*unlisted));

    // The slot freed last is the one taken next, a generation on, as if nothing had been made in between.
    const Object next;
    EXPECT_EQ(next.Id(), (ObjectId{freed.Slot, freed.Generation + 1}));
    EXPECT_TRUE(Object::Exists(next.Id()));
}

}  // namespace
}  // namespace knockabout
