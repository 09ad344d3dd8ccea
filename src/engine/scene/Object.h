#pragma once

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Layers.h"

#include <string>
#include <vector>

namespace engine {

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };
/// Which pose stays the same when an object gets another parent.
enum class Keep { World, Local };

/// A node of the scene: a name, a pose, children and components. The scene owns it; hold it by Ref.
class Object final : public Tracked {
public:
    /// An active object at the top of the scene.
    static Object& Create(std::string name);
    /// The root of a template: a tree outside the scene, which never runs and outlives scene loads.
    static Object& CreateTemplate(std::string name);
    /// An active child, on this object's layer.
    Object& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// A deep copy with the same local pose, named "<name>(Clone)". If it is active, creation and enable steps run
    /// inside the call.
    Object& Instantiate(Object* parent = nullptr) const;
    Object& Instantiate(Vec3 worldPosition, Quat worldRotation, Object* parent = nullptr) const;

    /// Destroys it with its children, at the frame's end or after a delay in game time.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Lets an object at the top of the scene survive scene loads.
    void KeepAcrossScenes();

    // Identity

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down: "Car/Axles/Front".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag);
    int Layer() const { return _layer; }
    /// A layer outside 0..31 is logged and refused.
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);
    bool IsTemplate() const { return Root()._template; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const { return _parent; }
    Object& Root() const;
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<Object*>& Children() const { return _children; }
    /// None means the top of the scene.
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end means the last place.
    void SetSiblingIndex(int index);
    /// A direct child by name, or a deeper one by path ("Axles/Front"), active or not.
    Object* FindChild(std::string_view path) const;
    /// The first of that name anywhere below, active or not.
    Object* FindDescendant(std::string_view name) const;
    /// As FindDescendant, for content: a name that resolves to nothing throws.
    Object& Descendant(std::string_view name) const;

    // Pose. A value that is not finite is logged and refused.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEuler() const { return EulerAngles(_localRotation); }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, _localRotation); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(_localPosition, rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 WorldEuler() const { return EulerAngles(Rotation()); }
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void LookAt(Vec3 worldPoint, Vec3 up = Axis::Up);
    /// Turns it about its own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(_localRotation * Euler(eulerDegrees)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);

    Vec3 PointToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
    Vec3 PointToLocal(Vec3 world) const;
    /// Directions ignore position and scale.
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    // Components

    /// On an active object, creation and enable steps run inside the call, except while a scene is being built or
    /// inside Scene::Assemble. There, and on templates, set the fields of the result; elsewhere, in `setUp`.
    template <class T, class SetUp>
    T& Add(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(ComponentType::Of<T>()));
        setUp(component);
        Introduce(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    template <class T>
    T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    // Searches match base classes and interfaces, whether enabled or not. Those through children and parents begin
    // with this object itself, active or not; children go depth first in sibling order.

    template <class T>
    T* Get() const {
        return static_cast<T*>(First(TypeQuery::Of<T>()));
    }
    /// As Get, for what must be there: throws, naming the object.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component)
            ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstInChildren(TypeQuery::Of<T>(), inactive));
    }
    template <class T>
    T* GetInParents(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstInParents(TypeQuery::Of<T>(), inactive));
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<void*> matches;
        Collect(TypeQuery::Of<T>(), matches);
        return TypeQuery::Typed<T>(matches);
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<void*> matches;
        CollectInChildren(TypeQuery::Of<T>(), inactive, matches);
        return TypeQuery::Typed<T>(matches);
    }
    const std::vector<Component*>& Components() const { return _components; }

private:
    friend class Component;
    friend class World;
    friend class TreeCopy;

    explicit Object(std::string name) : _name(std::move(name)) {}

    Component& Attach(const ComponentType& type);
    void Introduce(Component& component);
    void Link(Object* parent);
    void Unlink();
    std::vector<Object*>& Siblings() const;
    void UpdateActivity();
    void Notify(void (Component::*callback)());
    void NotifyWithChildren(void (Component::*callback)());
    bool Accepts(bool finite, std::string_view what) const;
    void MarkMoved();
    void UpdateWorldPose() const;

    bool IsSearched() const;
    void* First(TypeQuery& query) const;
    void* FirstInChildren(TypeQuery& query, Inactive inactive) const;
    void* FirstInParents(TypeQuery& query, Inactive inactive) const;
    void Collect(TypeQuery& query, std::vector<void*>& matches) const;
    void CollectInChildren(TypeQuery& query, Inactive inactive, std::vector<void*>& matches) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string _name;
    std::string _tag;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<Component*> _components;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale{1};
    mutable bool _poseStale = true;
    mutable int _freshChildren = 0;           ///< of those whose pose is up to date
    std::vector<Component*> _movedListeners;  ///< those of its components whose type hears of its moves, in order

    int _layer = Layers::Default;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _template = false;
    bool _persistent = false;
    bool _destroying = false;
};

/// Copies the component's whole object, and answers the copy of the component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement... placement) {
    return original.Owner().Instantiate(placement...).template Require<T>();
}

}  // namespace engine
