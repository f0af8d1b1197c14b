#pragma once

#include <string>

#include "gameplay/characters/character_base.h"
#include "gameplay/ragdoll/character_ragdoll_controller.h"
#include "support/test_world.h"

namespace knockabout {

class Level;

struct RingOptions {
    std::uint64_t Seed = 1;
    float FrameRate = 60;
    /// Metres between the fighters; the player starts at the origin, facing +Z.
    float Gap = 4;
    /// Entries of the level's `set:`, as in "Level.minForce: 1".
    std::string LevelOverrides;
    /// Fields and components that override the shipped fighters'.
    std::string PlayerOverrides;
    std::string EnemyOverrides;
    TestWorld::TypeAdder AddTypes;
};

/// The shipped fighters in a bare fight level: an endless floor, no screens, and a finish that never moves on. The
/// level is initialised, but not started.
class Ring : public TestWorld {
public:
    /// The strength from which a hit is a strong one.
    static constexpr float MinForce = 50;

    explicit Ring(const RingOptions& options = {});

    Level& GetLevel() const { return *_level; }
    CharacterBase& Player() const;
    CharacterBase& Enemy() const;

    /// Starts the match for the player alone, who then faces far along `side` (+1 or -1) of Z.
    void StartSolo(float side = 1);
    /// Holds a finger this many pixels from where it landed, as the game screen's touch area would report it.
    void Drag(Vector2 offset);
    void LetGo();

    /// A blow from the front.
    static bool Hit(CharacterBase& fighter, float force, float damage = 0,
                    CharacterRagdollController::Role part = CharacterRagdollController::Chest);
    static Vector3 Center(const CharacterBase& fighter) { return fighter.CenterPoint().Position(); }
    static bool IsStanding(const CharacterBase& fighter);

private:
    Ref<Level> _level;
    bool _isFingerDown = false;
};

}  // namespace knockabout
