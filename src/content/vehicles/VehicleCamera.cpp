#include "content/vehicles/VehicleCamera.h"

#include "content/GameLayers.h"
#include "content/PlayersOptions.h"
#include "content/models/CarLayout.h"
#include "driving_modes/missions/Pelto_Camera.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/camera/Zelk_CameraMounts.h"
#include "vehicle_control/camera/Zelk_CinematicCamera.h"
#include "vehicle_control/camera/Zelk_FixedCamera.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

void AddSceneCameras() {
    // The rig runs along the ground, as the vehicle's origin does, so the pivot is raised.
    auto& cinematic = Object::Create("Cinematic Camera").Add<Zelk_CinematicCamera>();
    cinematic.pivot = cinematic.Owner().AddChild("Pivot", {2.2f, 1.5f, 0}, Euler(6, -12, 0));
    cinematic.pivot->Add<Zelk_FOVForCinematicCamera>();

    // From this far up nothing hides the vehicle, and the post at once moves to the roadside.
    Object::Create("Fixed Camera").Add<Zelk_FixedCamera>().Owner().SetPosition(Axis::Up * 1000.f);
}

}  // namespace

Zelk_Camera& AddVehicleCamera(Object& rig) {
    AddSceneCameras();
    Object& eye = rig.AddChild("Pivot").AddChild("Vehicle Camera");
    eye.SetTag(Camera::MainTag);
    // The minimap's plan and icons are for its own camera.
    TakeThePlayersOptions(eye.Add<Camera>()).cullingMask = ~LayerMask::Of(GameLayers::Minimap);
    eye.Add<AudioListener>();
    auto& camera =
        rig.Add<Zelk_Camera>([](Zelk_Camera& camera) { AssetFiles::ReadInto("vehicles/camera.json", camera); });
    rig.Add<Pelto_Camera>();
    return camera;
}

void AddCameraMounts(const BuiltVehicle& vehicle, const Models::CarLayout& layout) {
    Object& mounts = vehicle.AddAddon<Zelk_Exterior_Cameras>("Exterior Cameras").Owner();
    mounts.AddChild("Hood Camera", layout.hoodCamera).Add<Zelk_HoodCamera>();
    const Vec3 behindFrontWheel = layout.wheels[0] + Vec3(-0.5f, 0.25f, -1.3f);
    mounts.AddChild("Wheel Camera", behindFrontWheel, Euler(2, 4, 0)).Add<Zelk_WheelCamera>();
}

}  // namespace Tavrin::Content
