/*
 * Supplies what the traffic vehicle code builds on: access to the scene manager, a full reset of
 * the driving state, and the choice of gear by speed. The reset serves both switching on and
 * switching off, so it works on the vehicle behind carController and does nothing when that is
 * empty. FindEligibleGear walks the speeds that FindTargetSpeed computes; both need carController
 * to be set.
 */
#include "vehicle_control/traffic/Mirn_Core.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

using namespace engine;

Mirn_SceneManager& Mirn_Core::MirnSceneManager() {
    if (!sceneManager)
        sceneManager = Mirn_SceneManager::Instance();
    return *sceneManager;
}

void Mirn_Core::ResetVehicle() {
    Mirn_CarController* car = carController;
    if (!car)
        return;
    car->tractionWheelRPM2EngineRPM = car->wheelRPM2Speed = car->targetWheelSpeedForCurrentGear = 0;
    car->currentGear = 0;
    car->lastTimeShifted = car->desiredSpeed = 0;
    car->throttleInput = car->brakeInput = car->steerInput = car->clutchInput = car->fuelInput = car->idleInput = 0;
    car->throttleInputRaw = car->brakeInputRaw = car->steerInputRaw = car->clutchInputRaw = 0;
    car->stoppedTime = car->overtakingTimer = car->waitForHorn = car->raycastHitDistance = 0;
    car->currentSpeed = car->waitingAtWaypoint = car->indicatorTimer = 0;
    car->m_disableAfterCrash = car->m_checkUpsideDown = 0;
    car->gearShiftingNow = car->interconnecting = car->willTurnLeft = car->willTurnRight = false;
    car->crashed = car->stoppedForReason = car->passingObstacle = car->stopNow = false;
    // A vehicle switched off while backing out would otherwise come back with its inputs held.
    car->ignoreInputs = false;
    car->raycastedVehicle = nullptr;
    car->direction = 1;
    if (Rigidbody* body = car->Rigid()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Torque, brake and steering stay set on a wheel collider until written again, so clearing the
    // inputs alone would leave the old forces acting.
    for (Mirn_CarController::Wheel& wheel : car->wheels) {
        if (WheelCollider* collider = wheel.wheelCollider) {
            collider->motorTorque = collider->steerAngle = collider->brakeTorque = 0;
        }
    }
    // A running engine restarts at idle speed, a stopped one at zero.
    car->wantedEngineRPMRaw = car->currentEngineRPM = car->engineRunning ? car->minEngineRPM : 0;
    for (AudioSource* source : {car->engineSoundOnSource.Get(), car->engineSoundOffSource.Get()}) {
        if (source)
            source->volume = source->pitch = 0;
    }
}

// Splits maximumSpeed evenly among the gears and lowers each limit by gearShiftThreshold. With
// 180, six gears and 0.8 the limits are 24, 48, 72 and so on up to 144. Without gears the list is
// empty.
std::vector<float> Mirn_Core::FindTargetSpeed() const {
    const Mirn_CarController& car = *carController;
    const float count = float(car.gearRatios.size());
    std::vector<float> targets;
    for (std::size_t i = 0; i < car.gearRatios.size(); ++i)
        targets.push_back(car.maximumSpeed / count * float(i + 1) * car.gearShiftThreshold);
    return targets;
}

// With those limits a speed of 50 gives index 2, and so does exactly 48, since a limit belongs to
// the next gear. An empty list gives 0.
int Mirn_Core::FindEligibleGear() const {
    const std::vector<float> targets = FindTargetSpeed();
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (carController->currentSpeed < targets[i])
            return int(i);
    return std::max(int(targets.size()) - 1, 0);
}

// For level unit vectors this is the sine of the angle: 30 degrees to the right gives 0.5, 90
// gives 1.
float Mirn_Core::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    return Dot(Cross(fwd, targetDir), up);
}
