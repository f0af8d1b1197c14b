/*
 * Sifts the touches reported during a step down to those that are new, and tells the listeners on
 * both sides. Report gathers them, and Deliver must follow once in each step, even one without
 * touches, or pairs that have parted would still count as touching.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>
#include <bit>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"

namespace knockabout {
namespace {

void Tell(const SceneObject& object, const ContactTracker::Contact& contact) {
    // By index: a listener may add components.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        auto* listener = dynamic_cast<IContactListener*>(&component);
        if (!listener || !component.IsActiveAndEnabled()) continue;
        Log::Guard([&] {
            Collider& other = *contact.B;
            if (contact.IsTrigger) return listener->OnTriggerBegin(other);
            Rigidbody* body = other.AttachedBody();
            listener->OnCollisionBegin({other, body, body ? body->Owner() : other.Owner(), contact.Point,
                                        contact.Normal, contact.RelativeVelocity});
        });
    }
}

void TellFirstSide(const ContactTracker::Contact& contact) {
    const SceneObject& object = contact.A->Owner();
    const Rigidbody* body = contact.A->AttachedBody();
    Tell(object, contact);
    // A collider on its body's own object has been told already, and must not hear twice.
    if (body && &body->Owner() != &object) Tell(body->Owner(), contact);
}

}  // namespace

void ContactTracker::Report(const Contact& contact) {
    // The smaller id goes first, so 7 with 3 and 3 with 7 both become (3, 7).
    const Pair pair =
        std::minmax({std::bit_cast<std::uint64_t>(contact.A->Id()), std::bit_cast<std::uint64_t>(contact.B->Id())});
    const auto place = std::ranges::lower_bound(_touching, pair);
    if (place != _touching.end() && *place == pair) return;
    // Inserting at the place found keeps the list sorted, which both searches depend on.
    _touching.insert(place, pair);
    if (!std::ranges::binary_search(_wereTouching, pair)) _begun.push_back(contact);
}

void ContactTracker::Deliver() {
    // A pair seen in steps 1, 2 and 4 is announced in 1 and again in 4.
    std::swap(_touching, _wereTouching);
    _touching.clear();
    for (const Contact& contact : _begun) {
        TellFirstSide(contact);
        TellFirstSide(
            {contact.B, contact.A, contact.IsTrigger, contact.Point, -contact.Normal, -contact.RelativeVelocity});
    }
    _begun.clear();
}

}  // namespace knockabout
