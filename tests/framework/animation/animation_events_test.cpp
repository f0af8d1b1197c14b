/*
 * Checks how the keys of an animation clip turn into sounds, effects and events on the bus, how
 * locks mute handlers, and what state behaviours do on entry and exit. Scenes are spawned from
 * YAML, and BusListener notes the bus keys in the order in which they arrive.
 */
#include "framework/animation/animation_event_handlers.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_system.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "framework/animation/animator_utills.h"
#include "framework/animation/state_behaviours.h"
#include "framework/core/events/events_manager.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

struct BusListener final : Object, IEventHandler {
    explicit BusListener(std::initializer_list<const char*> keys) {
        for (const char* key : keys) EventsManager::Instance().Subscribe(key, this);
    }
    void OnEvent(const std::string& eventKey, const EventParameters&) override { Keys.push_back(eventKey); }

    std::vector<std::string> Keys;
};

TEST(AnimationEvents, AClipsKeyBecomesASoundAnEffectAndTheFirstMatchingBusKey) {
    TestWorld world;
    BusListener bus{"First", "Second"};
    world.Spawn(R"(
Animator: {clip: {events: {0.1: [Land, land, Unknown]}}}
AnimationSoundsEventHandler: {eventInfos: [{key: Land, sound: Slam}]}
AnimationKeysEventHandler: {infos: [{key: Land, eventKey: First}, {key: Land, eventKey: Second}]}
AnimationEffectEventHandler: {eventInfos: [{key: Land, effect: .}]}
EffectSpawner: {info: {sourceEffect: Effects/Dust}}
)");
    world.Run(0.2f);
    // Two entries match Land, but only the first is sent. Keys are matched by case: if "land"
    // counted as well, First would be here twice.
    EXPECT_THAT(bus.Keys, ElementsAre("First"));
    EXPECT_THAT(App().Audio().History(), ElementsAre("Slam"));
    EXPECT_EQ(world.GetScene().FindComponents<ParticleSystem>().size(), 1u);
}

TEST(AnimationEvents, ALockMutesAGroupOrOneOfItsHandlers) {
    TestWorld world;
    BusListener bus{"Left", "Right"};
    auto& group = world.Spawn<AnimationGroupEventHandler>(R"(
AnimationGroupEventHandler: {handlers: [Left, Right]}
children:
  - {name: Left, AnimationKeysEventHandler: {infos: [{key: Step, eventKey: Left}]}}
  - {name: Right, AnimationKeysEventHandler: {infos: [{key: Step, eventKey: Right}]}}
)");
    group.OnEvent("Step");
    group.Owner().Find("Left")->GetComponent<AnimationEventHandler>()->SetIsLocked(true);
    group.OnEvent("Step");
    // This silences Right too, which is not locked itself, so the last call adds nothing to the
    // list.
    group.SetIsLocked(true);
    group.OnEvent("Step");
    EXPECT_THAT(bus.Keys, ElementsAre("Left", "Right", "Right"));
}

TEST(AnimationEvents, AStateRollsAVariantOnEntryAndReportsItsExit) {
    TestWorld world;
    BusListener bus{"Rolled"};
    auto& animator = world.Spawn<Animator>(R"(
Animator:
  controller:
    states:
      Rest: {}
      Roll:
        on: Go
        tag: Dodge
        length: 0.05
        next: Rest
        behaviours:
          - {type: RandomIdStateMachine, parameterName: Variant, countAnimations: 3}
          - {type: StateAnimatorListener, exitKey: Rolled}
          - StateMachineCustomBehaviour
)");
    std::set<int> variants;
    animator.GetBehaviours<StateMachineCustomBehaviour>().at(0)->OnStateEnterEvent.Add(
        [&](const AnimatorStateInfo& state) {
            EXPECT_EQ(state.NameHash, AnimatorId("Roll"));
            EXPECT_EQ(state.TagHash, AnimatorId("Dodge"));
            // Read during entry, so the variant has to be drawn by then. The set keeps each value
            // once and sorted, whatever the order of the draws.
            variants.insert(animator.GetInteger("Variant"));
        });
    for (int roll = 0; roll < 30; ++roll) {
        AnimatorUtills::AnimatorHelper::AnimatorsSet({&animator}, AnimatorUtills::Trigger("Go"));
        // Twice the length of Roll, so the animator is back in Rest and the next Go can enter Roll
        // again.
        world.Run(0.1f);
    }
    // A count of 3 gives the variants 0 to 2. With even, independent draws, the chance that 30
    // rolls miss one of them is about 3 * (2/3)^30, or 1 in 64,000.
    EXPECT_THAT(variants, ElementsAre(0, 1, 2));
    EXPECT_EQ(bus.Keys.size(), 30u);
}

}  // namespace
}  // namespace knockabout
