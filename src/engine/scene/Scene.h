#pragma once

#include "engine/scene/Object.h"

#include <functional>

/// The list of scenes, and the one that is loaded.
namespace engine::Scene {

/// Adds a scene at the next build index. `build` creates its objects and sets their fields; nothing runs until it
/// returns. Then come the installers, injection, creation and enable steps, Loaded, and the start steps.
void Register(std::string name, std::function<void()> build);
int Count();
/// -1 for an unknown name.
int IndexOf(std::string_view name);
std::string NameAt(int index);

/// Replaces the scene at the frame's end. An unknown name or index is logged.
void Load(std::string_view name);
void Load(int index);
/// -1 and empty before the first load.
int ActiveIndex();
std::string ActiveName();
inline Event<> Loaded;

/// Builds objects at run time as a scene is built: creation and enable steps wait until `build` has returned.
void Assemble(const std::function<void()>& build);

/// The objects at the top of the scene, without those kept across scenes.
std::vector<Object*> Roots();
/// The first object with that name or tag, in tree order. These walk the tree.
Object* FindObject(std::string_view name, Inactive inactive = Inactive::Skip);
Object* FindWithTag(std::string_view tag);

/// Grows whenever what a search may find changes, so that a search's answer may be kept until it does.
std::uint64_t Changes();
/// The same, but deaf to components being enabled or disabled: it holds for searches by class alone, which find
/// components whether enabled or not.
std::uint64_t TreeChanges();

void* FirstMatch(TypeQuery& query, Inactive inactive);
/// The oldest match that `accept` takes, without gathering the others.
void* FirstMatch(TypeQuery& query, Inactive inactive, const std::function<bool(void*)>& accept);
std::vector<void*> AllMatches(TypeQuery& query, Inactive inactive);

/// Components of a class or interface, enabled or not, in the order in which they were added. These use an index.
template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    return static_cast<T*>(FirstMatch(TypeQuery::Of<T>(), inactive));
}
template <class T>
T* Find(Inactive inactive, const std::function<bool(T&)>& accept) {
    return static_cast<T*>(
        FirstMatch(TypeQuery::Of<T>(), inactive, [&](void* match) { return accept(*static_cast<T*>(match)); }));
}
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    return TypeQuery::Typed<T>(AllMatches(TypeQuery::Of<T>(), inactive));
}

/// What GetAllInChildren finds below an object, searched again only once the scene has changed: for a search made every
/// frame. The list holds until the next call.
template <class T>
class KeptSearch {
public:
    const std::vector<T*>& InChildren(const Object& root, Inactive inactive = Inactive::Skip) {
        if (_changes != TreeChanges() + 1 || _root != &root || _inactive != inactive) {
            _found = root.GetAllInChildren<T>(inactive);
            _root = &root;
            _inactive = inactive;
            _changes = TreeChanges() + 1;
        }
        return _found;
    }

private:
    std::vector<T*> _found;
    const Object* _root = nullptr;
    Inactive _inactive = Inactive::Skip;
    std::uint64_t _changes = 0;  ///< one more than TreeChanges() when it was searched; 0 before
};

}  // namespace engine::Scene
