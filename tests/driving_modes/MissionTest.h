#pragma once

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/ui/Pelto_UI_Manager.h"
#include "support/EngineTest.h"
#include "vehicle/core/Zelk_CarController.h"

/// A level floor with the player's car, the HUD and two missions: an errand with no objective, and a race of two
/// racers along +z, with a waypoint every 10 m.
class MissionTest : public EngineTest {
protected:
    static constexpr int Waypoints = 120;
    static constexpr float FinishZ = 1150;

    MissionTest();

    /// Sets a car down at rest, facing +z, and runs a few frames.
    void Put(Zelk_CarController& vehicle, engine::Vec3 position);
    /// Carries a car along +z in strides, from where it is.
    void CarryTo(Zelk_CarController& vehicle, float z);
    /// Enters the marker and waits for the countdown's end.
    void Begin(Pelto_Marker& marker);
    Zelk_CarController& Racer(int index);
    static std::string Toast();

    engine::Ref<Pelto_GameplayManager> controller;
    engine::Ref<Pelto_UI_Manager> hud;
    engine::Ref<Pelto_Player> player;
    engine::Ref<Zelk_CarController> car;
    engine::Ref<APelto_Mission> errand;
    engine::Ref<Pelto_Marker> errandMarker;
    engine::Ref<Pelto_MissionObjective_Race> race;
    engine::Ref<Pelto_Marker> raceMarker;
    std::vector<std::string> published;  ///< "RaceStarted Race", and so on

private:
    void BuildScene();
    void AddRace(engine::Object& missions);
};
