/*
 * Passes the game's requests on to the vehicle, its parts and the shared managers, and keeps no
 * state of its own. Registration, transport, camera, behaviour and mobile controller go to the
 * scene manager, and skidmarks to their own manager. Control, engine, gearbox and repair calls act
 * on the given vehicle directly. Recording and replay reach the recorder through the vehicle's
 * add-ons.
 */
#include "vehicle/core/Zelk.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/effects/Zelk_SkidmarksManager.h"

using namespace engine;

namespace Zelk {
namespace {

// Gives null when the vehicle, its add-ons or the recorder is absent, which turns the record and
// replay calls below into no-ops.
IZelk_Recorder* RecorderOf(Zelk_CarController* vehicle) {
    Zelk_OtherAddons* addons = vehicle ? vehicle->OtherAddonsManager() : nullptr;
    return addons ? addons->Recorder() : nullptr;
}

}  // namespace

Zelk_CarController& SpawnZelk(const Zelk_CarController& vehicleTemplate, Vec3 position, Quat rotation,
                              bool registerAsPlayerVehicle, bool isControllable, bool isEngineRunning) {
    // The manager must be listening by the time the vehicle announces itself.
    Zelk_SceneManager& manager = Zelk_SceneManager::Instance();
    Zelk_CarController& vehicle = Instantiate(vehicleTemplate, position, rotation);
    // Switches the copy on, whatever state the template was in. Enabling runs the vehicle's
    // ResetVehicle, which clears its readings.
    vehicle.Owner().SetActive(true);
    vehicle.canControl = isControllable;
    if (registerAsPlayerVehicle)
        manager.RegisterPlayer(vehicle);
    // Comes after activation and registration, so within this call the caller's choice of engine
    // state is written last.
    vehicle.SetEngine(isEngineRunning);
    return vehicle;
}

// Passes on neither control nor engine state, unlike the two overloads below, and so leaves both
// to the manager.
void RegisterPlayerVehicle(Zelk_CarController& vehicle) {
    Zelk_SceneManager::Instance().RegisterPlayer(vehicle);
}

void RegisterPlayerVehicle(Zelk_CarController& vehicle, bool isControllable) {
    Zelk_SceneManager::Instance().RegisterPlayer(vehicle, isControllable);
}

void RegisterPlayerVehicle(Zelk_CarController& vehicle, bool isControllable, bool engineState) {
    Zelk_SceneManager::Instance().RegisterPlayer(vehicle, isControllable, engineState);
}

void DeRegisterPlayerVehicle() {
    Zelk_SceneManager::Instance().DeRegisterPlayer();
}

void SetControl(Zelk_CarController& vehicle, bool isControllable) {
    vehicle.canControl = isControllable;
}

void SetExternalControl(Zelk_CarController* vehicle, bool isExternal) {
    if (vehicle)
        vehicle->externalControl = isExternal;
}

void SetEngine(Zelk_CarController& vehicle, bool engineState) {
    vehicle.SetEngine(engineState);
}

void SetAutomaticGear(Zelk_CarController* vehicle, bool state) {
    using enum Zelk_Gearbox::TransmissionType;
    // The argument is a TransmissionType, not a bool, so this picks the overload below and doesn't
    // call itself. A transmission type other than these two has to be set through that overload.
    SetAutomaticGear(vehicle, state ? Automatic : Manual);
}

void SetAutomaticGear(Zelk_CarController* vehicle, Zelk_Gearbox::TransmissionType transmissionType) {
    if (vehicle && vehicle->Gearbox())
        vehicle->Gearbox()->transmissionType = transmissionType;
}

void StartStopRecord(Zelk_CarController* vehicle) {
    if (IZelk_Recorder* recorder = RecorderOf(vehicle))
        recorder->Record();
}

void StartStopReplay(Zelk_CarController* vehicle) {
    if (IZelk_Recorder* recorder = RecorderOf(vehicle))
        recorder->Play();
}

void StartStopReplay(Zelk_CarController* vehicle, const Zelk_RecordedClip& recordedClip) {
    if (IZelk_Recorder* recorder = RecorderOf(vehicle))
        recorder->Play(recordedClip);
}

void StopRecordReplay(Zelk_CarController* vehicle) {
    if (IZelk_Recorder* recorder = RecorderOf(vehicle))
        recorder->Stop();
}

void SetMobileController(Zelk_Settings::MobileController mobileController) {
    Zelk_SceneManager::Instance().SetMobileController(mobileController);
    Log::Info("Mobile Controller has been changed to " + ToText(mobileController));
}

void SetBehavior(int behaviorIndex) {
    // The index is handed over unchecked, and the message is logged whatever the manager makes of
    // it.
    Zelk_SceneManager::Instance().SetBehavior(behaviorIndex);
    Log::Info("Behavior has been changed to " + ToText(behaviorIndex));
}

void ChangeCamera() {
    Zelk_SceneManager::Instance().ChangeCamera();
}

void Transport(Vec3 position, Quat rotation) {
    Zelk_SceneManager::Instance().Transport(position, rotation);
}

void Transport(Zelk_CarController* vehicle, Vec3 position, Quat rotation) {
    Zelk_SceneManager::Instance().Transport(vehicle, position, rotation);
}

void Transport(Zelk_CarController* vehicle, Vec3 position, Quat rotation, bool resetVelocity) {
    Zelk_SceneManager::Instance().Transport(vehicle, position, rotation, resetVelocity);
}

void Repair(Zelk_CarController& vehicle) {
    // Only raises a request flag; nothing has been repaired yet when this returns. Without a
    // damage part the call does nothing.
    if (Zelk_Damage* damage = vehicle.Damage())
        damage->repairNow = true;
}

void Repair() {
    // Reads the active vehicle anew on each call, so a change of player vehicle needs no notice
    // here.
    if (Zelk_CarController* vehicle = Zelk_SceneManager::Instance().activePlayerVehicle)
        Repair(*vehicle);
}

void CleanSkidmarks() {
    Zelk_SkidmarksManager::Instance().CleanSkidmarks();
}

void CleanSkidmarks(int index) {
    Zelk_SkidmarksManager::Instance().CleanSkidmarks(index);
}

}  // namespace Zelk
