/*
 * Tells the player from a racer as each collider enters the finish. The player's arrival ends the
 * mission, with success read from the racers' `finished` flags at that moment; a racer is only
 * told that it has finished, and the mission goes on.
 */
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Vehicle.h"

using namespace engine;

void Pelto_MissionObjective_Race_Finisher::OnCreate() {
    raceMission = Owner().GetInParents<Pelto_MissionObjective_Race>();
}

void Pelto_MissionObjective_Race_Finisher::OnTriggerEnter(Collider& other) {
    Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    // Without a manager, the player's collider falls through to the racer lookup below.
    if (controller && Pelto_Player::Of(other))
        controller->MissionCompleted(CheckIfPlayerCanWinTheRace());
    else if (auto* racer = other.Owner().GetInParents<Pelto_MissionObjective_Race_Vehicle>())
        racer->Finished();
}

bool Pelto_MissionObjective_Race_Finisher::CheckIfPlayerCanWinTheRace() const {
    if (!raceMission) {
        Log::Error("raceMission variable of the " + Name() +
                   " is not selected. Therefore, race finisher won't work. Please select the raceMission...");
        return false;
    }
    // A destroyed racer doesn't count against the player, and an empty list is a win.
    return std::ranges::none_of(raceMission->racers,
                                [](const APelto_Vehicle* racer) { return racer && racer->finished; });
}
