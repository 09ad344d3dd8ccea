// An object's life, its place in the tree and its components. The pose is in ObjectPose.cpp.

#include "engine/scene/Object.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Object& Object::Create(std::string name) {
    Object& object = World::Get().NewObject(std::move(name));
    // A new object counts as inactive, so UpdateActivity after the link is what makes it active.
    object.Link(nullptr);
    object.UpdateActivity();
    return object;
}

Object& Object::CreateTemplate(std::string name) {
    Object& object = World::Get().NewObject(std::move(name));
    // Set before the link, because Siblings picks the template list or the scene's roots by this
    // flag. Without UpdateActivity the object stays inactive.
    object._template = true;
    object.Link(nullptr);
    return object;
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = World::Get().NewObject(std::move(name));
    child._layer = _layer;
    // The pose is set while the child is still stale and unlinked, so this neither calls move
    // listeners nor touches the parent's _freshChildren.
    child.SetLocalPose(localPosition, localRotation);
    child.Link(this);
    child.UpdateActivity();
    Notify(&Component::OnChildrenChanged);
    return child;
}

void Object::Destroy(float delay) {
    World::Get().DestroyLater(*this, delay);
}
void Object::DestroyNow() {
    World::Get().Destroy({this});
}
void Object::KeepAcrossScenes() {
    Root()._persistent = true;
}

void Object::SetTag(std::string tag) {
    if (tag != _tag)
        World::Get().NoteChange();
    _tag = std::move(tag);
}

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count)
        return Log::Error(Format("{0} cannot be put on layer {1}.", Path(), layer));
    if (std::exchange(_layer, layer) != layer)
        Notify(&Component::OnLayerChanged);
}

void Object::SetLayerWithChildren(int layer) {
    // Listed before the first callback, so that one which adds or moves children does not disturb
    // the loop.
    std::vector<Object*> objects;
    World::ListTree(*this, objects);
    for (Object* object : objects)
        object->SetLayer(layer);
}

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    UpdateActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void Object::UpdateActivity() {
    // The whole tree knows its new state before the first callback looks at it.
    std::vector<Component*> affected;
    const auto update = [&](const auto& self, Object& object) -> void {
        // Without a parent only the object's own flags decide, but a template's root counts as
        // lying below something inactive, which keeps its whole tree inactive.
        const bool above = object._parent ? object._parent->_activeInHierarchy : !object._template;
        const bool active = above && object._activeSelf && !object._destroying;
        // An object whose state stays the same ends the walk here, since those below depend only
        // on it and on their own flags. Switching off a parent thus skips a child that was already
        // off, with its whole subtree.
        if (std::exchange(object._activeInHierarchy, active) == active)
            return;
        World::Get().NoteChange();
        affected.insert(affected.end(), object._components.begin(), object._components.end());
        for (Object* child : object._children)
            self(self, *child);
    };
    update(update, *this);
    for (Component* component : affected)
        World::Get().Refresh(*component);
}

void Object::Notify(void (Component::*callback)()) {
    // By index with the size read anew, since a callback may attach components. Those not yet
    // created or already being destroyed hear nothing.
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (Component& component = *_components[i]; component._created && !component._destroying)
            Log::Guarded([&] { (component.*callback)(); });
}

void Object::NotifyWithChildren(void (Component::*callback)()) {
    std::vector<Object*> objects;
    World::ListTree(*this, objects);
    for (Object* object : objects)
        object->Notify(callback);
}

Object& Object::Root() const {
    return _parent ? _parent->Root() : const_cast<Object&>(*this);
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Object*>& Object::Siblings() const {
    return _parent ? _parent->_children : _template ? World::Get().templates : World::Get().roots;
}

void Object::Link(Object* parent) {
    World::Get().NoteChange();
    _parent = parent;
    Siblings().push_back(this);
    // _freshChildren counts the children whose pose is up to date, and MarkMoved stops looking
    // once it reaches zero. A count too low would leave children with an old world pose.
    if (parent && !_poseStale)
        ++parent->_freshChildren;
}

void Object::Unlink() {
    World::Get().NoteChange();
    // Siblings reads _parent, so the erase has to come before _parent is cleared. The old parent
    // is told last, when its list no longer holds this object.
    std::erase(Siblings(), this);
    if (_parent && !_poseStale)
        --_parent->_freshChildren;
    if (Object* parent = std::exchange(_parent, nullptr))
        parent->Notify(&Component::OnChildrenChanged);
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == _parent || _destroying)
        return;
    if (parent && parent->IsWithin(*this))
        return Log::Error(Format("{0} cannot become a child of {1}.", Path(), parent->Path()));

    // Read before the unlink, while the old ancestors still determine them. The reads also bring
    // the pose up to date, so that MarkMoved below does not stop at once and the move reaches
    // children and listeners.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = WorldScale();
    Unlink();
    // An object moved below a parent and back to the top needs KeepAcrossScenes again.
    _persistent = false;
    Link(parent);
    if (keep == Keep::World) {
        // A world scale of 2 below a parent of scale 4 becomes 0.5. A parent scale of zero gives
        // no finite result, and the local scale then stays as it was.
        const Vec3 unscaled = parent ? scale / parent->WorldScale() : scale;
        _localScale = IsFinite(unscaled) ? unscaled : _localScale;
        _localPosition = parent ? parent->PointToLocal(pose.position) : pose.position;
        _localRotation = parent ? Inverse(parent->Rotation()) * pose.rotation : pose.rotation;
    }
    MarkMoved();
    NotifyWithChildren(&Component::OnParentChanged);
    UpdateActivity();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    if (_destroying || index == SiblingIndex())
        return;
    World::Get().NoteChange();
    std::erase(siblings, this);
    // The index counts places without this object: in A, B, C, moving A to 1 gives B, A, C. A
    // negative index means the first place.
    siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)), this);
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

Object* Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // "Axles/Front" compares "Axles" here and passes "Front" on. The first child of that name
    // decides: a later sibling with the same name is not tried.
    for (Object* child : _children)
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? child : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : _children)
        if (Object* found = child->_name == name ? child : child->FindDescendant(name))
            return found;
    return nullptr;
}

Object& Object::Descendant(std::string_view name) const {
    Object* found = FindDescendant(name);
    if (!found)
        throw std::logic_error(Format("{0} has nothing named '{1}' below it.", Path(), name));
    return *found;
}

// The first half of Add: the owner is set before setUp runs, and Introduce comes after it, so
// Refresh meets a component whose fields are filled in.
Component& Object::Attach(const ComponentType& type) {
    Component& component = World::Get().NewComponent(type);
    component._owner = this;
    _components.push_back(&component);
    if (type.hasMoved)
        _movedListeners.push_back(&component);
    return component;
}

void Object::Introduce(Component& component) {
    World::Get().Refresh(component);
}

void* Object::First(TypeQuery& query) const {
    for (Component* component : _components)
        if (void* match = query.Match(*component))
            return match;
    return nullptr;
}

void* Object::FirstInChildren(TypeQuery& query, Inactive inactive) const {
    if (void* match = First(query))
        return match;
    // A child that is skipped takes its whole subtree with it.
    for (const Object* child : _children)
        if (inactive == Inactive::Include || child->IsSearched())
            if (void* match = child->FirstInChildren(query, inactive))
                return match;
    return nullptr;
}

void* Object::FirstInParents(TypeQuery& query, Inactive inactive) const {
    // An inactive ancestor may be passed over, but the climb goes on above it.
    for (const Object* object = this; object; object = object->_parent)
        if (object == this || inactive == Inactive::Include || object->IsSearched())
            if (void* match = object->First(query))
                return match;
    return nullptr;
}

void Object::Collect(TypeQuery& query, std::vector<void*>& matches) const {
    for (Component* component : _components)
        if (void* match = query.Match(*component))
            matches.push_back(match);
}

void Object::CollectInChildren(TypeQuery& query, Inactive inactive, std::vector<void*>& matches) const {
    Collect(query, matches);
    for (const Object* child : _children)
        if (inactive == Inactive::Include || child->IsSearched())
            child->CollectInChildren(query, inactive, matches);
}

// In a template nothing is active in the hierarchy, so there an object's own flag decides.
bool Object::IsSearched() const {
    return _activeInHierarchy || (_activeSelf && IsTemplate());
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Format("{0} has no {1}.", Path(), TypeName(type)));
}

}  // namespace engine
