/*
 * Lends out copies of one switched-off master and takes them back as spares. The overload of
 * Initialize that takes the original has to run first, because making a copy and switching one off
 * both read the master. Taking a spare empties its slot, and a returned object fills the first
 * free one.
 */
#include "framework/core/pools/objects_pool.h"

#include <algorithm>
#include <utility>

#include "framework/core/utils/component_utils.h"

namespace knockabout {
namespace {

bool IsUsable(const SceneObject* object) {
    return object && !object->IsDestroyed();
}

}  // namespace

void ObjectsPool::Initialize(const SceneObject& original) {
    // The master copy is made while the pool is off, or it would wake up and play its sounds for an instant.
    Owner().SetActive(false);
    _targetObject = &Instantiate(original, &Owner());
    _targetObject->SetActive(false);
    Owner().SetActive(true);
    _availableObjects.clear();
}

void ObjectsPool::Initialize(int count, bool whenEmpty) {
    // Counts slots, not spares: a pool whose spares are all lent out still has slots and makes no
    // more. Without `whenEmpty`, two calls for 10 add 20 spares.
    if (whenEmpty && !_availableObjects.empty()) return;
    for (int made = 0; made < count; ++made) ReturnObject(CreateCopy(Owner()));
}

SceneObject& ObjectsPool::GetAvailableObject(SceneObject* root) {
    const auto slot = std::ranges::find_if(_availableObjects, IsUsable);
    SceneObject& object =
        slot == _availableObjects.end() ? CreateCopy(root ? *root : Owner()) : *std::exchange(*slot, nullptr);
    object.SetActive(true);
    return object;
}

void ObjectsPool::ReturnObject(SceneObject& object) {
    // An object in two slots would be lent to two users at once.
    if (object.IsDestroyed() || std::ranges::count(_availableObjects, &object, &Ref<SceneObject>::Get) > 0) return;
    // A slot whose object was destroyed is free as well, so the list grows only when each slot
    // holds a usable spare.
    const auto slot = std::ranges::find_if_not(_availableObjects, IsUsable);
    (slot == _availableObjects.end() ? _availableObjects.emplace_back() : *slot) = &object;
    SwitchInactive(object);
}

int ObjectsPool::AvailableObjectsCount() const {
    return static_cast<int>(std::ranges::count_if(_availableObjects, IsUsable));
}

bool ObjectsPool::HasMade(const SceneObject& object) const {
    return std::ranges::find(_madeObjects, &object, &Ref<SceneObject>::Get) != _madeObjects.end();
}

SceneObject& ObjectsPool::CreateCopy(SceneObject& root) {
    SceneObject& copy = Instantiate(*_targetObject, &root);
    // Copies that went with whatever held them leave their places to new ones.
    std::erase_if(_madeObjects, [](const Ref<SceneObject>& made) { return !made; });
    _madeObjects.emplace_back(&copy);
    copy.SetName(ComponentUtils::OriginalName(*_targetObject));
    SwitchInactive(copy);
    return copy;
}

void ObjectsPool::SwitchInactive(SceneObject& object) {
    object.SetActive(false);
    object.SetParent(&Owner());
    // Undoes a borrower's scaling before the next loan. The pose is not reset, so whoever takes
    // the copy has to set it.
    object.SetLocalScale(_targetObject->LocalScale());
}

}  // namespace knockabout
