/*
 * Registers the engine's types with a registry that the caller owns, one Add for each type. Some
 * are added with a file suffix, the rest with no argument. Nothing is created or loaded here. The
 * calls are grouped by area, in alphabetical order within each group, which makes a missing or
 * doubled type easy to spot.
 */
#include "engine/engine_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/spring_bone.h"
#include "engine/animation/timeline.h"
#include "engine/animation/timeline_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/fields/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/parent_constraint.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdk/local/placeholder_ad.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/pointer/pointer_dispatcher.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_settings.h"

namespace knockabout {

void RegisterEngineTypes(TypeRegistry& types) {
    // The argument is the suffix with its leading dot. No two types here share one, and a new type
    // needs one of its own to keep it so.
    types.Add<TextAsset>(".tsv");

    types.Add<AudioClip>(".sound");
    types.Add<AudioMixer>(".mixer");
    // A source has no suffix, unlike the clip and the mixer above it.
    types.Add<AudioSource>();

    types.Add<PlaceholderAdBanner>();
    types.Add<PlaceholderAdCard>();

    types.Add<BoxCollider>();
    types.Add<CapsuleCollider>();
    types.Add<ConfigurableJoint>();
    types.Add<ParentConstraint>();
    // Settings are registered in the same way as the colliders and joints around them, with no
    // suffix.
    types.Add<PhysicsSettings>();
    types.Add<Rigidbody>();
    types.Add<SphereCollider>();

    types.Add<Camera>();
    types.Add<Material>(".material");
    types.Add<Mesh>(".mesh");
    types.Add<MeshRenderer>();
    types.Add<ParticleSystem>();
    types.Add<RenderPipeline>();
    types.Add<SceneEnvironment>();
    types.Add<SkinnedMeshRenderer>();
    types.Add<Sky>(".sky");
    // The one suffix in this group that is a common image format rather than a name of the
    // engine's own.
    types.Add<Sprite>(".svg");
    types.Add<SpriteRenderer>();
    types.Add<Sun>();

    types.Add<AnimationClip>(".clip");
    types.Add<Animator>();
    types.Add<AnimatorController>(".controller");
    types.Add<SpringBone>();
    // The timeline has a suffix and its player has none, as with the controller and the animator
    // above.
    types.Add<Timeline>(".timeline");
    types.Add<TimelinePlayer>();

    // None of the interface types has a suffix.
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<ColumnLayout>();
    types.Add<Dropdown>();
    types.Add<GridLayout>();
    types.Add<Image>();
    types.Add<InputField>();
    types.Add<LayoutElement>();
    types.Add<PointerDispatcher>();
    types.Add<Raycaster>();
    types.Add<RectClip>();
    types.Add<RectTransform>();
    types.Add<RowLayout>();
    types.Add<ScrollView>();
    types.Add<Text>();
    types.Add<Toggle>();
    types.Add<UiSettings>();
}

}  // namespace knockabout
