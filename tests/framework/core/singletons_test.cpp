/*
 * Pins down where singletons come from, how long they live and when their saved state is read or
 * written. An instance is made when it is first asked for: components are sought in the scene,
 * then as a template, and are otherwise created bare, while settings come from an asset or from
 * defaults. The helper types count their loads, saves and initializations. Restarting the world
 * drops the instances, so that the search begins again.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "framework/core/singletons/data_saver_base.h"
#include "framework/core/singletons/data_savers.h"
#include "framework/core/singletons/scriptable_singleton.h"
#include "framework/core/singletons/singleton.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

class Keeper : public DataSaverBase<Keeper> {
public:
    static void Describe(Fields<Keeper>& fields) { fields.Add("origin", &Keeper::Origin); }

    void LoadData() override {
        ++Loads;
        // Records whether the instance is already registered during its own load. The field starts
        // out true, so a false result also proves that loading took place.
        HadInstanceWhileLoading = HasInstance();
    }
    void SaveData() override { ++Saves; }

    std::string Origin = "bare";
    int Loads = 0;
    int Saves = 0;
    bool HadInstanceWhileLoading = true;
};

// Lets a test place a derived type in the scene and still reach it by asking for Keeper.
class LocalKeeper final : public Keeper {};

struct Tally final : Singleton<Tally> {
    void Initialize() override { ++Count; }
    int Count = 0;
};

/// A plain singleton with saved state.
struct Ledger final : Singleton<Ledger>, IDataSaver {
    void Initialize() override { LoadData(); }
    void LoadData() override { ++Loads; }
    void SaveData() override {}
    int Loads = 0;
};

struct Tuning final : ScriptableSingleton<Tuning> {
    static void Describe(Fields<Tuning>& fields) { fields.Add("speed", &Tuning::Speed); }
    int Speed = 1;
};

struct Singletons : testing::Test {
    TestWorld World{[](TypeRegistry& types) {
        types.Add<Keeper>();
        types.Add<LocalKeeper>();
        types.Add<Tuning>();
    }};
};

TEST_F(Singletons, TheSceneGoesBeforeTheTemplateAndTheTemplateBeforeABareObject) {
    EXPECT_EQ(Keeper::Instance().Origin, "bare");
    EXPECT_EQ(Keeper::Instance().Owner().Name(), "Keeper");

    World.AddFile("Templates/Keeper.template", "Keeper: {origin: template}");
    World.Restart();
    EXPECT_EQ(Keeper::Instance().Origin, "template");

    World.Restart();
    // The template file is still there, so this shows that an object in the scene takes
    // precedence, even one of a derived type.
    World.Spawn("children: [{name: Keeper, LocalKeeper: {origin: scene}}]");
    EXPECT_EQ(Keeper::Instance().Origin, "scene");
}

TEST_F(Singletons, IsMadeOnceWhenFirstAskedForAndOutlivesTheScene) {
    const SceneObject& placed = World.Spawn("children: [{name: Keeper, Keeper: {}}]");
    // Standing in the scene is not enough: the object becomes the instance only when it is asked
    // for.
    EXPECT_FALSE(Keeper::HasInstance());
    const Ref keeper = &Keeper::Instance();
    EXPECT_TRUE(Keeper::HasInstance());
    EXPECT_FALSE(keeper->HadInstanceWhileLoading);

    const Ref rest = &placed;
    // The keeper began as a child of the object that disappears here, so it must have been
    // detached from it to survive.
    World.GetScene().Replace(World.Template("children: []"));
    World.Step();
    EXPECT_FALSE(rest);
    EXPECT_EQ(&Keeper::Instance(), keeper);
    EXPECT_EQ(keeper->Loads, 1);
}

TEST_F(Singletons, SavesOnPauseButNeverBeforeItHasLoaded) {
    const Keeper& keeper = World.Spawn<Keeper>("children: [{name: Keeper, Keeper: {}}]");
    App().SetPaused(true);
    App().SetPaused(false);
    // A save at this point would write values that were never loaded, so pausing must leave the
    // unasked keeper alone.
    EXPECT_EQ(keeper.Saves, 0);

    Keeper::Instance().DummyCall();
    App().SetPaused(true);
    App().SetPaused(false);
    // Pausing and resuming together bring one save, not two.
    EXPECT_EQ(keeper.Saves, 1);
}

TEST_F(Singletons, EveryOneWithSavedStateLoadsAgainWhenAskedAllTogether) {
    const Keeper& unasked = World.Spawn<Keeper>("children: [{name: Keeper, Keeper: {}}]");
    DataSavers::LoadAll();
    EXPECT_EQ(unasked.Loads, 0) << "nothing has been read into one that was never asked for";

    Ledger::Instance().DummyCall();
    Keeper::Instance().DummyCall();
    Tally::Instance().DummyCall();
    DataSavers::LoadAll();
    // One load came from creation and one from LoadAll. The ledger is no component and is reached
    // all the same, while the tally has no saved state and is not initialized again.
    EXPECT_EQ(Keeper::Instance().Loads, 2);
    EXPECT_EQ(Ledger::Instance().Loads, 2);
    EXPECT_EQ(Tally::Instance().Count, 1);
}

TEST_F(Singletons, APlainOneStartsAfreshWithTheApplication) {
    Tally::Instance().Count += 10;
    EXPECT_EQ(Tally::Instance().Count, 11);
    World.Restart();
    EXPECT_EQ(Tally::Instance().Count, 1);
}

TEST_F(Singletons, MissingSettingsAreReportedOnceAndReplacedByDefaults) {
    // Both calls must return the same object, so the defaults are kept after the first failure and
    // the error is logged just once.
    EXPECT_EQ(&Tuning::Instance(), &Tuning::Instance());
    EXPECT_EQ(Tuning::Instance().Speed, 1);
    EXPECT_EQ(World.TakeErrors(), std::vector<std::string>{"Can't find resource of Tuning"});

    World.AddFile("Tuning.asset", "{type: Tuning, speed: 7}");
    World.Restart();
    EXPECT_EQ(Tuning::Instance().Speed, 7);
}

}  // namespace
}  // namespace knockabout
