/*
 * Builds a drivable stage: the town at dusk, the scene manager, the camera rig and the vehicle
 * screen, then a saloon made from its template at the given pose. The returned controller belongs
 * to that saloon and lives no longer.
 */
#include "play/TownStage.h"

#include "content/screens/driving/VehicleScreen.h"
#include "content/town/Town.h"
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/VehicleCamera.h"
#include "engine/scene/Resources.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;
using namespace Tavrin;

Zelk_CarController& AddTownAndSaloon(Pose start) {
    Town::AddTown(Town::Hour::Dusk);
    Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>();
    Content::AddVehicleCamera(Object::Create("Camera Rig"));
    Content::AddVehicleScreen();
    Object& saloon = Resources::LoadTemplate(Content::SaloonTemplate)->Instantiate(start.position, start.rotation);
    return saloon.Require<Zelk_CarController>();
}
