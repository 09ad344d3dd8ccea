#pragma once

#include "engine/scene/Object.h"
#include "vehicle/core/Zelk_Fwd.h"

#include <array>

namespace engine {
class Collider;
struct PhysicsMaterial;
}  // namespace engine

namespace Tavrin::Models {
struct CarLayout;
}

namespace Tavrin::Content {

enum class WheelPlace { FrontLeft, FrontRight, RearLeft, RearRight };
enum class Drive { Rear, Front, All };

/// A four-wheeled vehicle in a few lines. Lengths are metres in the root's space, with the vehicle at rest.
struct VehicleDescription {
    /// JSON files in the assets folder, each written over the last. They set the fields of the parts by name: see
    /// vehicles/saloon.json.
    std::vector<std::string> figures;
    Drive drive = Drive::Rear;
    float mass = 1200;  ///< kg
    engine::Vec3 centerOfMass{0, 0.45f, 0};
    float frontAxle = 1.25f;  ///< z
    float rearAxle = -1.25f;  ///< z
    float track = 1.4f;       ///< between the middles of the tyres
    float hubHeight = 0.3f;   ///< y
    float wheelRadius = 0.3f;
    float wheelWidth = 0.2f;
    /// What collides is the one convex shape around these boxes.
    std::vector<engine::Bounds> hull;
    /// Puts what is drawn of a wheel on or under `model`, which stands unrotated at the hub. May be empty.
    std::function<void(engine::Object& model, WheelPlace place)> dressWheel;
};

/// The sizes, mass and hull of a model's layout, with bare wheels.
VehicleDescription DescribeVehicle(const Models::CarLayout& layout, std::vector<std::string> figures);

/// What BuildVehicle made, for those who add to it.
struct BuiltVehicle {
    Zelk_CarController& car;
    engine::Collider& hull;
    std::array<Zelk_WheelCollider*, 4> wheels;  ///< by WheelPlace
    engine::Object& addons;

    /// A single part, such as lights or damage, on a new direct child of the root.
    template <class Part>
    Part& AddPart(std::string name) const {
        return addons.Parent()->AddChild(std::move(name)).Add<Part>();
    }
    /// An add-on, such as nitrous or a computer driver, on a new child of the add-on manager.
    template <class Addon>
    Addon& AddAddon(std::string name) const {
        return addons.AddChild(std::move(name)).Add<Addon>();
    }
};

/// The one convex collider around the boxes, on a child "Hull".
engine::Collider& AddHull(engine::Object& root, const std::vector<engine::Bounds>& boxes,
                          std::shared_ptr<engine::PhysicsMaterial> material);

/// Makes `root` a vehicle that drives: body, hull, drivetrain, axles, wheels, input, stability, aerodynamics and an
/// empty add-on manager. What it looks like is the caller's to add. Call it on a template, while a scene is being
/// built, or inside Scene::Assemble.
BuiltVehicle BuildVehicle(engine::Object& root, const VehicleDescription& description);

}  // namespace Tavrin::Content
