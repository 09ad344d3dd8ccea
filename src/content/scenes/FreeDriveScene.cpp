/*
 * Builds the night-time driving scene. The managers, town and camera rig come first, then the
 * screen, which is passed on to the options and customization panel, and last the traffic, which
 * takes the rig's cameras. Alongside them a small component listens for the local player's spawn
 * and turns on autosave for the car that arrives.
 */
#include "content/scenes/FreeDriveScene.h"

#include "content/missions/DrivingModes.h"
#include "content/missions/MarkerBeacon.h"
#include "content/screens/driving/CustomizationPanel.h"
#include "content/screens/driving/VehicleOptions.h"
#include "content/screens/driving/VehicleScreen.h"
#include "content/screens/kit/Theme.h"
#include "content/town/Places.h"
#include "content/town/Traffic.h"
#include "content/vehicles/VehicleCamera.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_Player.h"
#include "engine/render/Camera.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/customization/Zelk_CustomizationStation.h"
#include "vehicle_control/customization/Zelk_Customizer.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

/// Out of the showroom, what the player sets on the car is the player's at once: the tuning bay's changes are saved.
class KeepsTuning : public Component {
public:
    FIELDS(KeepsTuning)

private:
    // The component's own pointer is the key of this subscription, and OnDisable removes by the
    // same key, so that the event does not call a disabled component.
    void OnEnable() override { Pelto_Events::OnLocalPlayerSpawned.Add(this, &KeepsTuning::Keep); }
    void OnDisable() override { Pelto_Events::OnLocalPlayerSpawned.RemoveAll(this); }
    // Runs again at every spawn, so a replacement car gets the flag too; one without a controller
    // or customizer is passed over.
    void Keep(Pelto_Player& player) {
        if (Zelk_CarController* car = player.Owner().Get<Zelk_CarController>()) {
            if (Zelk_Customizer* customizer = car->Customizer())
                customizer->autoSave = true;
        }
    }
};

void AddTuningBay() {
    Object& bay = Object::Create("Tuning Bay");
    BuildBeacon(bay, {.at = Town::Places::CustomizationStation(),
                      .icon = "wrench",
                      .title = "marker_tuning",
                      .color = Kit::Palette::Pine});
    bay.Add<Zelk_CustomizationStation>();
}

}  // namespace

void BuildFreeDriveScene() {
    Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>();
    Object::Create("Free Drive").Add<KeepsTuning>();
    // The driving modes and the traffic below are given the same hour; change all three together.
    Town::AddTown(Town::Hour::Night);
    Zelk_Camera& rig = AddVehicleCamera(Object::Create("Camera Rig"));
    Zelk_UIManager& screen = AddVehicleScreen();
    AddVehicleOptions(screen);
    AddCustomizationPanel(screen, CustomizationOffer::HandlingOnly);
    AddDrivingModes(PlayerCar::Showroom, Town::Hour::Night);
    AddTuningBay();
    // Cameras that are switched off at this moment are collected too, so the rig must already be
    // complete.
    Town::AddTraffic(rig.Owner().GetInChildren<Camera>(Inactive::Include), Town::Hour::Night);
}

}  // namespace Tavrin::Content
