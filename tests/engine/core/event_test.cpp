/*
 * Checks who is called when an event is raised, using a small listener whose total shows which of
 * its methods ran and in what order.
 */
#include "engine/core/event.h"

#include <gmock/gmock.h>

namespace knockabout {
namespace {

struct Tally : Object {
    void Add(int amount) { Total += amount; }
    void Double(int) { Total *= 2; }
    int Total = 0;
};

TEST(Events, RemoveUndoesOneAddOfThatObjectAndMethod) {
    Event<int> scored;
    Tally home;
    Tally away;
    scored.Add(&home, &Tally::Add);
    scored.Add(&home, &Tally::Add);
    scored.Add(&home, &Tally::Double);
    scored.Add(&away, &Tally::Add);
    scored.Remove(&home, &Tally::Add);
    scored.Remove(&away, &Tally::Double);
    scored.Raise(3);
    // One Add and then Double remain: (0 + 3) * 2 is 6. With both Adds left it would be 12.
    // Removing a method that was never added does nothing.
    EXPECT_EQ(home.Total, 6);
    EXPECT_EQ(away.Total, 3);
}

TEST(Events, ARaiseReachesThoseWhoListenedWhenItBeganAndAreStillAlive) {
    auto scored = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Tally>();
    Tally removed;
    Tally late;
    // Must be added first, so that it runs before the listeners it meddles with. Dropping the
    // event comes last because the lines above still use it.
    scored->Add([&](int) {
        scored->Remove(&removed, &Tally::Add);
        scored->Add(&late, &Tally::Add);
        doomed.reset();
        scored.reset();
    });
    scored->Add(doomed.get(), &Tally::Add);
    scored->Add(&removed, &Tally::Add);
    scored->Raise(1);
    EXPECT_EQ(removed.Total, 1);
    EXPECT_EQ(late.Total, 0);
}

}  // namespace
}  // namespace knockabout
