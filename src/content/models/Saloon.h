#pragma once

#include "content/models/CarLayout.h"

#include <optional>
#include <string_view>

/// The car that the player assembles: a bare body, and the details that go onto it. Everything is made on first use and
/// kept. Places are in car space (see CarLayout).
namespace Tavrin::Models::Saloon {

enum class Category { Engine, Wheels, Battery, Tuning };

/// How a door or lid swings. The hinge is unrotated when shut, so the slot below it lies at `slot.position - position`.
struct Hinge {
    engine::Vec3 position;
    engine::Vec3 openAngle;  ///< Euler degrees
};

struct Detail {
    std::string id;
    std::vector<std::string> parents;
    bool required = false;  ///< for driving
    bool missingAtFirst = false;
    bool underHood = false;  ///< in the engine bay, which the shut hood and the headlights close
    Category category = Category::Tuning;
    float mass = 1;  ///< kg

    engine::Pose slot;
    /// Of its collider, a box centred on the slot and along the slot's axes. It is also the size of the model.
    engine::Vec3 size;
    std::optional<Hinge> hinge;
    std::vector<engine::Vec3> screws;  ///< in the slot's space

    engine::Vec3 lyingAngle;  ///< Euler degrees at which it rests on a floor or shelf
    engine::Vec3 shownAngle;  ///< Euler degrees at which one who looks along +z knows it best: in the hands, as an icon
    /// Centred on the slot. Lamps have the lamp finishes: `model.SlotOf(Finish::Headlamp)`.
    Model model;

    /// The height of its centre above what it lies on.
    float LyingHeight() const;
};

/// Ids of the details that others single out.
namespace Ids {
inline constexpr const char* Battery = "Battery";
inline constexpr const char* Carburettor = "Carburettor";
inline constexpr const char* SteeringWheel = "Steering Wheel";  ///< turns about its slot's z
inline constexpr const char* DriverDoor = "Driver Door";
inline constexpr const char* TrunkLid = "Trunk Lid";
inline constexpr const char* Hood = "Hood";
/// In the order of CarLayout::wheels. Their slots are unrotated, and they spin about x.
inline constexpr std::array<const char*, 4> Wheels{"Front Left Wheel", "Front Right Wheel", "Rear Left Wheel",
                                                   "Rear Right Wheel"};
inline constexpr std::array<const char*, 2> Headlights{"Left Headlight", "Right Headlight"};
inline constexpr std::array<const char*, 2> TailLights{"Left Tail Light", "Right Tail Light"};
}  // namespace Ids

/// Parents come before their children. With a * it is missing at first:
/// Engine Block*, Cylinder Head*, Carburettor*, Air Filter*, Distributor*, Radiator*, Radiator Hose*, Battery*, the
/// four wheels*, Hood*, Exhaust, Driver Seat, Passenger Seat, Rear Seat, Steering Wheel, Driver Door, Passenger Door,
/// Rear Left Door, Rear Right Door, Trunk Lid, the headlights, the tail lights, Front Bumper, Rear Bumper.
const std::vector<Detail>& Details();
/// An unknown id throws.
const Detail& DetailNamed(std::string_view id);

/// Its hull leaves the engine bay, the cabin and the trunk open, so that a look ray reaches every slot.
const CarLayout& Layout();
/// All that is no detail, in car space: shell, fixed glass, grille, dashboard, floors and bulkheads, axles and brakes.
const Model& Body();
/// What stays in the engine bay, and in the trunk, when every detail is out, in car space. Each goes apart from the
/// body, so that its shut lid can hide it.
const Model& BayEquipment();
const Model& TrunkEquipment();
/// The rear number plate, in car space. It has no coarser forms: its lettering would be the first thing that they
/// lose, and the camera that follows the car looks at it all the time.
const Model& RearPlate();
/// The names of the objects that ShowBody() makes, under the car's object.
inline constexpr const char* BodyName = "Body";
inline constexpr const char* BayEquipmentName = "Engine Bay";
inline constexpr const char* TrunkEquipmentName = "Trunk";
inline constexpr const char* RearPlateName = "Rear Plate";
/// Shows the body, the rear plate and what stays in the engine bay and the trunk on the car's object.
void ShowBody(engine::Object& car);
const std::vector<Needle>& Needles();

/// For the centres of three delivery boxes.
inline constexpr std::array<engine::Vec3, 3> TrunkPlaces{
    {{-0.39f, 0.6f, -1.9f}, {0, 0.6f, -1.9f}, {0.39f, 0.6f, -1.9f}}};
/// On the ground beside the driver's door, clear of its swing.
inline constexpr engine::Vec3 DriverExit{-1.5f, 0, -0.6f};
/// Where the tops of four stands touch the body. Stands StandHeight tall are clear of it once it is on its wheels.
inline constexpr std::array<engine::Vec3, 4> JackingPoints{
    {{-0.62f, 0.25f, 0.72f}, {0.62f, 0.25f, 0.72f}, {-0.62f, 0.25f, -0.72f}, {0.62f, 0.25f, -0.72f}}};
inline constexpr float StandHeight = 0.19f;
/// An axle stand, from y = 0 up to StandHeight.
const Model& Stand();

/// The market's stronger carburettor. It fits the same slot and box as the stock one.
const Model& SportCarburettor();

}  // namespace Tavrin::Models::Saloon
