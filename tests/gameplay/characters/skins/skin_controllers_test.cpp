/*
 * Dresses small models in made-up skins and compares what they show. The fixture writes meshes,
 * templates and skins into a TestWorld, SpawnModel makes and initializes one model from them, and
 * Look turns its parts into a short text. Skins are put on directly by SetSkin, or by Use for a
 * model that follows the equipped ones. The last test binds a skinned coat to a wearer with a
 * skeleton of its own.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "gameplay/characters/skins/character_skin_controller.h"
#include "gameplay/characters/skins/characters_combo_skin_controller.h"
#include "metagame/skins/skin_rewards.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

class Dressing : public testing::Test {
protected:
    Dressing() {
        for (const std::string name : {"Bare", "Helmet", "Mitt", "Claw", "Fancy"})
            _world.AddFile(name + ".mesh", "box: 1");
        _world.AddFile("Plume.template", "{CharacterVisualPart: {}, ParticleSystem: {sortingOrder: 2}}");
        _world.AddFile("Gun.template", "{}");
        // Knight names Hat twice, but the model's Hat container has one point, Head; of the two,
        // Plume is the one expected to show.
        _world.AddFile("Knight.asset", R"(
type: SetsSkinReward
skin: knight
skinInfo:
  skinElements: [{type: Head, mesh: Helmet}, {type: HandR, mesh: Fancy}]
  objectSkinInfo: {skinElements: [{type: Hat, skinTemplate: Plume}, {type: Hat, skinTemplate: Gun}]})");
        // The "~" is YAML's null: Mitts brings no glove object, so putting it on must take the Gun
        // of Claws away.
        AddHands("Mitts", "Mitt", "~");
        AddHands("Claws", "Claw", "Gun");
        _world.AddFile("Templates/SetsSkinResourceHandler.template",
                       "SetsSkinResourceHandler: {defaultSkins: [Knight], availableSkins: [Knight]}");
        _world.AddFile(
            "Templates/HandsResourceHandler.template",
            "HandsResourceHandler: {defaultSkins: [Mitts], availableSkins: [Claws], emptyFactoryReward: Mitts}");
        _world.AddFile("Model.template", R"(
CharactersComboSkinController: {objectsSkinController: ., meshRendererSkinController: .}
CharacterObjectsSkinController:
  skinContainers: [{skinType: Hat, skinPoint: [Head]}, {skinType: GloveRight}]
CharacterMeshRendererSkinController:
  skinContainers: [{skinType: Head, renderer: Head}, {skinType: HandR, renderer: RightHand}]
children:
  - {name: Head, MeshRenderer: {mesh: Bare}}
  - {name: RightHand, MeshRenderer: {mesh: Bare}})");
    }

    void AddHands(const std::string& name, const std::string& mesh, const std::string& weapon) {
        _world.AddFile(name + ".asset", fmt::format(R"(
base: Parts/Hands/Default
skin: {}
skinInfo:
  skinElements: [{{type: HandR, mesh: {}}}]
  objectSkins: {{skinElements: [{{type: GloveRight, skinTemplate: {}}}]}})",
                                                    name, mesh, weapon));
    }

    CharactersComboSkinController& SpawnModel(const std::string& overrides = "") {
        // The overrides follow "base" on lines of their own, so they have to be top-level keys of
        // the template.
        _model = &_world.Spawn<CharactersComboSkinController>("base: Model\n" + overrides);
        _model->Initialize();
        return *_model;
    }

    /// Each part's mesh, or "-" while it is hidden, and what it carries.
    std::string Look() const {
        std::string look;
        for (SceneObject* part : _model->Owner().Children()) {
            const MeshRenderer& renderer = *part->GetComponent<MeshRenderer>();
            look += (look.empty() ? "" : " ") + (renderer.IsEnabled() ? renderer.GetMesh()->Name() : "-");
            for (SceneObject* carried : part->Children()) {
                // Cuts the copy's name at the first bracket; without one, find gives npos and the
                // whole name stays.
                if (carried->IsActive()) look += "+" + carried->Name().substr(0, carried->Name().find('('));
            }
        }
        return look;
    }

    static SkinRewardSO& Skin(std::string_view name) { return *App().Assets().Load<SkinRewardSO>(name); }

    TestWorld _world;
    Ref<CharactersComboSkinController> _model;
};

TEST_F(Dressing, ASkinChangesOnlyTheSlotsItNames) {
    auto& model = SpawnModel();
    model.SetSkin(Skin("Knight").GetSkinInfo(), false);
    EXPECT_EQ(Look(), "Helmet+Plume Fancy");
    model.SetSkin(Skin("Claws").GetSkinInfo(), false);
    // Putting on the same skin twice must not leave two Guns on the hand.
    model.SetSkin(Skin("Claws").GetSkinInfo(), false);
    EXPECT_EQ(Look(), "Helmet+Plume Claw+Gun");
    // With true, the mesh of Head, a slot that Mitts does not name, is hidden, while the Plume in
    // the Hat slot stays.
    model.SetSkin(Skin("Mitts").GetSkinInfo(), true);
    EXPECT_EQ(Look(), "-+Plume Mitt");
    model.ClearSkin();
    _world.Step();
    // Model, Head and RightHand are left. Look skips inactive objects, so it takes the count to
    // show that no copy stayed behind.
    EXPECT_EQ(_world.GetScene().ObjectCount(), 3);
}

TEST_F(Dressing, ThePlayersRobotFollowsWhatIsEquippedUntilItIsDisposed) {
    auto& model =
        SpawnModel("PlayerSkinControllerImplementation: {}\nCharactersComboSkinController: {implementation: .}");
    // Knight alone would give the hand Fancy. The Mitt seen here means that the hands skin goes on
    // after the set.
    EXPECT_EQ(Look(), "Helmet+Plume Mitt");
    Skin("Claws").Use();
    EXPECT_EQ(Look(), "Helmet+Plume Claw+Gun");
    model.Dispose();
    Skin("Mitts").Use();
    EXPECT_EQ(Look(), "Helmet+Plume Claw+Gun");
}

TEST_F(Dressing, AModelMayHaveItsOwnIdeaOfTheDefaultHands) {
    // The handler, with Mitts as its default, exists before the model does, so the model's
    // handsDefault has to win over it.
    HandsResourceHandler::Instance().DummyCall();
    SpawnModel(
        "PlayerSkinControllerImplementation: {handsDefault: Claws}\nCharactersComboSkinController: {implementation: "
        ".}");
    EXPECT_EQ(Look(), "Helmet+Plume Claw+Gun");
}

TEST_F(Dressing, InTheInterfaceSparklesIgnoreThePauseAndAreRaisedOnce) {
    auto& model = SpawnModel("CharactersComboSkinController: {partVisibilityType: Ui}");
    model.SetSkin(Skin("Knight").GetSkinInfo(), false);
    model.SetSkin(Skin("Claws").GetSkinInfo(), false);

    const ParticleSystem& sparkles = *model.Owner().GetComponentInChildren<ParticleSystem>();
    EXPECT_TRUE(sparkles.UsesRealTime());
    EXPECT_EQ(sparkles.GetSortingLayer(), SortingLayer::GUI);
    // Plume's order of 2 is raised by 11. Claws does not name Hat, so the second SetSkin meets the
    // same Plume; another 11 would make 24.
    EXPECT_EQ(sparkles.GetSortingOrder(), 13);
}

TEST_F(Dressing, ASkinnedCoatIsBoundToTheWearersOwnBones) {
    _world.AddFile("Coat.template", R"(
SkinnedMeshRenderer: {bones: [Spine, Tail, Arm]}
children: [{name: Spine}, {name: Tail}, {name: Arm}])");
    auto& wearer = _world.Spawn<CharacterSkinController>(R"(
CharacterSkinController:
  skeletonRoot: Spine
  ignoredBones: [Tail]
  skinContainers: [{skinType: Torso, renderer: Body}, {skinType: Hat, renderer: Hat}]
children:
  - {name: Spine, children: [{name: Tail}, {name: Arm}]}
  - {name: Body, SkinnedMeshRenderer: {}}
  - {name: Hat, SkinnedMeshRenderer: {}})");
    const auto& coat = _world.Make<ExampleSkinReward>(
        "{type: ExampleSkinReward, skin: coat, skinInfo: {skinElements: [{type: Torso, mesh: Fancy, skinnedRenderer: "
        "Coat}]}}");
    const SceneObject& root = wearer.Owner();

    wearer.SetSkin(coat.GetSkinInfo(), false);
    const auto& body = *root.Find("Body")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(body.GetMesh()->Name(), "Fancy");
    // The coat's bones are matched by name: Arm is beside Spine in the coat but under it in the
    // wearer. Tail exists in both and is left out as ignored.
    EXPECT_EQ(body.Bones(), (std::vector<Ref<SceneObject>>{root.Find("Spine"), root.Find("Arm")}));
    EXPECT_TRUE(root.Find("Hat")->IsActive());
    // SetSkin with false left the unnamed Hat alone; RefreshSkin hides it.
    wearer.RefreshSkin();
    EXPECT_FALSE(root.Find("Hat")->IsActive());
}

}  // namespace
}  // namespace knockabout
