/*
 * Checks how YAML templates and assets become objects, and what is said when they cannot. A
 * handful of made-up types declare their fields through Describe, and the fixture registers the
 * three that the texts name, so that files added to the test world can be spawned or loaded like
 * the game's own. The tests cover overriding, references, inline assets and the exact wording of
 * errors, then loading in parallel and in a later frame. Two tests go round the world and read a
 * temporary folder directly, to see how links and pipes are treated.
 */
#include <filesystem>
#include <fstream>
#include <optional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/content/content_files.h"
#include "engine/scene/scene.h"
#include "support/temporary_folder.h"
#include "support/test_world.h"
#include "support/watchdog.h"

namespace knockabout {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Cross };

struct Loot {
    static void Describe(Fields<Loot>& fields) {
        fields.Add("coins", &Loot::Coins).AtLeast(0);
        fields.Add("label", &Loot::Label);
        fields.Add("dropAt", &Loot::DropAt);
        // The check applies to a weight that is given: one left out stays empty and passes, while
        // 0 is refused. Coins, by contrast, may be 0.
        fields.Add("weight", &Loot::Weight).Above(0);
    }
    int Coins = 0;
    std::optional<float> Weight;
    std::string Label;
    Ref<SceneObject> DropAt;
};

// Stands for a field whose concrete class is chosen in the text by its type key. It is not
// registered itself; ChaseOrder is, and can be named.
struct Order : Described {};

struct ChaseOrder : Order {
    static void Describe(Fields<ChaseOrder>& fields) { fields.Add("prey", &ChaseOrder::Prey).Required(); }
    Ref<SceneObject> Prey;
};

struct Breed : Asset {
    static void Describe(Fields<Breed>& fields) {
        fields.Add("speed", &Breed::Speed).Above(0);
        fields.Add("color", &Breed::Fur);
        fields.Add("rival", &Breed::Rival);
    }
    float Speed = 1;
    Color Fur;
    Ref<Breed> Rival;
};

// Has no tie to Component, so a reference of this type must be matched by what the found component
// implements, not by its registered name.
struct IFriendly {
    virtual ~IFriendly() = default;
};

struct Creature : Component {
    static void Describe(Fields<Creature>& fields) { fields.Add("mood", &Creature::Temper); }
    Mood Temper = Mood::Calm;
};

// The described base comes second, so that its fields do not lie at the start of the object.
struct Dog : IFriendly, Creature {
    static void Describe(Fields<Dog>& fields) {
        // Creature is not registered, so its mood reaches the text through Dog, as Dog.mood.
        fields.Inherit<Creature>();
        fields.Add("breed", &Dog::Kind);
        fields.Add("friend", &Dog::Friend);
        fields.Add("puppy", &Dog::Puppy);
        fields.Add("loot", &Dog::Drop);
        fields.Add("stash", &Dog::Stash);
        fields.Add("order", &Dog::Command);
    }
    void Validate() const override {
        if (Stash.size() > 2) RefuseField("stash", "holds at most two");
    }
    Ref<Breed> Kind;
    Ref<IFriendly> Friend;
    Ref<Dog> Puppy;
    Loot Drop;
    std::vector<Loot> Stash;
    std::shared_ptr<Order> Command;
};

class Content : public testing::Test {
protected:
    // The types go in through the constructor, so they are known before any test adds or spawns a
    // text that names them.
    TestWorld _world{[](TypeRegistry& types) {
        types.Add<Dog>();
        types.Add<Breed>();
        types.Add<ChaseOrder>();
    }};
};

TEST_F(Content, EveryFileOfTheGameLoads) {
    for (const std::string& file : App().Assets().Files()) {
        try {
            App().Assets().LoadFile(file);
        } catch (const ContentError& error) {
            // Notes the failure and goes on, so that one run lists all the files that do not load.
            ADD_FAILURE() << file << " -> " << error.what();
        }
    }
}

TEST_F(Content, ATemplateOverridesOnlyWhatDiffersFromItsBase) {
    _world.AddFile("Kennel.template", R"(
layer: Ground
Dog: {mood: Cross, loot: {coins: 3, label: bone}, stash: [{coins: 1}, {coins: 2}]}
children:
  - {name: Yard, position: [1, 2, 3], children: [{name: Rex, Dog: {}}]}
)");
    // The spawned text changes coins to 5 and leaves the label and mood of the base alone. The
    // child Annex is a second, whole Kennel inside the first. Keys under set are paths: slashes
    // step through objects, dots through fields, and a number counts list entries from 0, so
    // stash.1 is the second. A path may skip levels, as Annex/Rex passes over Yard.
    SceneObject& kennel = _world.Spawn(R"(
base: Kennel
Dog: {loot: {coins: 5}}
children: [{template: Kennel, name: Annex, layer: Trigger}]
set:
  Dog.stash.1.coins: 9
  Yard/position.y: 7
  Annex/Rex: {active: false, Dog: {mood: Cross}}
)");
    const Dog& dog = *kennel.GetComponent<Dog>();
    EXPECT_EQ(dog.Temper, Mood::Cross);
    EXPECT_EQ(dog.Drop.Coins, 5);
    EXPECT_EQ(dog.Drop.Label, "bone");
    EXPECT_EQ(dog.Stash.at(1).Coins, 9);
    EXPECT_EQ(kennel.Find("Yard")->LocalPosition(), Vector3(1, 7, 3));
    // Both kennels hold a Rex below a Yard. The plain name finds the outer one, which the change
    // made to Annex/Rex must not have touched.
    EXPECT_TRUE(kennel.Find("Rex")->IsActive());
    EXPECT_FALSE(kennel.Find("Annex/Rex")->IsActive());
    EXPECT_EQ(kennel.Find("Annex/Rex")->GetComponent<Dog>()->Temper, Mood::Cross);
    // The layer passes down to children that name none: the outer Rex gets Ground from the
    // template, and the inner one gets the Trigger that was set on Annex.
    EXPECT_EQ(kennel.Find("Rex")->Layer(), App().Layers().IndexOf("Ground"));
    EXPECT_EQ(kennel.Find("Annex/Rex")->Layer(), App().Layers().IndexOf("Trigger"));
}

TEST_F(Content, ReferencesInsideATreeFollowItsCopy) {
    // Pup and Pug each name themselves. A reference may close a circle like this, whereas a
    // template nested in itself is refused.
    _world.AddFile("Pup.template", "Dog: {puppy: Pup}");
    _world.AddFile("Breeds/Pug.asset", "{type: Breed, rival: Breeds/Pug}");
    SceneObject& first = _world.Spawn(R"(
Dog: {friend: Rex, puppy: Pup, breed: Breeds/Pug, stash: [{dropAt: Rex}], order: {type: ChaseOrder, prey: Rex}}
children: [{name: Rex, Dog: {friend: ..}}]
)");
    // All three trees exist before the first is checked. Since each must point at its own Rex, no
    // copy can share the ChaseOrder object or the stash entries of another.
    for (SceneObject* tree : {&first, &Instantiate(first), &Instantiate(first, &first)}) {
        Dog& dog = *tree->GetComponent<Dog>();
        SceneObject* rex = tree->FindChild("Rex");
        EXPECT_EQ(dog.Friend.Get(), rex->GetComponent<Dog>());
        EXPECT_EQ(rex->GetComponent<Dog>()->Friend.Get(), &dog);
        EXPECT_EQ(dog.Stash.at(0).DropAt, rex);
        EXPECT_EQ(dynamic_cast<ChaseOrder&>(*dog.Command).Prey, rex);
        // References to assets are not redirected: each copy keeps pointing at the one loaded Pup
        // and Pug.
        EXPECT_EQ(dog.Puppy, App().Assets().Load<Dog>("Pup"));
        EXPECT_EQ(dog.Kind->Rival, App().Assets().Load<Breed>("Breeds/Pug"));
    }
}

TEST_F(Content, ANameMeansTheNearestObjectOfItsOwnFile) {
    _world.AddFile("Pair.template", "{Dog: {friend: Mate}, children: [{children: [{name: Mate, Dog: {}}]}]}");
    // Three objects called Mate are within reach. A search that left the template's file could
    // settle on the one directly under the pack, or on that of the other pair.
    SceneObject& pack = _world.Spawn("children: [{name: Mate, Dog: {}}, {template: Pair}, {template: Pair}]");
    for (SceneObject* pair : {pack.Children()[1], pack.Children()[2]}) {
        // Mate lies two levels below its pair, with an unnamed object in between, so two steps up
        // must lead back to the same pair.
        EXPECT_EQ(pair->GetComponent<Dog>()->Friend.As<Dog>()->Owner().Parent()->Parent(), pair);
    }
}

TEST_F(Content, AnAssetStandsOnABaseOrIsSpeltOutInPlace) {
    _world.AddFile("Hound.asset", R"({type: Breed, speed: 4, color: "#ff000080"})");
    const Dog& dog = _world.Spawn<Dog>("Dog: {breed: {base: Hound, speed: 6, rival: {color: white 0.25}}}");
    EXPECT_EQ(dog.Kind->Speed, 6);
    // The color is not given in place and so comes from Hound. Its last two digits are the alpha:
    // hexadecimal 80 is 128 of 255.
    EXPECT_EQ(dog.Kind->Fur, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(dog.Kind->Rival->Fur.A, 0.25f);
}

TEST_F(Content, MistakesAreRefusedWithFileLineAndField) {
    _world.AddFile("Loop.template", "children:\n  - template: Loop");
    _world.AddFile("Circle.asset", "type: Breed\nbase: Circle");
    _world.AddFile("Still.asset", "type: Breed\nspeed: 0");
    _world.AddFile("Pug.asset", "type: Breed");
    // An abstract template may name an object that is not there yet. The name is looked up once
    // something is built on it, so the error then points into this file and not at the heir.
    _world.AddFile("AnyDog.template", "abstract: true\nDog: {friend: AddedByHeirs}");
    const std::pair<const char*, const char*> cases[] = {
        {"Dog:\n  loot:\n    coinz: 1", "Fixture.template:3: Dog.loot.coinz: no such field"},
        {"\nCat: {}", "Fixture.template:2: Cat: no such component"},
        {"Breed: {}", "Fixture.template:1: Breed: is not a component"},
        {"positon: 1", "Fixture.template:1: positon: an object has no such property"},
        {"position: [1, 2]", "Fixture.template:1: position: expected 3 numbers"},
        {"scale: nan", "Fixture.template:1: scale: expected a number"},
        {"Dog: {stash: [{coins: many}]}", "Fixture.template:1: Dog.stash[0].coins: expected a whole number"},
        {"Dog: {loot: {coins: -1}}", "Fixture.template:1: Dog.loot.coins: must be at least 0"},
        {"Dog:\n  loot: {weight: 0}", "Fixture.template:2: Dog.loot.weight: must be above 0"},
        {"Dog: {}\nset:\n  Dog.loot.weight: -1", "Fixture.template:3: Dog.loot.weight: must be above 0"},
        {"Dog: {mood: Sad}", "Fixture.template:1: Dog.mood: expected one of Calm, Cross"},
        {"Dog: {friend: Nobody}", "Fixture.template:1: Dog.friend: no object named \"Nobody\""},
        {"Dog: {puppy: Bowl}\nchildren: [{name: Bowl}]", "Fixture.template:1: Dog.puppy: \"Bowl\" has no Dog"},
        {"Dog: {breed: Breeds/Gone}", "Fixture.template:1: Dog.breed: there is no \"Breeds/Gone\""},
        {"Dog: {breed: ../../etc/passwd}", "Fixture.template:1: Dog.breed: \"../../etc/passwd\" leaves the assets"},
        {"Dog: {order: {type: Breed}}", "Fixture.template:1: Dog.order.type: Breed is not a Order"},
        {"Dog:\n  order:\n    type: ChaseOrder", "Fixture.template:2: Dog.order.prey: must be set"},
        {"Dog:\n  mood: Calm\n  stash: [{}, {}, {}]", "Fixture.template:3: Dog.stash: holds at most two"},
        {"set: {Tail/active: true}", "Fixture.template:1: Tail/active: no object named \"Tail\""},
        {"name: A\nname: B", "Fixture.template:2: name: given twice"},
        {"abstract: true\nDog: {friend: Later, mod: Calm}", "Fixture.template:2: Dog.mod: no such field"},
        {"Dog: {puppy: AnyDog}", "Fixture.template:1: Dog.puppy: \"AnyDog\" is only a base"},
        {"base: AnyDog", "Resources/AnyDog.template:2: Dog.friend: no object named \"AddedByHeirs\""},
        {"base: Pug", "Fixture.template:1: base: \"Pug\" is not a template"},
        {"base: Loop", "Resources/Loop.template:2: template: \"Loop\" contains itself"},
        {"Dog: {breed: Circle}", "Resources/Circle.asset:2: base: \"Circle\" stands on itself"},
        {"Dog: {breed: Still}", "Resources/Still.asset:2: speed: must be above 0"},
        {"Dog: {breed: Still}",
         "Resources/Still.asset:2: speed: must be above 0"},  // Nothing half-loaded is left behind.
        {"children: &all [*all]", "Fixture.template:1: an anchor cannot contain itself"},
        {"children: [{name: A}", "Fixture.template:1: expected a key; is a bracket open?"},
        {"", "Fixture.template:1: is empty"},
        {"# Cut short\n", "Fixture.template:1: is empty"},
    };
    // All the cases run in one world, so a refusal must not change the outcome of those after it.
    for (const auto& [text, message] : cases) EXPECT_EQ(_world.Refusal(text), message) << text;
}

TEST(ContentFolder, ALinkThatLeadsNowhereIsPassedOverButOneInACircleIsRefused) {
    namespace fs = std::filesystem;
    const TemporaryFolder assets;
    std::ofstream(assets.Path() / "project.yaml") << "layers: [Default]";
    fs::create_directories(assets.Path() / "Resources");
    // Points at a file that does not exist. It must be missing from the listing without stopping
    // the rest from being read.
    fs::create_symlink("Nowhere.template", assets.Path() / "Resources/Gone.template");
    EXPECT_THAT(ContentFiles(assets.Path()).All(), ElementsAre("project.yaml"));

    fs::create_symlink("Loop.template", assets.Path() / "Resources/Loop.template");
    try {
        // The constructor itself reads the folder, so that is where the circle has to come to
        // light.
        ContentFiles files(assets.Path());
        ADD_FAILURE() << "the folder was read";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "Resources/Loop.template: is a link that leads round in a circle");
    }
}

TEST(ContentFolder, AFileThatBecomesAPipeIsRefusedWithoutWaitingForIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder assets;
    std::ofstream(assets.Path() / "project.yaml") << "layers: [Default]";
    const ContentFiles files(assets.Path());
    // The listing was made while this was a regular file, so its kind has to be checked again when
    // it is read.
    fs::remove(assets.Path() / "project.yaml");
    ASSERT_EQ(mkfifo((assets.Path() / "project.yaml").c_str(), 0644), 0);
    // Opening a pipe that has no writer normally blocks for good. The watchdog is in place before
    // the read, which is the call that could hang.
    const Watchdog watchdog;
    try {
        files.Read("project.yaml");
        ADD_FAILURE() << "the pipe was read";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "project.yaml: cannot be read: is not a regular file");
    }
}

TEST_F(Content, FilesParsedAheadLoadAsTheyWouldWithout) {
    // First in the list, so that the other threads have most likely begun them by the time they are asked for.
    _world.AddFile("Aa1.asset", "type: Breed\nspeed: 2");
    _world.AddFile("Aa2.asset", "type: Breed\nspeed: [1");
    _world.AddFile("Aa3.asset", "# nothing");
    _world.AddFile("Aa4.asset", "type: Breed\nspeed: 4");
    // Turns a success and a refusal alike into text, so that both rounds can be compared as plain
    // lists. Messages must match too, down to the line number.
    const auto load = [](const char* path) {
        try {
            return fmt::format("{}", App().Assets().Load<Breed>(path)->Speed);
        } catch (const ContentError& error) {
            return std::string(error.what());
        }
    };
    const std::vector<std::string> plain{load("Aa1"), load("Aa2"), load("Aa3")};
    EXPECT_THAT(plain,
                ElementsAre("2", testing::StartsWith("Resources/Aa2.asset:2: "), "Resources/Aa3.asset:1: is empty"));

    _world.Restart();
    // The world starts afresh, so the second round loads the files again, this time with parsing
    // already under way on other threads.
    App().Assets().ParseAhead();
    EXPECT_EQ((std::vector{load("Aa1"), load("Aa2"), load("Aa3")}), plain);
    // A file added once parsing has begun replaces what was parsed of it.
    _world.AddFile("Aa4.asset", "type: Breed\nspeed: 5");
    EXPECT_EQ(load("Aa4"), "5");
}

TEST_F(Content, AResourceLoadsInTheNextFrameWhenAskedTo) {
    _world.AddFile("Pug.asset", "type: Breed");
    std::vector<bool> found;
    for (const char* path : {"Pug", "Gone"}) {
        App().Assets().LoadAsync<Breed>(path, [&](Breed* breed) { found.push_back(breed != nullptr); });
    }
    // Nothing is called back inside LoadAsync, even for a path that does not exist. The next step
    // runs both callbacks in the order asked, with null for the one that failed.
    EXPECT_TRUE(found.empty());
    _world.Step();
    EXPECT_THAT(found, ElementsAre(true, false));
}

}  // namespace
}  // namespace knockabout
