/*
 * Creates a scene's mission registries and fills them with positions, markers and mission texts.
 * The board holds references to components on children of the scene's root, so it must not be used
 * after those objects are gone, and its const methods can still add to them.
 */
#include "content/missions/MissionBoard.h"

#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MarkerManager.h"
#include "driving_modes/missions/Pelto_MissionObjectivePositionsManager.h"
#include "foundation/localization/LocalizationService.h"

using namespace engine;

namespace Tavrin::Content {

MissionBoard::MissionBoard(Object& root, bool night)
    : _missions(root.AddChild("Missions").Add<Pelto_MissionObjectiveManager>()),
      _markers(root.AddChild("Mission Markers").Add<Pelto_MarkerManager>()),
      _positions(root.AddChild("Mission Positions").Add<Pelto_MissionObjectivePositionsManager>()), _night(night) {}

// Each field's present value goes into the lookup together with a key, and the result replaces it,
// so this is meant to run once on a fresh mission.
void MissionBoard::Translate(APelto_Mission& mission, std::string_view startInfo) {
    using Localization::LocaleOr;
    mission.misssionStartInfo = LocaleOr(mission.misssionStartInfo, startInfo);
    mission.missionCompletedInfo = LocaleOr(mission.missionCompletedInfo, "mission_success");
    mission.missionFailedInfo = LocaleOr(mission.missionFailedInfo, "mission_failed");
}

Pelto_MissionObjectivePosition& MissionBoard::AddPosition(std::string_view name, Pose pose) const {
    Pelto_MissionObjectivePosition& position = _positions.CreateNewPosition();
    position.Owner().SetName(position.Name() + std::string(name));
    position.Owner().SetPose(pose.position, pose.rotation);
    return position;
}

Pelto_Marker& MissionBoard::AddMarker(std::string id, APelto_Mission& mission, const BeaconLook& look) const {
    Object& object = _markers.Owner().AddChild(std::move(id));
    auto& marker = object.Add<Pelto_Marker>();
    marker.connectedMission = mission;
    // BuildBeacon also poses the marker's object and gives it its trigger; the marker's UI is the
    // sign alone, without the ring.
    marker.UI = BuildBeacon(object, look);
    return marker;
}

}  // namespace Tavrin::Content
