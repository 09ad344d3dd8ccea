/*
 * Reads the list of races and builds each one as a mission with a finish, two start positions,
 * opponents and a marker. AddRaces makes one set of tracks for them all, and AddRace joins that
 * with the board's registries.
 */
#include "content/missions/Races.h"

#include "content/missions/MissionBoard.h"
#include "content/missions/RaceTracks.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "engine/storage/AssetFiles.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

struct RaceEntry {
    std::string id;     ///< its marker's name, by which the quests know it
    std::string title;  ///< a localization key
    Color color;
    int reward = 0;  ///< for the first win; it doubles with each
    float time = 0;  ///< seconds
    Opponents opponents;
    FIELDS(RaceEntry, id, title, color, reward, time, opponents)
};

struct RaceList {
    std::vector<RaceEntry> races;
    FIELDS(RaceList, races)
};

void AddRace(const MissionBoard& board, const RaceTracks& tracks, const RaceEntry& entry, Pose markerPose) {
    auto& race = board.AddMission<Pelto_MissionObjective_Race>("race_win_it");
    race.reward = entry.reward;
    race.time = entry.time;
    race.traffic = false;
    // Every race gets its own copy of the finisher, under its mission's object.
    race.finisher = Instantiate(*Pelto_Settings::Instance()->raceFinisher, &race.Owner());

    // Each route moves both of these to its own grid.
    auto& playerStart = board.AddPosition(entry.id + "_Player", Town::Places::FreeDriveStart());
    auto& enemyStart = board.AddPosition(entry.id + "_Enemy", Town::Places::FreeDriveStart());
    race.transportToThisLocation = playerStart;
    tracks.Equip(race, entry.opponents, playerStart, enemyStart, board.Night());

    board.AddMarker(entry.id, race,
                    {.at = markerPose, .icon = "flag-checkered", .title = entry.title, .color = entry.color});
}

}  // namespace

void AddRaces(const MissionBoard& board) {
    // This may go at the end of the function: the objects it made stay in the scene, since
    // RaceTracks holds its root by reference and declares no destructor.
    const RaceTracks tracks;
    int place = 0;
    // Marker places are handed out in the file's order, so reordering the races there moves their
    // markers, and a further race needs a further place.
    for (const RaceEntry& entry : AssetFiles::Read<RaceList>("missions/races.json").races)
        AddRace(board, tracks, entry, Town::Places::RaceMarker(place++));
}

}  // namespace Tavrin::Content
