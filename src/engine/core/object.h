#pragma once

#include <cstdint>
#include <vector>

namespace knockabout {

/// Names one object for good: a slot is used again, but never with the same generation.
struct ObjectId {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;

    bool operator==(const ObjectId&) const = default;
};

/// Anything that a `Ref` can point at, that can listen to an `Event`, or own a tween or a delayed call. Made and
/// destroyed on the game's thread only, which alone keeps the table of those that exist.
class Object {
public:
    Object();
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return _id; }
    static bool Exists(ObjectId id) { return id.Generation != 0 && _generations[id.Slot] == id.Generation; }

private:
    static std::vector<std::uint32_t>& _generations;

    ObjectId _id;
};

}  // namespace knockabout
