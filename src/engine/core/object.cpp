#include "engine/core/object.h"

namespace knockabout {
namespace {

// The table belongs to the process, so that a reference into an application that has shut down still reads as empty.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;
thread_local int unlistedScopes = 0;

}  // namespace

std::vector<std::uint32_t>& Object::_generations = generations;

Object::Object() {
    if (unlistedScopes > 0) return;
    if (freeSlots.empty()) {
        freeSlots.push_back(generations.size());
        generations.push_back(1);
    }
    _id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    if (_id.Generation == 0) return;
    // A slot whose generations have run out is retired.
    if (++generations[_id.Slot] != 0) freeSlots.push_back(_id.Slot);
}

Object::Unlisted::Unlisted() {
    ++unlistedScopes;
}

Object::Unlisted::~Unlisted() {
    --unlistedScopes;
}

}  // namespace knockabout
