/*
 * Clones an object tree in two passes. The first creates all objects and components and records
 * which copy belongs to which original; the second copies field values and remaps references with
 * that record. Only then is the copy linked, posed and activated, so its creation steps see
 * finished data.
 */
#include "engine/scene/World.h"

namespace engine {

/// Copies a tree of objects with its authored fields, and points the references inside it at the copy.
class TreeCopy final : public CopyMap {
public:
    static Object& Make(const Object& original, Object* parent, const std::optional<Pose>& worldPose) {
        TreeCopy copies;
        Object& root = copies.CopyObject(original);
        copies.CopyFields();
        root._name += "(Clone)";
        root.Link(parent);
        if (worldPose)
            root.SetPose(worldPose->position, worldPose->rotation);

        // Holds creation steps until the whole tree is active and the parent has been told; they
        // run as Make returns, unless an outer hold is still open.
        const CreationHold hold;
        root.UpdateActivity();
        if (parent)
            parent->Notify(&Component::OnChildrenChanged);
        return root;
    }

    // Null means that the original lies outside the copied tree.
    Tracked* CopyOf(const Tracked& original) const override {
        const auto found = _copies.find(&original);
        return found == _copies.end() ? nullptr : found->second;
    }

private:
    // Copies the object's own active flag but not its activity in the hierarchy, which Make works
    // out once the root has its parent.
    Object& CopyObject(const Object& original) {
        Object& copy = World::Get().NewObject(original._name);
        _copies[&original] = &copy;
        copy._tag = original._tag;
        copy._layer = original._layer;
        copy._activeSelf = original._activeSelf;
        copy._localPosition = original._localPosition;
        copy._localRotation = original._localRotation;
        copy._localScale = original._localScale;

        for (Component* component : original._components) {
            Component& twin = copy.Attach(*component->_type);
            twin._enabled = component->_enabled;
            _copies[component] = &twin;
            _components.emplace_back(component, &twin);
        }
        for (const Object* child : original._children)
            CopyObject(*child).Link(&copy);
        return copy;
    }

    // Runs after all copies exist, so a reference to a component later in the tree can be resolved
    // too. Values are paired by position, which needs visitFields to visit the same fields in the
    // same order for both components.
    void CopyFields() const {
        std::vector<const void*> values;
        for (const auto& [original, copy] : _components) {
            values.clear();
            original->_type->visitFields(*original,
                                         [&](std::string_view, Field field) { values.push_back(field.address); });
            auto value = values.begin();
            copy->_type->visitFields(*copy, [&](std::string_view, Field field) {
                field.type.assign(field.address, *value++);
                // Must follow the assignment, which would otherwise overwrite the remapped
                // reference with the original one.
                RemapField(field, *this);
            });
        }
    }

    std::unordered_map<const Tracked*, Tracked*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
};

Object& Object::Instantiate(Object* parent) const {
    return TreeCopy::Make(*this, parent, std::nullopt);
}

Object& Object::Instantiate(Vec3 worldPosition, Quat worldRotation, Object* parent) const {
    return TreeCopy::Make(*this, parent, Pose{worldPosition, worldRotation});
}

}  // namespace engine
