/*
 * Prepares what vehicles look up by name, above all the shared Zelk_Settings that BuildVehicle
 * requires. The settings combine a JSON file with values that only code can supply, such as
 * materials, effects and sounds.
 */
#include "content/vehicles/VehicleResources.h"

#include "content/GameLayers.h"
#include "content/sounds/VehicleSounds.h"
#include "content/vehicles/EffectTemplates.h"
#include "content/vehicles/Grounds.h"
#include "content/vehicles/TrafficCars.h"
#include "engine/core/Application.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_Settings.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

/// Slippery, so that a car slides along a wall or a snow bank instead of catching on it.
std::shared_ptr<PhysicsMaterial> MakeHullMaterial() {
    auto material = std::make_shared<PhysicsMaterial>();
    material->friction = 0.15f;
    // The lower friction of the two surfaces counts: against a wall of 0.6 the hull still slides
    // at 0.15.
    material->frictionCombine = PhysicsMaterial::Combine::Minimum;
    return material;
}

std::shared_ptr<Zelk_Settings> MakeSettings() {
    auto settings = std::make_shared<Zelk_Settings>();
    // Read first, so what is set below wins over the file.
    AssetFiles::ReadInto("vehicles/settings.json", *settings);
    settings->mobileControllerEnabled = Application::touchInput;
    settings->vehicleColliderMaterial = MakeHullMaterial();
    FillEffects(*settings);
    FillVehicleSounds(*settings);
    return settings;
}

}  // namespace

void RegisterVehicleResources() {
    GameLayers::Define();
    RegisterEffectTemplates();
    RegisterGrounds();
    // Hands over the function itself, not a finished settings object.
    Resources::Register<Zelk_Settings>("Zelk_Settings", MakeSettings);
    RegisterTrafficResources();
}

}  // namespace Tavrin::Content
