/*
 * Assembles a car that drives itself, in four steps: running gear with a speed limiter, bodywork
 * drawn as one model, simple lamps, and the driver. The ComputerCarDescription supplies what
 * differs between cars, and the layout of the CarModel supplies the sizes for shadow and obstacle
 * avoidance. Each step works on the BuiltVehicle that the first one returns.
 */
#include "content/vehicles/ComputerCar.h"

#include "content/GameLayers.h"
#include "content/vehicles/VehicleEffects.h"
#include "engine/render/BlobShadow.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/aids/Zelk_Limiter.h"
#include "vehicle/core/Zelk_Behavior.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Lod.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIDynamicObstacleAvoidance.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

BuiltVehicle BuildRunningGear(Object& root, const Models::CarModel& model, const ComputerCarDescription& description) {
    VehicleDescription gear = DescribeVehicle(model.layout, description.figures);
    // Set after DescribeVehicle, so it replaces whatever drive the description came with.
    gear.drive = Drive::All;
    gear.dressWheel = [&](Object& wheel, WheelPlace place) {
        const bool right = place == WheelPlace::FrontRight || place == WheelPlace::RearRight;
        Models::Show(wheel, model.cheapWheel[right]);
    };
    const BuiltVehicle vehicle = BuildVehicle(root, gear);

    // A preset that came later would undo the driver's steering set-up, so the car takes the ordinary one now, for
    // good.
    ApplyBehavior(Zelk_Settings::Instance()->behaviorTypes.at(0), vehicle.car);
    vehicle.car.ineffectiveBehavior = true;

    auto& limiter = vehicle.AddAddon<Zelk_Limiter>("Limiter");
    limiter.SetUpForGearbox();
    // The fill only overwrites entries that the list already has, so the gears must be set up
    // first. With the default topSpeed each entry becomes 70, whichever gear is in.
    std::ranges::fill(limiter.limitSpeedAtGear, description.topSpeed);
    return vehicle;
}

void AddBodywork(Object& root, const Models::CarModel& model, std::optional<Color> paint) {
    // With gives a repainted copy and leaves model.whole as it was, so one car's colour does not
    // spread to others of its kind. Without a colour the model is shown in its own paint.
    Models::AddModel(root, "Bodywork",
                     paint ? model.whole.With(Models::Finish::Paint, Models::MakeCarPaint(*paint)) : model.whole);
    const Vec3 size = model.layout.bounds.Size();
    root.AddChild("Shadow", model.layout.centerOfMass).Add<BlobShadow>().size = {size.x, size.z};
}

Zelk_AI& AddDriver(const BuiltVehicle& vehicle, const Models::CarLayout& layout,
                   const std::vector<std::string>& files) {
    auto& driver = vehicle.AddAddon<Zelk_AI>("Driver");
    // The order of the files matters, since a later one wins; with an empty list the driver keeps
    // its built-in values.
    for (const std::string& file : files)
        AssetFiles::ReadInto(file, driver);

    auto& avoidance = driver.Owner().Add<Zelk_AIDynamicObstacleAvoidance>();
    avoidance.vehicleWidth = layout.bounds.Size().x;
    avoidance.vehicleLength = layout.bounds.Size().z;
    // Each layer is added to the mask with a bitwise or, so layers already set there stay set.
    for (const int layer : {GameLayers::Car, GameLayers::Vehicle, GameLayers::TrafficVehicle, GameLayers::Obstacle})
        avoidance.dynamicObstacleLayers = avoidance.dynamicObstacleLayers | LayerMask::Of(layer);
    return driver;
}

}  // namespace

ComputerCar BuildComputerCar(Object& root, const ComputerCarDescription& description) {
    const Models::CarModel& model = Models::CarModelOf(description.kind);
    const BuiltVehicle vehicle = BuildRunningGear(root, model, description);
    AddBodywork(root, model, description.paint);
    BringToLife(vehicle, model.layout, LampDetail::Simple);
    // Set after BringToLife, so that the description has the last word on the beams.
    vehicle.car.Lights()->lowBeamHeadlights = description.headlights;
    if (description.levelOfDetail)
        vehicle.AddPart<Zelk_Lod>("Level Of Detail");
    return {vehicle, AddDriver(vehicle, model.layout, description.driverFigures)};
}

}  // namespace Tavrin::Content
