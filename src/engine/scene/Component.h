#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/core/Task.h"

namespace engine {

class Container;
class Object;
struct ComponentType;

/// A behaviour on a scene object. Include Object.h, which brings this along.
///
/// Authored fields are public and listed with FIELDS; only they are copied with a template. A component is default
/// constructible, and has no object yet in its constructor. Plain calls must work before its creation step, which an
/// inactive object has not had. A class that overrides no frame callback costs nothing per frame.
class Component : public Tracked {
public:
    /// Classes with a lower number run first: each frame, each physics step, and when a tree is created.
    static constexpr int ExecutionOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& Owner() const { return *_owner; }
    /// The object's name.
    const std::string& Name() const;
    std::string_view ClassName() const { return TypeName(typeid(*this)); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Destroys this component alone, at the frame's end or after a delay in game time.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Cancelled just before the destroy step.
    CancelToken DestroyToken();

    /// A routine survives disabling and dies on deactivation. On an inactive object this only logs.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Timed calls, in game time. They go on while the component is disabled or inactive, and end with it.
    RoutineHandle CallAfter(float seconds, std::function<void()> callback);
    RoutineHandle CallEvery(float firstAfter, float interval, std::function<void()> callback);
    void CancelCalls();

    /// Sets a listed bool field by its name. False when there is none.
    bool SetBoolField(std::string_view name, bool value);

    /// Takes services from the scene's container, before the creation step: `services.Fill(_storage, _input);`
    virtual void Inject(Container&) {}

protected:
    /// Once, when the object first is active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step in which it is enabled.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if it has had its creation step.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Changes of the object. They come at once, after the creation step, also while disabled.

    /// The world pose changed, its own or through an ancestor. It comes once until that pose is next read.
    virtual void OnMoved() {}
    /// The object or one of its ancestors has another parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnLayerChanged() {}

    /// Leaves the physics step, frame and late frame lists until woken, for a component with nothing to do in them.
    void Rest();
    /// Back in the lists from their next pass; a pass under way at the time goes on without it.
    void Wake();

private:
    friend class Object;
    friend class World;
    friend class TreeCopy;
    friend struct ComponentType;
    friend class TypeQuery;

    struct Activities;
    Activities& Running();
    void CancelDestroyToken();

    Object* _owner = nullptr;
    const ComponentType* _type = nullptr;
    std::shared_ptr<Activities> _activities;  ///< made on first use
    std::uint64_t _serial = 0;
    std::uint8_t _listedIn = 0;  ///< one bit for each of the world's callback lists
    bool _enabled = true;
    bool _created = false;
    bool _live = false;  ///< between the enable and disable steps
    bool _started = false;
    bool _destroying = false;
    bool _resting = false;
};

}  // namespace engine
