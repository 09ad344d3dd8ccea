#pragma once

// The classes of the driving modes, for headers that only hold or pass them.

class APelto_Mission;
class APelto_Vehicle;
class Pelto_AI_Cop;
class Pelto_CopsManager;
class Pelto_ArrowIndicator;
class Pelto_Camera_Orbit;
class Pelto_EngineSmoke;
class Pelto_GameplayManager;
class Pelto_MainMenuManager;
class Pelto_HealthBar;
class Pelto_Marker;
class Pelto_MarkerManager;
class Pelto_MinimapManager;
class Pelto_Minimap_Camera;
class Pelto_MinimapItem;
class Pelto_MissionObjective_CheckpointItem;
class Pelto_MissionObjective_Race;
class Pelto_MissionObjective_Race_Finisher;
class Pelto_MissionObjective_TrailblazerItem;
class Pelto_MissionObjectiveManager;
class Pelto_MissionObjectivePosition;
class Pelto_MissionObjectivePositionsManager;
class Pelto_Player;
class Pelto_RacePositioner;
class Pelto_SceneManager;
class Pelto_SoundtrackManager;
class Pelto_SpawnPoint;
class Pelto_UI_MainMenuManager;
class Pelto_UI_Manager;
struct RaceChevronPathIndicatorConfig;

// What they use of the vehicle family.
class Zelk_AI;
class Zelk_AIWaypointsContainer;
class Zelk_Camera;
class Zelk_CarController;
class Zelk_PoliceLights;
class Zelk_SceneManager;
