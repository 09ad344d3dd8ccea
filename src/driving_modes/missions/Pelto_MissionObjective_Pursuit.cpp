/*
 * Runs the pursuit mission around one target car. Initialize finds the car and records its
 * starting pose, enabling puts it back there without control, and the mission-started event lets
 * it drive. OnFrame then publishes its position and damage and reports success once it is no
 * longer alive.
 */
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit_Vehicle.h"
#include "vehicle/core/Zelk.h"
#include "vehicle_control/ai/Zelk_AI.h"

using namespace engine;

void Pelto_MissionObjective_Pursuit::GetVehicle() {
    pursuitVehicle = Owner().GetInChildren<Pelto_MissionObjective_Pursuit_Vehicle>(Inactive::Include);
}

void Pelto_MissionObjective_Pursuit::Initialize() {
    GetVehicle();
    if (APelto_Vehicle* target = pursuitVehicle) {
        // The pose is taken from where the car stands now, so this must run before the car has
        // driven off.
        defaultPosition = target->Owner().Position();
        defaultRotation = target->Owner().Rotation();
        target->SetCanControl(false);
        target->waypointPath = waypointPath;
        target->damage = 0;
    }
    percentage = NoProgress;
    percentageOver = 100;
}

/// The target waits, unharmed, at the start of its path.
void Pelto_MissionObjective_Pursuit::Hold() {
    percentage = NoProgress;
    percentageOver = 100;
    APelto_Vehicle* target = pursuitVehicle;
    if (!target)
        return;
    target->SetCanControl(false);
    target->damage = 0;
    // Back to the first waypoint, or the car would head for the one it had reached in the last
    // run.
    if (Zelk_AI* driver = target->AI())
        driver->currentWaypointIndex = 0;
}

void Pelto_MissionObjective_Pursuit::Restart() {
    Hold();
    // A zero position counts as not recorded, and then the car is left where it is.
    if (pursuitVehicle && !IsZero(defaultPosition))
        Zelk::Transport(pursuitVehicle->CarController(), defaultPosition, defaultRotation, true);
}

void Pelto_MissionObjective_Pursuit::OnEnable() {
    Restart();
    Pelto_Events::OnMissionStarted.Add(this, &Pelto_MissionObjective_Pursuit::Pelto_Events_OnMissionStarted);
}

void Pelto_MissionObjective_Pursuit::OnDisable() {
    // Takes control away and clears the damage but does not move the car; that waits for Restart
    // on the next enabling.
    Hold();
    Pelto_Events::OnMissionStarted.RemoveAll(this);
}

void Pelto_MissionObjective_Pursuit::Pelto_Events_OnMissionStarted() {
    if (pursuitVehicle)
        pursuitVehicle->SetCanControl(true);
}

void Pelto_MissionObjective_Pursuit::OnFrame() {
    APelto_Vehicle* target = pursuitVehicle;
    if (!target) {
        Log::Error("Pursuit vehicle is not selected for the " + Name() +
                   "! Therefore, pursuit mission will not work properly. Please select the pursuit vehicle.");
        return;
    }
    currentTarget = target->Owner().Position();
    // Damage is shown out of the 100 in percentageOver, so 40 reads as 40 of 100 and 130 as 100.
    percentage = Clamp(target->damage, 0, 100);
    if (!target->IsAlive())
        Completed(true);
}

void Pelto_MissionObjective_Pursuit::Completed(bool success) {
    if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
        controller->MissionCompleted(success);
}

void Pelto_MissionObjective_Pursuit::SetVehicle(APelto_Vehicle& newVehicle) {
    APelto_Vehicle* first = Owner().GetInChildren<APelto_Vehicle>(Inactive::Include);
    // Owners are compared, not components, so an object that already holds the new vehicle is not
    // destroyed.
    if (first && &first->Owner() != &newVehicle.Owner())
        first->Owner().DestroyNow();
    pursuitVehicle = newVehicle;
}

std::vector<std::string> Pelto_MissionObjective_Pursuit::CheckErrors() {
    std::vector<std::string> messages;
    if (!pursuitVehicle)
        messages.push_back("Pursuit vehicle is missing, please select it in the scene or create a new one!");
    if (!waypointPath)
        messages.push_back("Waypoint path is not selected for " + Name() +
                           ", please select it in the scene or create a new one!");
    return messages;
}
