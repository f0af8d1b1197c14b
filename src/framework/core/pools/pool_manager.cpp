/*
 * Finds the pool that belongs to an object and passes lending, returning and filling ahead on to
 * it. All three go through PoolForObject, which makes a missing pool on the spot. The PoolUtils
 * functions forward to the one PoolManager.
 */
#include "framework/core/pools/pool_manager.h"

#include "framework/core/pools/objects_pool.h"
#include "framework/core/utils/component_utils.h"

namespace knockabout {

void PoolInitializeInfo::Describe(Fields<PoolInitializeInfo>& fields) {
    fields.Add("shouldInitializeFromPool", &PoolInitializeInfo::ShouldInitializeFromPool);
    fields.Add("poolInitializeCount", &PoolInitializeInfo::PoolInitializeCount).AtLeast(0);
    fields.Add("initializeWhenEmpty", &PoolInitializeInfo::InitializeWhenEmpty);
    fields.Add("poolObject", &PoolInitializeInfo::PoolObject);
}

SceneObject& PoolManager::GetFromPool(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                                      SceneObject* parent) {
    SceneObject& object = PoolForObject(original).GetAvailableObject(parent);
    object.SetPose(position, rotation);
    // The pool hands the object over below its own object, and without this it would stay there.
    object.SetParent(parent);
    return object;
}

SceneObject& PoolManager::GetFromPool(const SceneObject& original, SceneObject* parent) {
    return GetFromPool(original, Vector3(0), NoRotation, parent);
}

void PoolManager::ReturnToPool(SceneObject& object) {
    // An object that no pool made gets a pool here and then becomes its first spare.
    PoolForObject(object).ReturnObject(object);
}

void PoolManager::InitializePoolForObject(const SceneObject& original, int count, bool whenEmpty) {
    PoolForObject(original).Initialize(count, whenEmpty);
}

ObjectsPool& PoolManager::PoolForObject(const SceneObject& object) {
    const ObjectId id = object.Id();
    // Widened before the shift, so that the slot fills the upper half: slot 3 with generation 2
    // gives 0x300000002.
    const std::uint64_t key = std::uint64_t{id.Slot} << 32 | id.Generation;
    // An entry whose pool has gone is passed over, and its key gets a new pool below.
    if (const auto known = _objectsPools.find(key); known != _objectsPools.end() && known->second)
        return *known->second;
    // A copy has an identity of its own and so is not found by key; its maker is found by asking
    // each pool.
    for (const auto& [original, pool] : _objectsPools) {
        if (pool && pool->HasMade(object)) return *pool;
    }
    // Also for a stray that no pool made: it becomes the template of its own.
    Ref<ObjectsPool>& pool = _objectsPools[key];
    pool = &CreateObject(ComponentUtils::OriginalName(object) + "Pool", &Owner()).AddComponent<ObjectsPool>();
    // Makes the pool's master, which has to exist before the pool can lend anything.
    pool->Initialize(object);
    return *pool;
}

SceneObject& PoolUtils::GetFromPool(const SceneObject& original) {
    return PoolManager::Instance().GetFromPool(original);
}

void PoolUtils::ReturnToPool(SceneObject& object) {
    PoolManager::Instance().ReturnToPool(object);
}

void PoolUtils::Initialize(const PoolInitializeInfo& info, bool isForce) {
    // Force overrides the switch only; the count and `whenEmpty` still come from the record. A
    // record that stops here may leave PoolObject unset.
    if (!info.ShouldInitializeFromPool && !isForce) return;
    PoolManager::Instance().InitializePoolForObject(*info.PoolObject, info.PoolInitializeCount,
                                                    info.InitializeWhenEmpty);
}

}  // namespace knockabout
