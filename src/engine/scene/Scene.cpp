/*
 * Keeps the registered scenes and swaps the loaded one for another. Scene::Load only notes an
 * index; LoadRequestedScene acts on it later, unloading what is not persistent, then building,
 * initializing and starting the new scene. The project container outlives scene changes and is the
 * parent of each scene container, which lasts from Build to the next unload. Searches by class
 * alone keep their answer in the query until World's tree counter moves.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Container.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

/// Destroy steps may create objects, such as a singleton that is asked for one last time.
constexpr int MaxUnloadRounds = 8;

std::vector<SceneEntry> scenes;
int activeIndex = -1;
// Holds one request at most, so of several Load calls before the switch the last one wins.
std::optional<int> requestedIndex;
std::unique_ptr<Container> projectContainer;
std::unique_ptr<Container> sceneContainer;

void Dispose(const std::unique_ptr<Container>& container) {
    if (container)
        container->Dispose();
}

// Takes a function rather than a list, because the roots are read afresh in each round to catch
// objects made by destroy steps.
void Unload(const std::function<std::vector<Object*>()>& roots) {
    World& world = World::Get();
    // The container is disposed of as the last step: destroy steps can still use it, and the
    // objects are not yet gone while it is disposed.
    world.Destroy(roots(), [] { Dispose(sceneContainer); });
    sceneContainer.reset();
    for (int round = 0; round < MaxUnloadRounds && !roots().empty(); ++round)
        world.Destroy(roots());
    world.FreeDestroyed();
}

void Build(const SceneEntry& scene) {
    // Declared first and so released last: creation steps run when Build returns, after bindings,
    // injection and layout are done.
    const CreationHold hold;
    sceneContainer = std::make_unique<Container>(&Container::Project());
    // A copy of the roots from before the build, so that objects kept from earlier scenes are not
    // injected again from this scene's container.
    const std::vector<Object*> carriedOver = World::Get().roots;
    Log::Guarded(scene.build);
    for (SceneInstaller* installer : Scene::FindAll<SceneInstaller>())
        Log::Guarded([&] { installer->InstallBindings(*sceneContainer); });
    for (Object* root : std::vector(World::Get().roots))
        if (std::ranges::count(carriedOver, root) == 0)
            sceneContainer->InjectTree(*root);
    sceneContainer->ResolveEager();
    RunStage(Loop::Stage::Layout);
}

// Walks depth first, a parent before its children. With Skip, an inactive object hides its whole
// subtree.
Object* FirstObject(const std::vector<Object*>& objects, Inactive inactive,
                    const std::function<bool(Object&)>& wanted) {
    for (Object* object : objects)
        if (inactive == Inactive::Include || object->ActiveInHierarchy())
            if (Object* found = wanted(*object) ? object : FirstObject(object->Children(), inactive, wanted))
                return found;
    return nullptr;
}

/// In the order in which they were added.
std::vector<void*> SearchAll(TypeQuery& query, Inactive inactive) {
    std::vector<Component*> components;
    World::Get().Search(query, inactive, [&](Component& component) {
        components.push_back(&component);
        return true;
    });
    // Search goes class by class, so serials may arrive as 1, 5, 3; sorting turns them into 1, 3,
    // 5.
    std::ranges::sort(components, World::IsOlder);
    std::vector<void*> matches;
    for (Component* component : components)
        matches.push_back(query.Match(*component));
    return matches;
}

}  // namespace

Container& Container::Project() {
    if (!projectContainer)
        projectContainer = std::make_unique<Container>();
    return *projectContainer;
}

Container* Container::OfScene() {
    return sceneContainer.get();
}

void LoadRequestedScene() {
    if (!requestedIndex)
        return;
    // The request is cleared before any work, so a Load made while this scene is being set up
    // stays pending for the next call.
    const int index = *std::exchange(requestedIndex, std::nullopt);
    Container::Project().ResolveEager();
    Container::Project().Initialize();
    Unload(Scene::Roots);

    activeIndex = index;
    Time::State().sceneStart = Time::State().now;
    // Builds from a copy, since a build function that registers another scene may make the vector
    // reallocate.
    Build(SceneEntry(scenes[index]));
    Log::Guarded(Scene::Loaded);
    // By now the creation steps have run, at the end of Build. Initialize precedes the start
    // steps, so these find an initialized container.
    sceneContainer->Initialize();
    World::Get().RunStarts();
}

// Passes all roots, persistent ones included, unlike a scene change. The project container goes
// after the objects, whose destroy steps may still ask for it.
void UnloadEverything() {
    Unload([] { return World::Get().roots; });
    Dispose(projectContainer);
    projectContainer.reset();
    scenes.clear();
    activeIndex = -1;
    requestedIndex.reset();
}

void Scene::Register(std::string name, std::function<void()> build) {
    scenes.push_back({std::move(name), std::move(build)});
}

int Scene::Count() {
    return static_cast<int>(scenes.size());
}

// With duplicate names, the one registered first is found.
int Scene::IndexOf(std::string_view name) {
    const auto found = std::ranges::find(scenes, name, &SceneEntry::name);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

std::string Scene::NameAt(int index) {
    return index >= 0 && index < Count() ? scenes[index].name : "";
}

void Scene::Load(std::string_view name) {
    if (IndexOf(name) < 0)
        return Log::Error(Format("There is no scene named '{0}'.", name));
    Load(IndexOf(name));
}

void Scene::Load(int index) {
    if (index < 0 || index >= Count())
        return Log::Error(Format("There is no scene with the index {0}.", index));
    requestedIndex = index;
}

int Scene::ActiveIndex() {
    return activeIndex;
}
std::string Scene::ActiveName() {
    return NameAt(activeIndex);
}

void Scene::Assemble(const std::function<void()>& build) {
    const CreationHold hold;
    build();
}

std::vector<Object*> Scene::Roots() {
    std::vector<Object*> roots = World::Get().roots;
    std::erase_if(roots, [](const Object* root) { return World::IsPersistent(*root); });
    return roots;
}

Object* Scene::FindObject(std::string_view name, Inactive inactive) {
    return FirstObject(World::Get().roots, inactive, [&](Object& object) { return object.Name() == name; });
}

Object* Scene::FindWithTag(std::string_view tag) {
    return FirstObject(World::Get().roots, Inactive::Skip, [&](Object& object) { return object.Tag() == tag; });
}

std::uint64_t Scene::Changes() {
    return World::Get().Changes();
}

std::uint64_t Scene::TreeChanges() {
    return World::Get().TreeChanges();
}

// An empty answer is kept too, so a search that finds nothing is not repeated until the tree
// changes. The stamp is the counter plus one: a search at 41 stores 42 and holds while the counter
// stays 41.
void* Scene::FirstMatch(TypeQuery& query, Inactive inactive) {
    TypeQuery::Kept& kept = query.KeptFirst(static_cast<int>(inactive));
    if (kept.changes == TreeChanges() + 1)
        return kept.matches.empty() ? nullptr : kept.matches.front();
    Component* oldest = nullptr;
    World::Get().Search(query, inactive, [&](Component& component) {
        if (!oldest || World::IsOlder(&component, oldest))
            oldest = &component;
        // Ends the current class only. Its first visible match is its oldest, so one candidate per
        // class is enough to compare.
        return false;
    });
    kept.matches.clear();
    if (oldest)
        kept.matches.push_back(query.Match(*oldest));
    kept.changes = TreeChanges() + 1;
    return oldest ? kept.matches.front() : nullptr;
}

// Its answer is not kept, as it depends on `accept` as well as on the class. A rejected component
// leads to the next in its class, until one is accepted or is no older than the best so far.
void* Scene::FirstMatch(TypeQuery& query, Inactive inactive, const std::function<bool(void*)>& accept) {
    Component* oldest = nullptr;
    World::Get().Search(query, inactive, [&](Component& component) {
        if (oldest && !World::IsOlder(&component, oldest))
            return false;  // the rest of its class came later still
        if (!accept(query.Match(component)))
            return true;
        oldest = &component;
        return false;
    });
    return oldest ? query.Match(*oldest) : nullptr;
}

std::vector<void*> Scene::AllMatches(TypeQuery& query, Inactive inactive) {
    TypeQuery::Kept& kept = query.KeptAll(static_cast<int>(inactive));
    if (kept.changes != TreeChanges() + 1) {
        kept.matches = SearchAll(query, inactive);
        kept.changes = TreeChanges() + 1;
    }
    // Returns a copy, so callers may change their list without touching the kept one.
    return kept.matches;
}

}  // namespace engine
