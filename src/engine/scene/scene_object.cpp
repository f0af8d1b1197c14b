/*
 * Links the nodes of the hierarchy, searches them, holds their components and works out world
 * poses from local ones. A change of pose marks the object and those below it as stale, and the
 * next read climbs through RefreshPose to the nearest fresh ancestor and computes from there down.
 * For a pinned object this is turned round: the world pose is fixed, and the local one is
 * recomputed when something above moves. Links change through Detach and Attach, after which
 * SetParent has the scene refresh the active flags. The free functions at the end pass their work
 * to the application's scene.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/application.h"
#include "engine/fields/type_info.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"

namespace knockabout {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here because the header only declares Component, and unique_ptr needs the full type to
// delete one.
SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool isActive) {
    if (_isActiveSelf == isActive) return;
    _isActiveSelf = isActive;
    // A template only stores the switch. Under an inactive parent a live object does no more
    // either, as its active flag stays false.
    if (_scene) _scene->RefreshActivity({this});
}

bool SceneObject::IsDestroyed() const {
    return _isDestroyed || (_parent && _parent->IsDestroyed());
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    // Comparing scenes also keeps templates and live objects apart, since a template's scene is
    // null. IsWithin prevents loops, including an object placed under itself.
    if (parent && (parent->_scene != _scene || parent->IsWithin(*this))) {
        throw std::logic_error(fmt::format("{} cannot become a child of {}", _name, parent->_name));
    }
    // Read before the links change, because afterwards the same local values would give a pose
    // under the new parent.
    const Pose pose{Position(), Rotation()};
    const Vector3 scale = WorldScale();

    Detach();
    Attach(parent);

    if (keepWorldPose) {
        const Vector3 parentScale = parent ? parent->WorldScale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scaled by 2 gives a local 3. Where the parent's
            // scale is 0 no value could restore it, so the local scale stays.
            if (parentScale[axis] != 0) _localScale[axis] = scale[axis] / parentScale[axis];
        }
        SetPose(pose.Position, pose.Rotation);
    } else {
        Moved();
    }
    Notify(&Component::OnParentChanged);
    if (_scene) _scene->RefreshActivity({this});
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    // The object is already out of the list, so with four siblings in all an index of 9 becomes 3,
    // the end.
    siblings->insert(siblings->begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(*siblings)), this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &SceneObject::_name);
    return found == _children.end() ? nullptr : *found;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<SceneObject*> queue = _children;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        SceneObject* object = queue[next];
        // The search is breadth first, so nearer matches are tried first. "Panel/Title" has its
        // slash at 5 and splits into "Panel" and "Title", which may lie at any depth below that
        // Panel. If it is not there, the search goes on to the next Panel.
        if (object->_name == path.substr(0, slash)) {
            SceneObject* found = slash == std::string_view::npos ? object : object->Find(path.substr(slash + 1));
            if (found) return found;
        }
        queue.insert(queue.end(), object->_children.begin(), object->_children.end());
    }
    return nullptr;
}

std::vector<SceneObject*> SceneObject::Tree(Search search) {
    std::vector<SceneObject*> tree;
    CollectTree(search, tree);
    return tree;
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (_localPosition == position) return;
    _localPosition = position;
    Moved();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    if (_localRotation == rotation) return;
    _localRotation = glm::normalize(rotation);
    Moved();
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (_localScale == scale) return;
    _localScale = scale;
    // A pinned position and rotation do not depend on the scale, so Moved, which would work them
    // out again, is not needed.
    InvalidatePose();
}

void SceneObject::SetPosition(Vector3 position) {
    if (_pinnedPose) return SetPose(position, _pinnedPose->Rotation);
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion SceneObject::Rotation() const {
    RefreshPose();
    return _worldRotation;
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    if (_pinnedPose) return SetPose(_pinnedPose->Position, rotation);
    // For unit quaternions the conjugate is the inverse: under a parent turned by 90 degrees, a
    // wanted 120 about the same axis gives a local 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vector3 position, const Quaternion& rotation) {
    if (_pinnedPose) _pinnedPose = {position, rotation};
    StoreWorldPose({position, rotation});
    InvalidatePose();
}

Vector3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const Matrix4& SceneObject::WorldMatrix() const {
    RefreshPose();
    return _worldMatrix;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // An object scaled to nothing has only one point.
    return std::isnormal(glm::determinant(axes)) ? glm::inverse(axes) * (worldPoint - Position()) : Vector3(0);
}

std::uint32_t SceneObject::PoseVersion() const {
    // The count rises only when a pose is worked out, so that has to happen first. Three moves
    // with no read between them raise it by one.
    RefreshPose();
    return _poseVersion;
}

void SceneObject::SetPinned(bool isPinned) {
    _pinnedPose = isPinned ? std::optional(Pose{Position(), Rotation()}) : std::nullopt;
}

void SceneObject::SetDrawnPose(Vector3 position, const Quaternion& rotation) {
    _drawnPose = {position, rotation};
}

Matrix4 SceneObject::DrawMatrix() const {
    if (_drawnPose) return ComposeMatrix(_drawnPose->Position, _drawnPose->Rotation, WorldScale());
    const SceneObject* displaced = _parent;
    while (displaced && !displaced->_drawnPose) displaced = displaced->_parent;
    if (!displaced) return WorldMatrix();
    // Something above is drawn elsewhere, so the matrix is built up from local poses instead of
    // the cached world matrix. A pinned object follows as well, because its local pose is kept up
    // to date.
    return _parent->DrawMatrix() * ComposeMatrix(_localPosition, _localRotation, _localScale);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Described> created = type.Create();
    // Throws std::bad_cast if the type is not a component, while the unique_ptr still owns the new
    // object and frees it.
    auto& component = dynamic_cast<Component&>(*created);
    component._owner = this;
    _components.emplace_back(static_cast<Component*>(created.release()));
    if (_isActive) {
        _scene->Wake(component);
        _scene->RefreshRunning(component);
    }
    return component;
}

void* SceneObject::FirstComponent(Caster cast) const {
    for (const auto& component : _components) {
        // Returns the caster's pointer and not the component's, since an interface may lie at
        // another address within the same object.
        if (void* found = cast(*component)) return found;
    }
    return nullptr;
}

std::vector<void*> SceneObject::AllComponents(const std::vector<SceneObject*>& objects, Caster cast) {
    std::vector<void*> all;
    for (const SceneObject* object : objects) {
        for (const auto& component : object->_components) {
            if (void* found = cast(*component)) all.push_back(found);
        }
    }
    return all;
}

void SceneObject::CollectTree(Search search, std::vector<SceneObject*>& tree) {
    tree.push_back(this);
    for (SceneObject* child : _children) {
        if (child->_isActiveSelf || search == Search::IncludeInactive) child->CollectTree(search, tree);
    }
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    if (_parent) return &_parent->_children;
    return _scene ? &_scene->_roots : nullptr;
}

void SceneObject::Attach(SceneObject* parent) {
    _parent = parent;
    if (auto* siblings = Siblings()) siblings->push_back(this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

// Leaves _parent as it was, so the caller must follow with Attach or free the object.
void SceneObject::Detach() {
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Notify(void (Component::*hook)()) const {
    // By index: a hook may add components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        if (_components[i]->_wasCreated) (*_components[i].*hook)();
    }
}

// After a change of its own local pose, which moves even a pinned object.
void SceneObject::Moved() {
    if (_pinnedPose) {
        _pinnedPose = _parent ? Pose{_parent->TransformPoint(_localPosition), _parent->Rotation() * _localRotation}
                              : Pose{_localPosition, _localRotation};
    }
    InvalidatePose();
}

// Working out a pinned child's local pose freshens everything above it, so stopping at a stale object never passes
// one by.
void SceneObject::InvalidatePose() {
    if (_isPoseStale) return;
    _isPoseStale = true;
    for (SceneObject* child : _children) {
        // Keeps the pinned child in place: if this object moves from x 0 to 2, unturned and
        // unscaled, a child pinned at 5 goes from local 5 to 3.
        if (child->_pinnedPose) child->StoreWorldPose(*child->_pinnedPose);
        child->InvalidatePose();
    }
}

void SceneObject::StoreWorldPose(const Pose& pose) {
    _localPosition = _parent ? _parent->InverseTransformPoint(pose.Position) : pose.Position;
    _localRotation = glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * pose.Rotation : pose.Rotation);
}

void SceneObject::RefreshPose() const {
    // Staleness spreads downwards, so a fresh object has only fresh ones above it and the climb
    // can stop.
    if (!_isPoseStale) return;
    if (_parent) _parent->RefreshPose();
    if (_pinnedPose) {
        _worldRotation = _pinnedPose->Rotation;
        _worldMatrix = ComposeMatrix(_pinnedPose->Position, _worldRotation, WorldScale());
    } else {
        const Matrix4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
        _worldMatrix = _parent ? _parent->_worldMatrix * local : local;
    }
    _isPoseStale = false;
    ++_poseVersion;
}

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return App().GetScene().Create(std::move(name), parent);
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return App().GetScene().Copy(original, parent, {});
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent) {
    // The copy already has its parent when this runs, so SetPose can turn the world pose into the
    // right local one.
    return App().GetScene().Copy(original, parent, [&](SceneObject& copy) { copy.SetPose(position, rotation); });
}

void Destroy(SceneObject* object) {
    if (object) App().GetScene().Destroy(*object);
}

void Destroy(SceneObject* object, float delay) {
    // When the delay is over the object joins the same queue as with an immediate call, so it is
    // not freed inside the callback.
    if (object) StartTween(object, delay, {}).OnComplete([object] { Destroy(object); });
}

}  // namespace knockabout
