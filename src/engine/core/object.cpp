#include "engine/core/object.h"

namespace knockabout {
namespace {

// The table belongs to the process, so that a reference into an application that has shut down still reads as empty.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<std::uint32_t>& Object::_generations = generations;

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(generations.size());
        generations.push_back(1);
    }
    _id = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Object::~Object() {
    // A slot whose generations have run out is retired.
    if (++generations[_id.Slot] != 0) freeSlots.push_back(_id.Slot);
}

}  // namespace knockabout
