/*
 * Runs in two rhythms: each frame turns the throttle into fuelInput, and each physics step turns
 * that fuel into revs and torque. A step moves wantedEngineRPMRaw by fuel, friction and the
 * wheels' pull, smooths it into engineRPM, reads the torque curve there, and sends the result
 * through outputEvent. Load, knock, boost and temperature are worked out on the way, before the
 * torque that they scale. Apart from this, the top speed figure and the differentials' final drive
 * are converted into each other through the last gear.
 */
#include "vehicle/drivetrain/Zelk_Engine.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Clutch.h"
#include "vehicle/drivetrain/Zelk_Differential.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

constexpr float CrankingTime = 1;  ///< seconds
// With a maximum of 7000 rpm the limiter works from 6900, and the wanted revs are clamped at 7100.
constexpr float RevMargin = 100;   ///< rpm: the limiter begins this far below the maximum, the revs end as far above
constexpr float LimiterCutShare = 0.3f;   ///< of each of the limiter's periods
constexpr float LimiterDropRate = 20000;  ///< rpm a second
constexpr float StallRate = 5000;         ///< rpm a second
constexpr float BaseRevRate = 1000;       ///< rpm a second
// From this clutch input on, the engine counts as cut off from the wheels: it revs freely and no
// longer brakes them.
constexpr float ClutchPressed = 0.9f;
constexpr float TorqueCeiling = 1.8f;  ///< times the peak torque
constexpr float HottestCoolant = 150;  ///< °C

/// What lies between the engine and the road in the last gear.
struct TopGear {
    std::vector<Zelk_Differential*> differentials;
    float wheelRadius = 0;
    float ratio = 0;
};

/// Searches the tree rather than the slots, so that it also works on a template. None when nothing is driven.
template <class Drivetrain>
std::optional<TopGear> FindTopGear(const Object& engineObject, Drivetrain& searches) {
    const auto* car = engineObject.GetInParents<Zelk_CarController>(Inactive::Include);
    const std::vector<Zelk_Gearbox*>* gearboxes =
        car ? &searches.gearboxes.InChildren(car->Owner(), Inactive::Include) : nullptr;
    const Zelk_Gearbox* gearbox = gearboxes && !gearboxes->empty() ? gearboxes->front() : nullptr;
    if (!gearbox || gearbox->gearRatios.empty())
        return std::nullopt;

    TopGear top{.ratio = gearbox->gearRatios.back()};
    for (Zelk_Differential* differential : searches.differentials.InChildren(car->Owner(), Inactive::Include)) {
        if (differential->Owner().ActiveSelf() && differential->connectedAxle) {
            top.differentials.push_back(differential);
            top.wheelRadius += Zelk_CarController::GetAverageWheelRadius(*differential->connectedAxle);
        }
    }
    if (top.differentials.empty())
        return std::nullopt;
    top.wheelRadius /= top.differentials.size();
    return top;
}

}  // namespace

bool Zelk_Engine::TakeSlot(Zelk_CarController& car) {
    car.SetEngine(Ref(this));
    return true;
}

void Zelk_Engine::OnCreate() {
    Zelk_Component::OnCreate();
    maximumSpeed_Old = maximumSpeed;
    UpdateMaximumSpeed();
}

void Zelk_Engine::OnStart() {
    // UpdateLoad overwrites engineAccelerationRate on every step; scaling from this kept copy
    // stops the factors from piling up.
    if (enableDynamicAcceleration)
        baseEngineAccelerationRate = engineAccelerationRate;
    CheckAndCreateNMCurve();
}

void Zelk_Engine::Reload() {
    engineStarting = cutFuel = false;
    engineRPM = wantedEngineRPMRaw = engineRunning ? minEngineRPM : 0;
    engineVelocity = revLimiterTimer = 0;
    fuelInput = idleInput = producedTorqueAsNM = engineLoad = knockFactor = 0;
    multiplier = 1;
    sensitiveEngineInertia = engineInertia;
    if (turboCharged) {
        turboChargePsi = 0;
        turboBlowOut = false;
    }
    if (simulateEngineTemperature)
        engineTemperature = ambientTemperature + 20;
}

void Zelk_Engine::StartEngine() {
    // A second call during the cranking is ignored, so only one Crank runs. Until it ends
    // engineRunning stays false and no torque is made.
    if (!engineRunning && !engineStarting)
        StartRoutine(Crank());
}

Routine Zelk_Engine::Crank() {
    engineStarting = true;
    co_await Seconds(CrankingTime);
    engineRunning = true;
    engineStarting = false;
}

void Zelk_Engine::OverrideRPM(float targetRPM) {
    // Wanted and actual revs are set together, so smoothing has no gap to close afterwards. While
    // the override holds, fuelInput keeps its last value, and torque is still made from it at
    // these revs.
    engineRPM = wantedEngineRPMRaw = targetRPM;
    overrideEngineRPM = true;
}

void Zelk_Engine::CheckAndCreateNMCurve() {
    if (autoCreateNMCurve)
        NMCurve = {{minEngineRPM, 0.7f}, {peakRPM, 1}, {maxEngineRPM, 0.85f}};
}

void Zelk_Engine::UpdateMaximumSpeed() {
    const std::optional<TopGear> top = FindTopGear(Owner(), _drivetrain);
    if (!top)
        return;
    if (top->ratio > 0 && top->wheelRadius > 0 && maximumSpeed > 0) {
        // The last gear at maximum revs turns at 7000 / 0.85 = 8235 rpm. A 0.34 m wheel at that
        // rate would do about 1056 km/h, so a top speed of 240 needs a final drive of 4.4.
        for (Zelk_Differential* differential : top->differentials)
            differential->finalDriveRatio = RollingSpeed(top->wheelRadius, maxEngineRPM / top->ratio) / maximumSpeed;
    }
    if (const auto& upgrades = _drivetrain.upgrades.InChildren(Car().Owner(), Inactive::Include); !upgrades.empty())
        upgrades.front()->OfferBaseSpeed(maximumSpeed);
}

void Zelk_Engine::RetrieveMaximumSpeed() {
    const std::optional<TopGear> top = FindTopGear(Owner(), _drivetrain);
    if (!top)
        return;
    float finalDrive = 0;
    for (const Zelk_Differential* differential : top->differentials)
        finalDrive += differential->finalDriveRatio / top->differentials.size();
    // maximumSpeed_Old is written too; otherwise OnFrame would see a new figure and give all these
    // differentials the same final drive, replacing the ones averaged here.
    if (top->ratio > 0 && finalDrive > 0)
        maximumSpeed = maximumSpeed_Old = RollingSpeed(top->wheelRadius, maxEngineRPM / top->ratio / finalDrive);
}

void Zelk_Engine::OnFrame() {
    if (!overrideEngineRPM)
        UpdateFuel();
    if (maximumSpeed != maximumSpeed_Old)
        UpdateMaximumSpeed();
    maximumSpeed_Old = maximumSpeed;
}

void Zelk_Engine::UpdateFuel() {
    const float idleLow = minEngineRPM - minEngineRPM / 10;
    const float idleHigh = minEngineRPM + minEngineRPM / 10;
    // The band around an idle of 750 rpm is 675 to 825. Wanted revs of 750 give half the idle
    // fuel, 675 or less give all of it, and above 825 actual rpm it is off.
    idleInput = engineRPM > idleHigh ? 0 : 1 - InverseLerp(idleLow, idleHigh, wantedEngineRPMRaw);
    fuelInput = Clamp01(Car().throttleInput_P + idleInput);
    LimitRevs();
    if (!engineRunning)
        fuelInput = idleInput = 0;
}

void Zelk_Engine::LimitRevs() {
    if (!engineRevLimiter || engineRPM < maxEngineRPM - RevMargin) {
        cutFuel = false;
        revLimiterTimer = 0;
        return;
    }
    revLimiterTimer += Time::Delta();
    const float period = 1 / revLimiterCutFrequency;
    // At 15 cuts a second a period lasts 67 ms, of which the first 20 ms are without fuel. The
    // timer restarts from zero below the limit, so each approach begins with a cut. The frequency
    // must be above zero.
    cutFuel = std::fmod(revLimiterTimer, period) < LimiterCutShare * period;
    if (!cutFuel)
        return;
    // Tested before fuelInput is cleared: only an engine under power is pushed down, by about 400
    // rpm over a 20 ms cut.
    if (fuelInput >= 0.5f)
        wantedEngineRPMRaw -= LimiterDropRate * Time::Delta();
    fuelInput = 0;
}

void Zelk_Engine::OnPhysicsStep() {
    if (!overrideEngineRPM)
        UpdateRPM();
    // Boost and temperature come before GenerateKW, which reads both.
    UpdateTurbo();
    if (simulateEngineTemperature)
        UpdateTemperature();
    GenerateKW();
    BrakeWheels();
    output.NM = producedTorqueAsNM;
    outputEvent(output);
}

void Zelk_Engine::UpdateRPM() {
    sensitiveEngineInertia = Lerp(engineInertia, 0.75f * engineInertia, 0.7f * RevShare() + 0.3f * Clamp01(engineLoad));
    UpdateLoad();
    UpdateKnock();
    IntegrateRPM();
    CheckTorqueAgainstWheels();
    wantedEngineRPMRaw = Clamp(wantedEngineRPMRaw, 0, maxEngineRPM + RevMargin);
    engineRPM =
        SmoothDamp(engineRPM, wantedEngineRPMRaw, engineVelocity, 0.35f * sensitiveEngineInertia, Time::Delta());
}

void Zelk_Engine::UpdateLoad() {
    const Zelk_Clutch* clutch = Car().Clutch();
    // A clutch pressed less than halfway adds load even without throttle: 0.3 when fully released,
    // nothing from 0.5 on.
    const float clutchLoad = clutch && clutch->clutchInput < 0.5f ? 0.3f * (1 - clutch->clutchInput) : 0;
    engineLoad = Clamp01(Car().throttleInput_P + clutchLoad);
    if (enableDynamicAcceleration)
        engineAccelerationRate = Lerp(1.2f, 0.7f, engineLoad) * baseEngineAccelerationRate;
}

/// An engine knocks when it labours at low revs, and more when it is hot.
void Zelk_Engine::UpdateKnock() {
    knockFactor = 0;
    if (!enableKnockDetection)
        return;
    // With a maximum of 7000, low revs count fully up to 2100 rpm and not at all from 4200. Full
    // load at 3150 gives 0.5 * 0.8 = 0.4.
    const float lowRevs = 1 - InverseLerp(0.3f * maxEngineRPM, 0.6f * maxEngineRPM, engineRPM);
    knockFactor = Clamp01(lowRevs * engineLoad * 0.8f);
    const float overheat = engineTemperature - optimalTemperature - 10;
    if (simulateEngineTemperature && overheat > 0)
        knockFactor = Clamp01(knockFactor + overheat / 40);
}

float Zelk_Engine::CalculateEngineFriction() const {
    const float friction = engineFriction + 0.3f * RevShare();
    if (!simulateEngineTemperature)
        return friction;
    // A cold engine has up to half as much friction again. With an optimum of 85 °C the factor is
    // 1 from 85 to 105, then climbs to 1.3 at 150.
    if (engineTemperature < optimalTemperature)
        return friction * Lerp(1.5f, 1, InverseLerp(ambientTemperature, optimalTemperature, engineTemperature));
    return friction * Lerp(1, 1.3f, InverseLerp(optimalTemperature + 20, HottestCoolant, engineTemperature));
}

void Zelk_Engine::IntegrateRPM() {
    const float step = Time::Delta();
    if (!engineRunning) {
        wantedEngineRPMRaw -= StallRate * step;
        return;
    }
    const float rise = fuelInput * engineAccelerationRate * BaseRevRate;
    const float fall = CalculateEngineFriction() * engineDecelerationRate * BaseRevRate;
    const Zelk_Clutch* clutch = Car().Clutch();
    if (clutch && clutch->clutchInput >= ClutchPressed) {
        // With nothing to turn, it revs up and down many times faster.
        const float closedThrottleDrag = fuelInput <= 0.1f ? 200 * RevShare() : 0;
        wantedEngineRPMRaw += (8.5f * rise - 7.2f * fall - closedThrottleDrag) * step;
    } else {
        wantedEngineRPMRaw += (rise - fall) * step;
        CoupleToWheels();
    }
}

/// Draws the revs toward those that the wheels give, also in neutral; more loosely while the wheels spin.
void Zelk_Engine::CoupleToWheels() {
    Zelk_CarController& car = Car();
    const float clutch = car.Clutch() ? car.Clutch()->clutchInput : 0;
    const float gearRatio = car.Gearbox() ? car.Gearbox()->CurrentRatio() : 1;
    const float finalDrive = car.Differentials().empty() ? 1 : car.GetFinalDriveRatio();
    const float slip = Zelk_CarController::GetAverageWheelSlip(car.PoweredAxles());
    const float drivenRPM = PoweredWheelRPM() * gearRatio * finalDrive;
    // Wheels at rest, or none driven, have no pull; otherwise a standing car would drag the engine
    // below idle.
    if (drivenRPM == 0)
        return;
    const float spin = slip * car.throttleInput_V;
    const float tightness = 2.7f - 1.7f * Clamp01(2 * spin * spin);
    // Without wheelspin a 0.02 s step closes 0.02 * 1.5 * 2.7, about 8 percent of the gap; at full
    // spin 3 percent. Pressing the clutch lowers this toward nothing.
    const float share = Time::Delta() * (1 - clutch) * engineCouplingToWheelsRate * tightness;
    wantedEngineRPMRaw = Lerp(wantedEngineRPMRaw, Abs(drivenRPM), share);
}

/// Trims the last step's torque where the wheels turn against the gear or lag the engine. It must stay ahead of
/// GenerateKW: reverse is a forward ratio with the wheels turning backwards, so on the new torque it would end
/// reversing.
void Zelk_Engine::CheckTorqueAgainstWheels() {
    Zelk_CarController& car = Car();
    if (!car.Gearbox() || car.Differentials().empty())
        return;
    const float gearRatio = car.Gearbox()->CurrentRatio();
    if (Approximately(gearRatio, 0))
        return;
    const float wheelRPM = PoweredWheelRPM();
    if (wheelRPM * Sign(gearRatio) < -50 && producedTorqueAsNM > 0)
        producedTorqueAsNM *= 1 - Min(Abs(wheelRPM) / 500, 1);
    const float expectedRPM = Abs(car.GetFinalDriveRatio() * gearRatio * wheelRPM);
    if (expectedRPM > 100 && engineRPM > 1.2f * expectedRPM)
        producedTorqueAsNM *= 1 - 0.5f * Clamp01((engineRPM - expectedRPM) / 2000);
}

float Zelk_Engine::PoweredWheelRPM() {
    float sum = 0;
    int count = 0;
    for (const Zelk_Axle* axle : Car().PoweredAxles()) {
        for (Zelk_WheelCollider* wheel : axle->Wheels()) {
            // The sign is kept, so that wheels rolling backwards can be told apart. A wheel
            // without a collider counts as standing still.
            sum += wheel->WheelCollider() ? wheel->WheelCollider()->Rpm() : 0;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

void Zelk_Engine::UpdateTurbo() {
    constexpr float PsiPerSecond = 10;
    if (engineRunning && turboCharged) {
        // With the default revs the turbo wakes at 1125 rpm and is at full spool from 5600.
        // Midway, 0.5 to the power of 1.5 is 0.35, so 12 psi at full throttle becomes about 4.2.
        const float spool = std::pow(InverseLerp(1.5f * minEngineRPM, 0.8f * maxEngineRPM, engineRPM), 1.5f);
        const float rate = PsiPerSecond * (1 + Clamp01(fuelInput));
        turboChargePsi = MoveTowards(turboChargePsi, spool * maxTurboChargePsi * fuelInput, rate * Time::Delta());
        // True for one step only, as lastFuelInput catches up at the end. A limiter cut also
        // zeroes fuelInput and so can set it off.
        const bool lifted = lastFuelInput >= throttleLiftThreshold && fuelInput < throttleLiftThreshold;
        turboBlowOut = lifted && turboChargePsi > turboBlowOffMinPsi;
    } else {
        turboChargePsi = MoveTowards(turboChargePsi, 0, PsiPerSecond * Time::Delta());
        turboBlowOut = false;
    }
    lastFuelInput = fuelInput;
}

void Zelk_Engine::UpdateTemperature() {
    const float target = ambientTemperature + (engineRunning ? 65 + 30 * engineLoad : 0);
    const float degreesPerSecond = engineRunning ? 2 : 5;
    engineTemperature = MoveTowards(engineTemperature, target, degreesPerSecond * Time::Delta());
    engineTemperature = Clamp(engineTemperature, ambientTemperature, HottestCoolant);
}

float Zelk_Engine::TemperatureTorqueFactor() const {
    if (!simulateEngineTemperature)
        return 1;
    if (engineTemperature < optimalTemperature)
        return Lerp(0.85f, 1, InverseLerp(ambientTemperature, optimalTemperature, engineTemperature));
    // Torque is whole between the optimum and 15 degrees above it. With an optimum of 85 °C it is
    // down to 0.85 at 125, halfway from 100 to 150.
    return Lerp(1, 0.7f, InverseLerp(optimalTemperature + 15, HottestCoolant, engineTemperature));
}

void Zelk_Engine::GenerateKW() {
    if (!engineRunning) {
        // Returns before multiplier is taken, so a factor set while the engine is off waits for
        // the next running step, unless Reload resets it.
        producedTorqueAsNM = 0;
        return;
    }
    float torque = NMCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput;
    torque *= TemperatureTorqueFactor();
    if (enableVVT && engineRPM >= vvtOptimalRange.x && engineRPM <= vvtOptimalRange.y)
        torque *= vvtTorqueMultiplier;
    torque *= 1 - 0.3f * knockFactor;
    // At 4000 rpm and full throttle the default 200 N m becomes 250 at full boost.
    if (turboCharged && turboChargePsi > 0 && maxTurboChargePsi > 0)
        torque *= LerpUnclamped(1, turboChargerCoEfficient, turboChargePsi / maxTurboChargePsi);
    // Takes the factor and puts 1 back, so it acts on a single step; Multiply calls made before
    // that combine.
    torque *= std::exchange(multiplier, 1);
    producedTorqueAsNM = Clamp(torque, -TorqueCeiling * maximumTorqueAsNM, TorqueCeiling * maximumTorqueAsNM);
}

void Zelk_Engine::BrakeWheels() {
    Zelk_CarController& car = Car();
    const bool engaged = car.Clutch() && car.Clutch()->clutchInput < ClutchPressed;
    const bool inGear = car.Gearbox() && car.Gearbox()->gearInput > 0;
    if (!engaged || !inGear || car.Differentials().empty() || Approximately(car.targetWheelSpeedForCurrentGear, 0))
        return;
    for (const Zelk_Axle* axle : car.PoweredAxles()) {
        for (Zelk_WheelCollider* wheel : axle->Wheels())
            ApplyNegativeFeedbackToWheel(wheel, car.targetWheelSpeedForCurrentGear);
    }
}

void Zelk_Engine::ApplyNegativeFeedbackToWheel(Zelk_WheelCollider* wheel, float targetSpeed) {
    if (!wheel || targetSpeed <= 0)
        return;
    const float overrun = (Abs(wheel->wheelRPM2Speed) - targetSpeed) / targetSpeed;
    // A wheel 30 percent too fast lies 0.29 of the way from 0.1 to 0.8, which SmoothStep makes
    // about 0.2. Up to 10 percent nothing is asked, from 80 percent the full effect.
    const float intensity = SmoothStep(0, 1, InverseLerp(0.1f, 0.8f, overrun));
    if (intensity >= 0.05f)
        wheel->AddNegativeFeedback(intensity);
}
