#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace knockabout {

class CharacterBase;
class Playtest;
class SceneObject;

/// For as long as it lives, looks at both fighters after every frame, for what the physics must never do to them.
class FightWatch {
public:
    /// Where a body part of one fighter reaches furthest into one of the other's.
    struct Overlap {
        /// In metres; 0 when they are apart.
        float Depth = 0;
        const SceneObject* Part = nullptr;
        const SceneObject* OtherPart = nullptr;
    };

    explicit FightWatch(Playtest& game);
    FightWatch(const FightWatch&) = delete;
    ~FightWatch();

    /// Between their solid shapes, as they stand now.
    static Overlap DeepestOverlap(const CharacterBase& one, const CharacterBase& other);

    /// The first thing that went wrong: a NaN, a part under the floor, a fighter out of view or, after the kill,
    /// inside the other. Empty if nothing did.
    const std::string& Fault() const { return _fault; }
    /// In metres.
    float HighestChest() const { return _highestChest; }

private:
    void Inspect(const CharacterBase& fighter);
    void Inspect(const CharacterBase& one, const CharacterBase& other);
    void Report(const CharacterBase& fighter, const SceneObject& part, std::string_view what);

    Playtest& _game;
    double _start;
    std::unordered_map<const SceneObject*, float> _secondsUnderFloor;
    float _secondsInside = 0;
    std::string _fault;
    float _highestChest = 0;
};

}  // namespace knockabout
