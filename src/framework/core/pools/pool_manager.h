#pragma once

#include <cstdint>
#include <map>

#include "framework/core/singletons/scene_singleton.h"

namespace knockabout {

class ObjectsPool;

/// How many copies of a template to make before they are needed.
struct PoolInitializeInfo {
    static void Describe(Fields<PoolInitializeInfo>& fields);
    static PoolInitializeInfo Default() { return {}; }

    bool ShouldInitializeFromPool = false;
    int PoolInitializeCount = 10;
    bool InitializeWhenEmpty = true;
    Ref<SceneObject> PoolObject;
};

/// Lends out copies of templates: effects, toasts, flying coins. Each template has a pool of its own, even when another
/// template bears the same name, and a copy goes back to the pool that made it.
class PoolManager final : public SceneSingleton<PoolManager> {
public:
    /// An active copy in that world pose, below `parent`.
    SceneObject& GetFromPool(const SceneObject& original, Vector3 position = Vector3(0),
                             const Quaternion& rotation = NoRotation, SceneObject* parent = nullptr);
    SceneObject& GetFromPool(const SceneObject& original, SceneObject* parent);
    void ReturnToPool(SceneObject& object);

    void InitializePoolForObject(const SceneObject& original, int count, bool whenEmpty);
    /// The pool that made this copy; else the pool of this template, made on first use.
    ObjectsPool& PoolForObject(const SceneObject& object);

private:
    /// By the template's identity, which no other object ever has.
    std::map<std::uint64_t, Ref<ObjectsPool>> _objectsPools;
};

namespace PoolUtils {

SceneObject& GetFromPool(const SceneObject& original);
void ReturnToPool(SceneObject& object);
void Initialize(const PoolInitializeInfo& info, bool isForce = false);

}  // namespace PoolUtils

}  // namespace knockabout
