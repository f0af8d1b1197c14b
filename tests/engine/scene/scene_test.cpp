/*
 * Checks the life of objects and components in a scene: the order of hooks within a frame,
 * deferred destruction, scene loads, quitting, transforms and animated fields. Witness writes a
 * line to a Diary whenever one of its hooks runs, and the tests compare the lines with the
 * expected order. Reading the notes empties the Diary, so a bare call to Notes() discards what
 * came before the part under test.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/render/display.h"
#include "engine/scene/animated_field.h"
#include "engine/time/game_time.h"
#include "engine/time/tween.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> Lines;
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

void Note(std::string line) {
    // The Diary is kept by the App, not in a global, so a restart of the App begins with an empty
    // one.
    App().Local<Diary>().Lines.push_back(std::move(line));
}

class Witness final : public Component {
public:
    static void Describe(Fields<Witness>& fields) { fields.Add("tint", &Witness::Tint); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    void Hear() { Note("heard"); }

    // Notes once after each wait, which shows where in a frame the two kinds of wait resume.
    Routine Wait() {
        co_await NextFrame{};
        Note("routine");
        co_await EndOfFrame{};
        Note("end of frame");
    }

    Color Tint;
};

class Clumsy final : public Component {
public:
    // The reference is never set, so using it fails on purpose, with an error that the frame loop
    // has to catch.
    void OnFrame() override { _missing->Hear(); }

private:
    Ref<Witness> _missing;
};

class SceneLife : public testing::Test {
protected:
    static std::vector<std::string> Notes() { return App().Local<Diary>().Take(); }

    TestWorld _world{[](TypeRegistry& types) {
        types.Add<Witness>();
        types.Add<Clumsy>();
    }};
};

TEST_F(SceneLife, AFrameHasOneOrder) {
    // A frame of about 0.042 seconds has room for two physics steps, hence the two "step" notes.
    _world.SetFrameRate(24);
    Witness& witness = _world.Spawn<Witness>("Witness: {}");
    witness.StartRoutine(witness.Wait());
    StartTween(&witness, 1, [](float) { Note("tween"); });
    // Destruction waits for the end of the frame, so the object still goes through all of its
    // hooks before "disable" and "destroy".
    Destroy(&witness.Owner());
    _world.Step();
    EXPECT_THAT(Notes(), ElementsAre("create", "enable", "start", "step", "step", "frame", "tween", "routine", "late",
                                     "end of frame", "disable", "destroy"));
}

TEST_F(SceneLife, AComponentWakesWithItsObjectAndRestsWithItsParents) {
    SceneObject& root = _world.Spawn("{active: false, children: [{Witness: {enabled: false}}]}");
    Witness& witness = *root.GetComponentInChildren<Witness>();
    _world.Step();
    EXPECT_THAT(Notes(), IsEmpty());

    root.SetActive(true);
    _world.Step();
    // The object is active now but the component is still disabled, so it is created without being
    // enabled or started.
    EXPECT_THAT(Notes(), ElementsAre("create"));

    witness.SetEnabled(true);
    witness.StartRoutine(witness.Wait());
    // Going inactive drops the routine, which is why "routine" is missing below. "start" comes
    // only once although the component is enabled twice.
    root.SetActive(false);
    root.SetActive(true);
    // A frame of a millisecond is too short for a physics step, so no "step" is noted.
    _world.SetFrameRate(1000);
    _world.Step();
    EXPECT_THAT(Notes(), ElementsAre("enable", "disable", "enable", "start", "frame", "late"));
}

TEST_F(SceneLife, NothingRunsOnADestroyedObject) {
    SceneObject& root = _world.Spawn("children: [{Witness: {}}]");
    const Ref witness = root.GetComponentInChildren<Witness>();
    Event<> bell;
    bell.Add(witness.Get(), &Witness::Hear);
    StartTween(witness, 1, {}).OnComplete([] { Note("tween"); });
    Destroy(&root);
    // The reference holds until the step that carries out the destruction.
    EXPECT_TRUE(witness);
    _world.Step();
    Notes();

    // If slots alone identified objects, the old reference, the event handler and the tween could
    // now act on a newcomer.
    _world.Spawn("children: [{}, {}, {}]");  // Takes over the slots.
    bell.Raise();
    // Runs past the tween's one second, so its completion would be noted if it had outlived its
    // owner.
    _world.Run(2);
    EXPECT_FALSE(witness);
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_EQ(_world.GetScene().ObjectCount(), 4);
}

TEST_F(SceneLife, AFailingHookIsLoggedAndTheFrameGoesOn) {
    _world.Spawn("{Clumsy: {}, Witness: {}}");
    _world.Step();
    EXPECT_THAT(_world.TakeErrors(), ElementsAre(HasSubstr("empty reference to a Witness")));
    // Clumsy shares the object with Witness, so its failure must not keep the others from their
    // turn.
    EXPECT_THAT(Notes(), testing::Contains("frame"));
}

TEST_F(SceneLife, LoadingASceneLeavesOnlyTheKeptObjects) {
    App().Assets().AddFile("Scenes/yard.scene", "children: [{name: Shed, children: [{name: Rake}]}]");
    App().LoadScene("yard");
    const Ref shed = _world.GetScene().FindActive("Shed");
    const Ref rake = _world.GetScene().FindActive("Rake");
    _world.GetScene().KeepAcrossLoads(*rake);
    App().LoadScene("yard");
    EXPECT_FALSE(shed);
    EXPECT_TRUE(rake);
    // The kept Rake and the new Shed with its own Rake. The old Shed is gone even though its child
    // was kept.
    EXPECT_EQ(_world.GetScene().ObjectCount(), 3);
}

TEST_F(SceneLife, ALoadedSceneStartsInAFrameThatShowsNothing) {
    // Nothing that starts in it has had any time yet: a fade that it begins would be seen before it had begun.
    Display display({.Size = {32, 32}, .IsOffscreen = true});
    App().Assets().AddFile("Scenes/yard.scene", "children: [{Witness: {}}]");
    App().LoadScene("yard");
    Notes();
    // The result tells whether a picture was shown. Hooks run in this frame all the same, as the
    // "start" note proves.
    EXPECT_FALSE(App().RunFrame(0, &display));
    EXPECT_THAT(Notes(), testing::Contains("start"));
    EXPECT_TRUE(App().RunFrame(0.02f, &display));
    App().SetPaused(true);
    EXPECT_FALSE(App().RunFrame(0.02f, &display));
}

TEST_F(SceneLife, QuittingPausesFirstAndARestartBeginsFromNothing) {
    const Ref witness = &_world.Spawn<Witness>("Witness: {}");
    _world.Run(1);
    Notes();
    App().Quit();
    EXPECT_THAT(Notes(), ElementsAre("pause", "quit"));

    // Left unread on purpose, so that the empty notes after the restart show that the Diary was
    // replaced.
    Note("from the last run");
    _world.Restart();
    EXPECT_FALSE(witness);
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_EQ(App().Time().FrameCount(), 0);
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-4f;
}

TEST_F(SceneLife, ChildrenFollowTheirParentUnlessPinned) {
    SceneObject& root =
        _world.Spawn("children: [{children: [{name: A, position: [0, 0, 1]}, {name: B, position: [0, 0, 1]}]}]");
    SceneObject& follower = *root.Find("A");
    SceneObject& pinned = *root.Find("B");
    pinned.SetPinned(true);

    root.SetLocalEulerAngles({0, 90, 0});
    root.SetLocalPosition({0, 2, 0});
    // The turn takes the offset (0, 0, 1) to (1, 0, 0), and the move adds 2 in height.
    EXPECT_THAT(follower.Position(), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(pinned.Position(), IsNear(Vector3(0, 0, 1)));
    // Pinned means fixed in the world, so the local position has to change: (0, 0, 1) less (0, 2,
    // 0) is (0, -2, 1), and turning that back gives (-1, -2, 0).
    EXPECT_THAT(pinned.LocalPosition(), IsNear(Vector3(-1, -2, 0)));

    root.SetLocalScale(Vector3(2));
    // Leaving the parent keeps the place in the world, so the parent's scale and turn pass into
    // the local values.
    follower.SetParent(nullptr);
    EXPECT_THAT(follower.LocalPosition(), IsNear(Vector3(2, 2, 0)));
    EXPECT_THAT(follower.LocalScale(), IsNear(Vector3(2)));
    EXPECT_THAT(follower.EulerAngles(), IsNear(Vector3(0, 90, 0)));
    // The pinned object is a descendant of root, so this would close a loop.
    EXPECT_THROW(root.SetParent(&pinned), std::logic_error);
}

TEST_F(SceneLife, AnAnimatedFieldIsFoundByItsAddress) {
    SceneObject& root = _world.Spawn("children: [{name: Lamp, Witness: {}}]");
    // An address is a path of child names, then a component, a field and a channel. The other
    // channels of the tint must stay at 1.
    AnimatedField::Bind(root, "Lamp/Witness.tint.a")->Set(Vector4(0.5f));
    AnimatedField::Bind(root, "position.y")->Set(Vector4(3));
    EXPECT_EQ(root.GetComponentInChildren<Witness>()->Tint, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(root.LocalPosition(), Vector3(0, 3, 0));
    // A bad address gives an empty result instead of an exception. A whole color is refused too,
    // as a channel has to be named.
    for (const char* address : {"Lamp/Witness.hue", "Bulb/active", "position.w", "Witness.tint", ""}) {
        EXPECT_FALSE(AnimatedField::Bind(root, address)) << address;
    }
}

}  // namespace
}  // namespace knockabout
