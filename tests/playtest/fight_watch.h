#pragma once

#include <string>
#include <unordered_map>

namespace knockabout {

class CharacterBase;
class Playtest;
class SceneObject;

/// For as long as it lives, looks at both fighters after every frame, for what the physics must never do to them.
class FightWatch {
public:
    explicit FightWatch(Playtest& game);
    FightWatch(const FightWatch&) = delete;
    ~FightWatch();

    /// The first thing that went wrong: a NaN, a part under the floor or a fighter out of view. Empty if nothing did.
    const std::string& Fault() const { return _fault; }
    /// In metres.
    float HighestChest() const { return _highestChest; }

private:
    void Inspect(const CharacterBase& fighter);

    Playtest& _game;
    double _start;
    std::unordered_map<const SceneObject*, float> _secondsUnderFloor;
    std::string _fault;
    float _highestChest = 0;
};

}  // namespace knockabout
