#pragma once

// The classes of the vehicle family, for headers that only hold or pass them.

class Zelk_AeroDynamics;
class Zelk_Audio;
class Zelk_Axle;
class Zelk_Axles;
class Zelk_BodyTilt;
class Zelk_CarController;
class Zelk_Clutch;
class Zelk_Damage;
class Zelk_Differential;
class Zelk_Engine;
class Zelk_Exhausts;
class Zelk_FuelTank;
class Zelk_Gearbox;
class Zelk_Input;
class Zelk_Lights;
class Zelk_Limiter;
class Zelk_Lod;
class Zelk_Nos;
class Zelk_OtherAddons;
class Zelk_Particles;
class Zelk_SceneManager;
class Zelk_Skidmarks;
class Zelk_SkidmarksManager;
class Zelk_Stability;
class Zelk_TrailerAttacher;
class Zelk_TrailerController;
class Zelk_WheelBlur;
class Zelk_WheelCollider;
struct Zelk_ChangableWheels;
struct Zelk_GroundMaterials;
struct Zelk_Settings;

// These live in the control layer. The simulation keeps a place for them and never calls them.
class Zelk_AI;
class Zelk_Customizer;
class Zelk_Exterior_Cameras;
class Zelk_UIManager;
class Zelk_Visual_Dashboard;
struct Zelk_RecordedClip;
