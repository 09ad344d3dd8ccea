/*
 * Owns objects and components and drives their life: creation, enabling, start, the per-pass
 * callbacks and destruction. Refresh is the hub that compares a component's state with the steps
 * it has had and runs what is due, or queues it while a hold is open. Enabled components enter the
 * schedules through a joining list, and Run merges them in and drops those no longer live.
 * Destruction marks and buries at once, while FreeDestroyed later clears the lists and releases
 * memory, so raw pointers must not be kept past it unless the lists are combed too.
 */
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

/// The step lists point all over the heap, so each component is fetched a few turns before its own.
constexpr std::size_t Lookahead = 4;

// Reads the tracked object itself, so it must be asked before FreeDestroyed has released the
// memory.
bool IsGone(const Tracked* tracked) {
    return !tracked->Life().IsAlive();
}

}  // namespace

World& World::Get() {
    // Allocated and never deleted, so the world can still be reached while other static objects
    // are destroyed at exit.
    static World& world = *new World;
    return world;
}

Object& World::NewObject(std::string name) {
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object& object = *owned;
    _owned.emplace(&object, std::move(owned));
    return object;
}

Component& World::NewComponent(const ComponentType& type) {
    std::unique_ptr<Component> owned = type.create();
    Component& component = *owned;
    component._type = &type;
    component._serial = ++_lastSerial;
    NoteChange();
    _owned.emplace(&component, std::move(owned));
    // Grows but never shrinks: with 3 lists, a type of index 5 makes it 6. Appending keeps each
    // list in serial order, on which the searches rely.
    _byType.resize(std::max<std::size_t>(_byType.size(), type.index + 1));
    _byType[type.index].push_back(&component);
    return component;
}

// Lower execution order goes first and age breaks ties: order -10 with serial 9 runs before order
// 0 with serial 2.
bool World::RunsBefore(const Component* a, const Component* b) {
    return std::tie(a->_type->executionOrder, a->_serial) < std::tie(b->_type->executionOrder, b->_serial);
}

void World::Call(Component& component, void (Component::*callback)()) {
    try {
        (component.*callback)();
    } catch (...) {
        LogFailure(component);
    }
}

void World::LogFailure(const Component& component) {
    try {
        // Rethrows the exception being handled to learn its type, so this may be called only from
        // within a catch block.
        throw;
    } catch (const std::exception& error) {
        Log::Error(Format("{0}: {1} (in {2} on {3})", TypeName(typeid(error)), error.what(), component.ClassName(),
                          component.Owner().Path()));
    } catch (...) {
        Log::Exception();
    }
}

void World::Refresh(Component& component) {
    // Asked again after each step, because a callback may deactivate or destroy its own component.
    const auto isActive = [&] { return component._owner->_activeInHierarchy && !component._destroying; };
    if (isActive() && !component._created) {
        // Release calls Refresh again for it. Being queued twice does no harm, as the created and
        // live flags let each step run once.
        if (_holds > 0)
            return _held.push_back(&component);
        // Set before the call, so that a nested Refresh does not run the creation step again.
        component._created = true;
        Call(component, &Component::OnCreate);
    }
    if (isActive() && component._enabled)
        Enable(component);
    else
        Disable(component);
    // Routines stop when the object is inactive or the component is being destroyed, but not when
    // the component is merely disabled.
    if (!isActive())
        component.StopRoutines();
}

void World::Relist(Component& component) {
    if (!component._live || component._resting)
        return;
    const ComponentType& type = *component._type;
    const bool wanted[PassCount] = {type.hasPhysicsStep, type.hasFrame, type.hasLateFrame};
    for (int pass = 0; pass < PassCount; ++pass) {
        // One bit per pass prevents double listing: a class with frame and late frame steps gets
        // bits 2 and 4, thus 6.
        if (wanted[pass] && !(component._listedIn & 1 << pass)) {
            component._listedIn |= 1 << pass;
            _schedules[pass].joining.push_back(&component);
        }
    }
}

void World::Enable(Component& component) {
    if (std::exchange(component._live, true))
        return;
    Relist(component);
    // A component switched off and on before its start may be queued twice; RunStarts checks the
    // started flag, so it starts once.
    if (!component._started)
        _starting.push_back(&component);
    Call(component, &Component::OnEnable);
}

// Leaves the component in the schedules. Run drops it on its next pass, unless it is live again by
// then.
void World::Disable(Component& component) {
    if (std::exchange(component._live, false))
        Call(component, &Component::OnDisable);
}

void World::Release() {
    if (--_holds > 0)
        return;
    std::vector<Component*> waking;
    // The list is taken out first, since the steps below may open holds of their own and fill it
    // anew. Components destroyed meanwhile read as null and are skipped.
    for (Component* component : std::exchange(_held, {}))
        if (component)
            waking.push_back(component);
    std::ranges::sort(waking, RunsBefore);
    for (Component* component : waking)
        Refresh(*component);
}

void World::RunStarts() {
    // Repeats until nothing is queued, so components enabled by a start step get theirs in the
    // same call.
    while (!_starting.empty()) {
        std::vector<Component*> due = std::exchange(_starting, {});
        std::ranges::sort(due, RunsBefore);
        for (Component* component : due)
            if (component->_live && !std::exchange(component->_started, true))
                Call(*component, &Component::OnStart);
    }
}

void World::Run(Pass pass) {
    static constexpr void (Component::* Callbacks[PassCount])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                                   &Component::OnLateFrame};
    RunStarts();
    auto& [sorted, joining] = _schedules[pass];
    if (!joining.empty()) {
        std::ranges::sort(joining, RunsBefore);
        const auto middle = sorted.insert(sorted.end(), joining.begin(), joining.end());
        // Both parts are already sorted, so merging avoids sorting the whole list for a few
        // newcomers. Components enabled during the pass go to the joining list and wait for the
        // next one.
        std::ranges::inplace_merge(sorted, middle, RunsBefore);
        joining.clear();
    }

    // Those that have been disabled or gone to rest drop out of the list on the way.
    std::size_t kept = 0;
    // Compacts while it runs: if B of A, B, C is disabled, C moves to slot 1 and the size becomes
    // 2. Clearing B's bit lets Relist add it again.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        Component* component = sorted[i];
        if (i + Lookahead < sorted.size())
            __builtin_prefetch(sorted[i + Lookahead]);
        if (!component->_live || component->_resting) {
            component->_listedIn &= ~(1 << pass);
            continue;
        }
        sorted[kept++] = component;
        // A component enabled again during this pass may not have had its start step yet; it waits
        // for the next RunStarts.
        if (component->_started)
            Call(*component, Callbacks[pass]);
    }
    sorted.resize(kept);
}

std::vector<Component*> World::LiveComponents() {
    std::vector<Component*> live;
    for (const std::vector<Component*>& components : _byType)
        std::ranges::copy_if(components, std::back_inserter(live), &Component::_live);
    std::ranges::sort(live, RunsBefore);
    return live;
}

void World::TellPause(bool paused) {
    for (Component* component : LiveComponents())
        if (!IsGone(component))
            Log::Guarded([&] { component->OnApplicationPause(paused); });
}

void World::TellQuit() {
    for (Component* component : LiveComponents())
        if (!IsGone(component))
            Call(*component, &Component::OnApplicationQuit);
}

void World::DestroyLater(Tracked& target, float delay) {
    _toDestroy.push_back({&target, Time::State().now + delay});
}

void World::DestroyDue() {
    // A destroy step may add to the list.
    for (std::size_t i = 0; i < _toDestroy.size(); ++i) {
        // Copied, because a destroy step may add an appointment and make the vector reallocate.
        const auto [target, time] = _toDestroy[i];
        if (time > Time::State().now)
            continue;
        if (auto* object = dynamic_cast<Object*>(target.Get()))
            Destroy({object});
        else if (target)
            Destroy(static_cast<Component&>(*target));
    }
    std::erase_if(_toDestroy, [](const Appointment& appointment) { return !appointment.target; });
}

void World::ListTree(Object& root, std::vector<Object*>& objects) {
    objects.push_back(&root);
    for (Object* child : root._children)
        ListTree(*child, objects);
}

// Marks the whole set before any callback runs, so a step that destroys part of the same trees
// again finds it already under way and does nothing twice.
void World::Destroy(const std::vector<Object*>& trees, const std::function<void()>& lastStep) {
    std::vector<Object*> objects;
    for (Object* tree : trees)
        ListTree(*tree, objects);
    std::erase_if(objects, std::mem_fn(&Object::_destroying));
    // Drops kept search answers before the callbacks run. Bury notes a change again, since a
    // callback may have searched in between.
    NoteChange();

    std::vector<Component*> components;
    for (Object* object : objects) {
        object->_destroying = true;
        object->_activeInHierarchy = false;
        for (Component* component : object->_components)
            if (!std::exchange(component->_destroying, true))
                components.push_back(component);
    }

    for (Component* component : components)
        Refresh(*component);
    for (Component* component : components)
        RunDestroyStep(*component);
    if (lastStep)
        lastStep();
    for (Object* object : objects)
        Bury(*object);
}

void World::Destroy(Component& component) {
    if (std::exchange(component._destroying, true))
        return;
    NoteChange();
    Refresh(component);
    RunDestroyStep(component);
    std::erase(component._owner->_components, &component);
    std::erase(component._owner->_movedListeners, &component);
    Bury(component);
}

void World::RunDestroyStep(Component& component) {
    Log::Guarded([&] { component.CancelDestroyToken(); });
    // A component that never had its creation step gets no destroy step either.
    if (component._created)
        Call(component, &Component::OnDestroy);
}

void World::Bury(Component& component) {
    if (IsGone(&component))
        return;
    NoteChange();
    component.EndLife();
    _destroyed.push_back(&component);
    _goneTypes.push_back(component._type->index);
    _gonePasses |= component._listedIn;
}

void World::Bury(Object& object) {
    if (IsGone(&object))
        return;
    NoteChange();
    object.EndLife();
    _destroyed.push_back(&object);
    object._movedListeners.clear();
    for (Component* component : std::exchange(object._components, {}))
        Bury(*component);
    // The list is detached first, so changes to the tree inside the loop cannot disturb the
    // iteration.
    for (Object* child : std::exchange(object._children, {})) {
        // A child that was given to it in a destroy step has not had its own yet.
        if (!child->_destroying)
            Destroy({child});
        Bury(*child);
    }
    object.Unlink();
}

void World::FreeDestroyed() {
    if (_destroyed.empty())
        return;
    Coroutine::DropAbandoned();
    // Only the lists that held something now gone are combed through.
    std::ranges::sort(_goneTypes);
    // Turns class indices such as 4, 2, 4 into 2, 4, so each list is combed once.
    const auto [last, end] = std::ranges::unique(_goneTypes);
    _goneTypes.erase(last, end);
    for (const int index : _goneTypes)
        std::erase_if(_byType[index], IsGone);
    _goneTypes.clear();
    for (int pass = 0; pass < PassCount; ++pass) {
        if (_gonePasses & 1 << pass) {
            std::erase_if(_schedules[pass].sorted, IsGone);
            std::erase_if(_schedules[pass].joining, IsGone);
        }
    }
    _gonePasses = 0;
    std::erase_if(_starting, IsGone);
    // Comes last, as the checks above still read the objects. Extracting removes the map entry
    // before the destructor runs.
    for (const Tracked* tracked : std::exchange(_destroyed, {}))
        _owned.extract(tracked);
}

// Matching is decided once per class, on its first component if the query does not know yet. The
// callback must not create components, as that may reallocate the lists being walked. A false
// answer ends the current class, and the next one is still searched.
void World::Search(TypeQuery& query, Inactive inactive, const std::function<bool(Component&)>& found) {
    for (std::size_t index = 0; index < _byType.size(); ++index) {
        const std::vector<Component*>& components = _byType[index];
        if (components.empty())
            continue;
        const std::optional<bool> known = query.Known(index);
        if (known ? !*known : !query.Match(*components.front()))
            continue;
        for (Component* component : components) {
            const Object& owner = *component->_owner;
            const bool visible = inactive == Inactive::Include ? !owner.IsTemplate() : owner._activeInHierarchy;
            if (!IsGone(component) && visible && !found(*component))
                break;
        }
    }
}

}  // namespace engine
