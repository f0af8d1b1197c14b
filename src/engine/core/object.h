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

/// Anything that a `Ref` can point at, that can listen to an `Event`, or own a tween or a delayed call.
class Object {
public:
    Object();
    /// A copy is another object: references to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    ObjectId Id() const { return _id; }
    static bool Exists(ObjectId id) { return id.Generation != 0 && _generations[id.Slot] == id.Generation; }

    /// While one lives, objects made on its thread are nobody's: they take no place in the table, which is the game
    /// thread's alone, and no reference reaches them. For threads that draw ahead with the engine's own classes.
    class Unlisted {
    public:
        Unlisted();
        ~Unlisted();
        Unlisted(const Unlisted&) = delete;
        Unlisted& operator=(const Unlisted&) = delete;
    };

private:
    static std::vector<std::uint32_t>& _generations;

    ObjectId _id;
};

}  // namespace knockabout
