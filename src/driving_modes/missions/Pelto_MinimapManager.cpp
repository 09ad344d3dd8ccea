/*
 * Gives vehicles their minimap icons in OnFrame and places the minimap's camera over the player in
 * OnLateFrame. Both do nothing while the settings turn the icons off. The camera is looked up or
 * made on first use and then kept, and registeredVehicles remembers which vehicles have been dealt
 * with.
 */
#include "driving_modes/missions/Pelto_MinimapManager.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_Minimap_Camera.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;

Pelto_MinimapManager* Pelto_MinimapManager::Instance() {
    return CachedOrFound(instance);
}

Pelto_Minimap_Camera* Pelto_MinimapManager::MinimapCamera() {
    if (!minimapCamera)
        minimapCamera = Owner().GetInChildren<Pelto_Minimap_Camera>(Inactive::Include);
    const auto& cameraTemplate = Pelto_Settings::OrDefaults().minimapCamera;
    if (!minimapCamera && cameraTemplate) {
        minimapCamera = Instantiate(*cameraTemplate, &Owner());
        Object& camera = minimapCamera->Owner();
        camera.SetName(cameraTemplate->Owner().Name());
        camera.SetLocalPose({}, {});
        // Raised in world space, then turned to look straight down with the world's forward at the
        // top of the picture.
        camera.SetPosition(camera.Position() + Axis::Up * height);
        camera.SetRotation(LookRotation(-Axis::Up, Axis::Forward));
    }
    return minimapCamera;
}

void Pelto_MinimapManager::OnFrame() {
    Zelk_SceneManager* vehicles = Scene::Find<Zelk_SceneManager>();
    if (!Pelto_Settings::OrDefaults().showMinimapIcons || !vehicles)
        return;
    const Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    for (Zelk_CarController* vehicle : vehicles->allVehicles) {
        const bool known = std::ranges::any_of(registeredVehicles, [&](const auto& entry) { return entry == vehicle; });
        // An inactive vehicle is not registered, so it is looked at again on later frames and gets
        // its icon once it is active.
        if (vehicle && !known && vehicle->Owner().ActiveInHierarchy())
            GiveIcon(*vehicle, player);
    }
}

void Pelto_MinimapManager::GiveIcon(Zelk_CarController& vehicle, const Pelto_Player* player) {
    const Pelto_Settings& settings = Pelto_Settings::OrDefaults();
    // The player is tested before the police component, so a police car driven by the player gets
    // the player's icon.
    const bool isPlayer = player && &player->Owner() == &vehicle.Owner();
    const Ref<Pelto_MinimapItem>& iconTemplate = isPlayer ? settings.minimapIconForPlayerVehicle
                                                 : vehicle.Owner().Get<Pelto_AI_Cop>()
                                                     ? settings.minimapIconForPoliceVehicle
                                                     : settings.minimapIconForOpponentVehicle;
    if (iconTemplate) {
        Pelto_MinimapItem& icon = Instantiate(*iconTemplate, &vehicle.Owner());
        // Set here so that the icon follows this very vehicle; left empty, it would fall back to
        // the root of its hierarchy.
        icon.root = vehicle.Owner();
        icon.Owner().SetLocalPose({}, {});
    }
    // Registered even without a template, so that the vehicle is not tried again every frame. The
    // choice of icon is therefore made once per vehicle.
    registeredVehicles.emplace_back(vehicle);
}

void Pelto_MinimapManager::OnLateFrame() {
    if (!Pelto_Settings::OrDefaults().showMinimapIcons)
        return;
    Pelto_Minimap_Camera* camera = MinimapCamera();
    if (!camera) {
        Log::Error("Minimap camera is not selected on the " + Name() +
                   "! Please select the minimap camera if you're going to use it...");
        return;
    }
    const Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    if (!player)
        return;
    const Object& car = player->Owner();
    // Looking straight down, with the top of the picture ahead of the car.
    const Quat rotation = LookRotation(-Axis::Up, Euler(0, car.WorldEuler().y, 0) * Axis::Forward);
    Object& eye = camera->Owner();
    // With a height of 100, a car at y = 5 puts the camera at y = 105.
    eye.SetPose(car.Position() + Axis::Up * height, rotation);
    // The rotation turns the offset into the camera's frame, so it keeps its direction in the
    // picture as the car turns.
    eye.SetLocalPosition(eye.LocalPosition() + rotation * positionOffset);
}
