#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/singletons/lifecycle.h"

namespace knockabout {

class CommonLevel;

namespace WorldObjectConnectorTypes {
inline constexpr char Default[] = "Default";
}  // namespace WorldObjectConnectorTypes

/// Something in the level that the interface can point at.
class IWorldObjectConnectorTarget {
public:
    virtual Vector3 WorldObjectPosition() const = 0;

protected:
    ~IWorldObjectConnectorTarget() = default;
};

/// The part of a connector that does not depend on the kind of its targets.
class WorldObjectConnector : public Component, public IFullInititable {
public:
    static void Describe(Fields<WorldObjectConnector>& fields);

    /// What the interface asks the level for.
    const std::string& Type() const { return _type; }

    void Initialize() override {}
    void Dispose() override {}

protected:
    CommonLevel* GetLevel() const { return _level; }

private:
    Ref<CommonLevel> _level;
    std::string _type = WorldObjectConnectorTypes::Default;
};

/// A level's list of the targets of one kind that are marked on the screen.
template <std::derived_from<IWorldObjectConnectorTarget> T>
class WorldObjectConnectorBase : public WorldObjectConnector {
public:
    Event<T&> OnTargetAdded;
    Event<T&> OnTargetRemoved;

    /// One that was destroyed without being removed reads as empty.
    const std::vector<Ref<T>>& CurrentTargets() const { return _currentTargets; }

    void AddTarget(T& target) {
        _currentTargets.emplace_back(&target);
        OnTargetAdded.Raise(target);
    }

    void RemoveTarget(T& target) {
        std::erase(_currentTargets, &target);
        OnTargetRemoved.Raise(target);
    }

private:
    std::vector<Ref<T>> _currentTargets;
};

}  // namespace knockabout
