#include "playtest/fight_watch.h"

#include <cmath>

#include "engine/core/enums.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/time/game_time.h"
#include "framework/core/utils/layer_utills.h"
#include "gameplay/characters/character_base.h"
#include "gameplay/characters/character_part_entity.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"
#include "playtest/playtest.h"

namespace knockabout {
namespace {

/// How far the middle of a part may be pressed into the floor, in metres.
constexpr float FloorTolerance = 0.1f;
/// A heavy blow to a foot can whip it deeper than that. It has this many seconds to come out again.
constexpr float LongestDip = 0.25f;
/// Once the fight is decided, how far a part of one fighter may be pressed into the other's, in metres. The killing
/// blow may drive a fist deeper, and it has `LongestDip` to come out again. In a clinch, two fighters that push on
/// their drives press a little deeper for longer.
constexpr float OverlapTolerance = 0.1f;

/// Beyond an edge there is no floor above it, and a part may be as low as it likes.
bool IsUnderFloor(Vector3 point) {
    if (point.y > -FloorTolerance) return false;
    const Ray ray{{point.x, FloorTolerance, point.z}, -Axis::Up};
    return App().Physics().Raycast(ray, 2 * FloorTolerance, App().Layers().MaskOf(LayersNames::Ground)).has_value();
}

bool IsInView(Vector3 point) {
    const Vector3 onScreen = App().Rendering().WorldCamera()->WorldToScreenPoint(point);
    return onScreen.z > 0 && Rect{Vector2(0), App().ScreenSize()}.Contains(Vector2(onScreen));
}

std::vector<const Collider*> SolidsOf(const CharacterBase& fighter) {
    std::vector<const Collider*> solids;
    for (const Collider* collider : fighter.Owner().GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger()) solids.push_back(collider);
    }
    return solids;
}

}  // namespace

FightWatch::FightWatch(Playtest& game) : _game(game), _start(App().Time().RealNow()) {
    _game.CallAfterEveryFrame([this] {
        const std::vector<CharacterBase*> fighters = App().GetScene().FindComponents<CharacterBase>();
        for (const CharacterBase* fighter : fighters) Inspect(*fighter);
        if (fighters.size() == 2) Inspect(*fighters[0], *fighters[1]);
    });
}

FightWatch::~FightWatch() {
    _game.CallAfterEveryFrame({});
}

FightWatch::Overlap FightWatch::DeepestOverlap(const CharacterBase& one, const CharacterBase& other) {
    Overlap deepest;
    const std::vector<const Collider*> others = SolidsOf(other);
    for (const Collider* collider : SolidsOf(one)) {
        const Shape shape = collider->WorldShape();
        for (const Collider* otherCollider : others) {
            const float depth = shape.Depth(otherCollider->WorldShape());
            if (depth > deepest.Depth) deepest = {depth, &collider->Owner(), &otherCollider->Owner()};
        }
    }
    return deepest;
}

void FightWatch::Report(const CharacterBase& fighter, const SceneObject& part, std::string_view what) {
    if (!_fault.empty()) return;
    const Vector3 at = part.Position();
    _fault = fmt::format("{:.1f} s in{}, the {}'s {} is {} ({:.1f}, {:.1f}, {:.1f})", App().Time().RealNow() - _start,
                         IsFightRunning() ? "" : ", after the kill", EnumName(fighter.GetCharacterTeam()), part.Name(),
                         what, at.x, at.y, at.z);
}

void FightWatch::Inspect(const CharacterBase& one, const CharacterBase& other) {
    if (IsFightRunning()) return;
    const Overlap overlap = DeepestOverlap(one, other);
    _secondsInside = overlap.Depth > OverlapTolerance ? _secondsInside + _game.FrameTime() : 0;
    if (_secondsInside <= LongestDip) return;
    Report(one, *overlap.Part,
           fmt::format("{:.2f} m inside the {}'s {}", overlap.Depth, EnumName(other.GetCharacterTeam()),
                       overlap.OtherPart->Name()));
}

void FightWatch::Inspect(const CharacterBase& fighter) {
    using Ragdoll = CharacterRagdollController;
    bool isOverAnEdge = false;
    bool isAnyPartInView = false;
    for (int role = 0; role < Ragdoll::RoleCount; ++role) {
        const SceneObject& part = fighter.CharacterRagdoll().Part(Ragdoll::Role(role)).PartObject();
        const Vector3 position = part.Position();
        if (!std::isfinite(glm::length(position))) return Report(fighter, part, "nowhere");
        float& dip = _secondsUnderFloor[&part];
        dip = IsUnderFloor(position) ? dip + _game.FrameTime() : 0;
        const bool isTrunk = role == Ragdoll::Chest || role == Ragdoll::Pelvis;
        if (dip > (isTrunk ? 0 : LongestDip)) Report(fighter, part, "under the floor");
        isOverAnEdge |= position.y < -FloorTolerance;
        isAnyPartInView |= IsInView(position);
    }

    const SceneObject& chest = fighter.CenterPoint();
    _highestChest = std::max(_highestChest, chest.Position().y);
    // The camera stops following at the kill, and the loser may then topple half out of the picture.
    const bool isSeen = IsFightRunning() ? IsInView(chest.Position()) : isAnyPartInView;
    if (!isSeen && !isOverAnEdge) Report(fighter, chest, "out of view");
}

}  // namespace knockabout
