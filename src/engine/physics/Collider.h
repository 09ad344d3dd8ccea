#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace engine {

class Rigidbody;
struct PhysicsMaterial;

namespace physics {
class Fixture;
class Shape;
}  // namespace physics

/// A solid or a trigger volume. It belongs to the nearest Rigidbody on or above its object, and stands still without
/// one. It may be switched, moved, resized and re-layered at any time. The kinds are in Colliders.h.
class Collider : public Component {
public:
    FIELDS(Collider, _isTrigger, _material, _excludedLayers)

    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and reports what is inside it to each TriggerListener.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// None is the default material.
    const std::shared_ptr<PhysicsMaterial>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { _material = std::move(material); }
    /// Layers that it passes through, besides those that the layer matrix rules out.
    LayerMask ExcludedLayers() const { return _excludedLayers; }
    void SetExcludedLayers(LayerMask layers);

    Rigidbody* AttachedBody() const;
    /// Also valid while it is disabled or inactive.
    virtual Bounds WorldBounds() const = 0;

protected:
    /// Its geometry at the object's world scale; none when it has none.
    virtual std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const = 0;
    template <class T>
    void SetDimension(T& dimension, const T& value) {
        if (dimension == value)
            return;
        dimension = value;
        Reshape();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

private:
    friend class physics::Fixture;

    void Regroup();
    void Reshape();

    bool _isTrigger = false;
    std::shared_ptr<PhysicsMaterial> _material;
    LayerMask _excludedLayers;
    std::unique_ptr<physics::Fixture> _fixture;  ///< while it is enabled
};

}  // namespace engine
