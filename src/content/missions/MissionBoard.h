#pragma once

#include "content/missions/MarkerBeacon.h"
#include "driving_modes/missions/Pelto_MissionObjectiveManager.h"

namespace Tavrin::Content {

/// A scene's registries of missions, markers and positions, through which its missions are authored.
class MissionBoard {
public:
    /// Creates the three registries under `root`, for missions played at night or by day.
    MissionBoard(engine::Object& root, bool night);

    /// Whether the missions' cars drive with their headlights on.
    bool Night() const { return _night; }

    /// An inactive mission, with its texts in the player's language. `startInfo` is a localization key.
    template <class Objective>
    Objective& AddMission(std::string_view startInfo) const {
        Objective& objective = _missions.CreateNewMissionObjective<Objective>();
        Translate(objective, startInfo);
        return objective;
    }
    Pelto_MissionObjectivePosition& AddPosition(std::string_view name, engine::Pose pose) const;
    /// `id` is what the quests know the mission by.
    Pelto_Marker& AddMarker(std::string id, APelto_Mission& mission, const BeaconLook& look) const;

private:
    static void Translate(APelto_Mission& mission, std::string_view startInfo);

    Pelto_MissionObjectiveManager& _missions;
    Pelto_MarkerManager& _markers;
    Pelto_MissionObjectivePositionsManager& _positions;
    bool _night;
};

}  // namespace Tavrin::Content
