#pragma once

// Private to this folder.

#include "engine/scene/Loop.h"
#include "engine/scene/Object.h"

#include <array>
#include <unordered_map>

namespace engine {

/// Owns every object and component, and runs their callbacks. What is destroyed reads as gone at once, but its memory
/// is freed only at the frame's end, so plain pointers stay safe through any callback.
class World {
public:
    enum Pass { PhysicsStep, Frame, LateFrame, PassCount };

    static World& Get();

    Object& NewObject(std::string name);
    Component& NewComponent(const ComponentType& type);

    /// Runs the creation, enable or disable step that the component's state now calls for.
    void Refresh(Component& component);
    /// Between these, creation steps are held back. The outermost release runs them in execution order.
    void Hold() { ++_holds; }
    void Release();

    /// Puts a live component back in the callback lists that it has left.
    void Relist(Component& component);
    void RunStarts();
    void Run(Pass pass);
    void TellPause(bool paused);
    void TellQuit();

    void DestroyLater(Tracked& target, float delay);
    void DestroyDue();
    /// All are disabled, then all get their destroy step, then `lastStep` runs, and only then are they gone.
    void Destroy(const std::vector<Object*>& trees, const std::function<void()>& lastStep = nullptr);
    void Destroy(Component& component);
    void FreeDestroyed();

    /// Calls back with each match of each class, oldest first within a class, until the callback answers false.
    void Search(TypeQuery& query, Inactive inactive, const std::function<bool(Component&)>& found);
    static bool IsOlder(const Component* a, const Component* b) { return a->_serial < b->_serial; }
    static bool IsPersistent(const Object& root) { return root._persistent; }
    static const ComponentType& TypeOf(const Component& component) { return *component._type; }
    /// The object and all below it, parents first.
    static void ListTree(Object& root, std::vector<Object*>& objects);

    /// Grows whenever what a search may find changes: a component made, enabled, disabled or destroyed, an object
    /// activated, deactivated, moved in the tree, retagged or destroyed.
    std::uint64_t Changes() const { return _changes; }
    /// The same, leaving out components enabled and disabled, at which no search by class looks.
    std::uint64_t TreeChanges() const { return _treeChanges; }
    void NoteChange() {
        ++_changes;
        ++_treeChanges;
    }
    void NoteEnabling() { ++_changes; }

    std::vector<Object*> roots;
    std::vector<Object*> templates;

private:
    struct Schedule {
        std::vector<Component*> sorted;
        std::vector<Component*> joining;
    };
    struct Appointment {
        Ref<Tracked> target;
        double time;
    };

    static bool RunsBefore(const Component* a, const Component* b);
    static void Call(Component& component, void (Component::*callback)());
    static void LogFailure(const Component& component);
    std::vector<Component*> LiveComponents();
    void Enable(Component& component);
    void Disable(Component& component);
    void RunDestroyStep(Component& component);
    void Bury(Component& component);
    void Bury(Object& object);

    std::unordered_map<const Tracked*, std::unique_ptr<Tracked>> _owned;
    std::vector<const Tracked*> _destroyed;
    std::vector<int> _goneTypes;   ///< the classes of the components among them
    std::uint8_t _gonePasses = 0;  ///< the callback lists that held any of them
    std::vector<std::vector<Component*>> _byType;
    std::array<Schedule, PassCount> _schedules;
    std::vector<Component*> _starting;
    std::vector<Ref<Component>> _held;
    std::vector<Appointment> _toDestroy;
    std::uint64_t _lastSerial = 0;
    std::uint64_t _changes = 0;
    std::uint64_t _treeChanges = 0;
    int _holds = 0;
};

/// Holds creation steps back for as long as it lives.
class CreationHold {
public:
    CreationHold() { World::Get().Hold(); }
    CreationHold(const CreationHold&) = delete;
    ~CreationHold() { World::Get().Release(); }
};

// What Loop.cpp and Scene.cpp need of each other.
void RunStage(Loop::Stage stage);
void LoadRequestedScene();
void UnloadEverything();

}  // namespace engine
