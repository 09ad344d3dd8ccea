#pragma once

#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"

/// The rest of the game's door into the vehicle family. An operation that takes a pointer does nothing without a
/// vehicle, or without the part that it acts on.
namespace Zelk {

Zelk_CarController& SpawnZelk(const Zelk_CarController& vehicleTemplate, engine::Vec3 position, engine::Quat rotation,
                              bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning);

void RegisterPlayerVehicle(Zelk_CarController& vehicle);
void RegisterPlayerVehicle(Zelk_CarController& vehicle, bool isControllable);
void RegisterPlayerVehicle(Zelk_CarController& vehicle, bool isControllable, bool engineState);
void DeRegisterPlayerVehicle();

void SetControl(Zelk_CarController& vehicle, bool isControllable);
void SetExternalControl(Zelk_CarController* vehicle, bool isExternal);
void SetEngine(Zelk_CarController& vehicle, bool engineState);
void SetAutomaticGear(Zelk_CarController* vehicle, bool state);
void SetAutomaticGear(Zelk_CarController* vehicle, Zelk_Gearbox::TransmissionType transmissionType);

void StartStopRecord(Zelk_CarController* vehicle);
void StartStopReplay(Zelk_CarController* vehicle);
void StartStopReplay(Zelk_CarController* vehicle, const Zelk_RecordedClip& recordedClip);
void StopRecordReplay(Zelk_CarController* vehicle);

void SetMobileController(Zelk_Settings::MobileController mobileController);
void SetBehavior(int behaviorIndex);
void ChangeCamera();

/// Moves the player's vehicle, with its trailer, and leaves it at rest.
void Transport(engine::Vec3 position, engine::Quat rotation);
void Transport(Zelk_CarController* vehicle, engine::Vec3 position, engine::Quat rotation);
/// Moves the vehicle alone.
void Transport(Zelk_CarController* vehicle, engine::Vec3 position, engine::Quat rotation, bool resetVelocity);

/// Asks the vehicle's damage to be put right; it needs a damage part.
void Repair(Zelk_CarController& vehicle);
/// The same for the player's vehicle, when there is one.
void Repair();

void CleanSkidmarks();
/// Those of one ground.
void CleanSkidmarks(int index);

}  // namespace Zelk
