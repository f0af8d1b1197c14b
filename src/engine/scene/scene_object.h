#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/fields/described.h"

namespace knockabout {

class Component;
class Scene;

/// Which objects a search of the hierarchy visits.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a place, and the components that give it behaviour. The scene owns it; hold a `Ref`.
/// The objects of a template are of this class too, but they are never active and only serve to be copied.
class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    bool IsTemplate() const { return _scene == nullptr; }

    /// Its own switch, whatever its parents' are.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// In the scene, and switched on together with all its parents.
    bool IsActive() const { return _isActive; }
    /// Switching off also stops the routines of its components and of those below.
    void SetActive(bool isActive);
    /// True from `Destroy` until the end of that frame, when it goes.
    bool IsDestroyed() const;

    // The hierarchy. Copy `Children` before a loop that changes them.
    SceneObject* Parent() const { return _parent; }
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Makes it the last child of `parent`, or a top-level object.
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True also for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The direct child of that name.
    SceneObject* FindChild(std::string_view name) const;
    /// The nearest object below with that name, active or not; "Panel/Title" looks for one below the other.
    SceneObject* Find(std::string_view path) const;
    /// Itself and the objects below, depth first.
    std::vector<SceneObject*> Tree(Search search = Search::ActiveOnly);

    // The place relative to the parent.
    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);

    // The place in the world.
    Vector3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    void SetPose(Vector3 position, const Quaternion& rotation);
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down; exact unless a rotation lies under an uneven scale.
    Vector3 WorldScale() const;
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const { return WorldMatrix() * Vector4(localPoint, 1); }
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    /// Changes whenever the world matrix may have.
    std::uint32_t PoseVersion() const;

    /// A pinned object keeps its world pose when something above it moves, as a simulated body must.
    void SetPinned(bool isPinned);
    /// Makes drawing, and only drawing, see the object and all below it in another world pose.
    void SetDrawnPose(Vector3 position, const Quaternion& rotation);
    void ClearDrawnPose() { _drawnPose.reset(); }
    Matrix4 DrawMatrix() const;

    /// Needs fields.h. On an active object the component's `OnCreate` and `OnEnable` run at once.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // `T` is a component class, a base of one, or an interface.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FirstComponent(&Cast<T>));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return Typed<T>(AllComponents({const_cast<SceneObject*>(this)}, &Cast<T>));
    }

    /// Searches the object itself, then those below it, depth first. `ActiveOnly` skips the branches that are switched
    /// off; it does not ask whether this object is, so it also serves in templates.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) {
        return Typed<T>(AllComponents(Tree(search), &Cast<T>));
    }

    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) {
        const std::vector<void*> found = AllComponents(Tree(search), &Cast<T>);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    /// Searches the object itself, then its parents.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class Scene;

    struct Pose {
        Vector3 Position;
        Quaternion Rotation;
    };
    using Caster = void* (*)(Object&);

    template <class T>
    static void* Cast(Object& object) {
        return dynamic_cast<T*>(&object);
    }

    template <class T>
    static std::vector<T*> Typed(const std::vector<void*>& found) {
        std::vector<T*> typed(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) typed[i] = static_cast<T*>(found[i]);
        return typed;
    }

    void* FirstComponent(Caster cast) const;
    static std::vector<void*> AllComponents(const std::vector<SceneObject*>& objects, Caster cast);
    void CollectTree(Search search, std::vector<SceneObject*>& tree);
    std::vector<SceneObject*>* Siblings() const;
    void Attach(SceneObject* parent);
    void Detach();
    void Notify(void (Component::*hook)()) const;
    void Moved();
    void InvalidatePose();
    void StoreWorldPose(const Pose& pose);
    void RefreshPose() const;

    std::string _name;
    int _layer = 0;
    Scene* _scene = nullptr;
    std::size_t _sceneIndex = 0;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isDestroyed = false;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vector3 _localPosition{0};
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale{1};
    std::optional<Pose> _pinnedPose;
    std::optional<Pose> _drawnPose;
    // Worked out on demand. Everything below a stale object is stale too.
    mutable bool _isPoseStale = true;
    mutable std::uint32_t _poseVersion = 0;
    mutable Matrix4 _worldMatrix{1};
    mutable Quaternion _worldRotation = NoRotation;
};

/// A new empty object in the scene.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// A copy of a template or of a live object with everything below it, named with the suffix "(Clone)". Described
/// fields are copied, and references inside the tree follow to the copy. It keeps the original's local pose.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same in a world pose, which is in place before any hook runs.
SceneObject& Instantiate(const SceneObject& original, Vector3 position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);

/// Removes the object and everything below it at the end of the frame. None is ignored.
void Destroy(SceneObject* object);
/// The same after `delay` seconds of game time.
void Destroy(SceneObject* object, float delay);

}  // namespace knockabout
