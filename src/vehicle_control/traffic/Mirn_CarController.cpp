/*
 * Drives a traffic car in two loops that meet in its input fields. The physics step measures the
 * speed, derives raw pedals and steering, runs engine, clutch and gearbox, and ends by writing
 * torques and angles to the wheel colliders. The frame step turns the raw inputs into the smoothed
 * ones that the physics step reads, then sees to wheel models, lamps, sound and recovery from a
 * rollover. Some values therefore come from the step before, such as the clutch position that the
 * engine reads. Enabling and disabling both reset the vehicle.
 */
#include "vehicle_control/traffic/Mirn_CarController.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

using namespace engine;

namespace {

/// The critically damped approach of the drive model, with its velocity kept by the caller and no speed limit.
float Smooth(float value, float target, float& velocity, float smoothTime, float dt) {
    return SmoothDamp(value, target, velocity, smoothTime, dt);
}

/// The main camera is looked up by a search of the scene: once a frame serves every vehicle.
const Camera* MainCamera() {
    static int frame = -1;
    static Ref<Camera> camera;
    if (frame != Time::FrameCount()) {
        frame = Time::FrameCount();
        camera = Camera::Main();
    }
    return camera;
}

// Degrees from +z towards +x: (1, 0, 0) gives 90 and (-1, 0, 0) gives -90. Results lie within
// -180..180, so the difference of two yaws has to be wrapped.
float Yaw(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

// Looked up on first use, and again for as long as none is found, so it doesn't depend on OnCreate
// having run. Callers have to cope with null.
Rigidbody* Mirn_CarController::Rigid() {
    if (!rigid)
        rigid = Owner().Get<Rigidbody>();
    return rigid;
}

Mirn_Lane* Mirn_CarController::CurrentLane() const {
    return currentWaypoint ? currentWaypoint->connectedLane.Get() : nullptr;
}

Mirn_Lane* Mirn_CarController::NextLane() const {
    return nextWaypoint ? nextWaypoint->connectedLane.Get() : nullptr;
}

void Mirn_CarController::SetWaypoint(Mirn_Waypoint& waypoint) {
    currentWaypoint = nextWaypoint = waypoint;
}

// The default values give 100 N m at 800 rpm, 200 at 4000 and about 133 at 7000. OnCreate calls
// this only for a curve without keys, so an authored one is kept.
void Mirn_CarController::CreateEngineCurve() {
    engineTorqueCurve = Curve{
        {minEngineRPM, engineTorque / 2}, {maxEngineTorqueAtRPM, engineTorque}, {maxEngineRPM, engineTorque / 1.5f}};
}

void Mirn_CarController::OnCreate() {
    carController = this;
    if (Rigidbody* body = Rigid(); body && COM)
        body->SetCenterOfMass(COM->LocalPosition());
    raycastDistanceOrg = raycastDistance;
    if (autoGenerateEngineRPMCurve && engineTorqueCurve.Keys().empty())
        CreateEngineCurve();

    navigator = Owner().AddChild("Navigator");
    navigatorPoint = Owner().AddChild("NavigatorPoint");
    Object& projector = Owner().AddChild("Projector", {0, 0, bounds.front});
    // The box is 1 by 1 before scaling, so the default bounds make it 2 m wide and 1 m high.
    // Doubling right and up takes the body as symmetrical; left and down don't count here.
    projector.SetLocalScale({2 * bounds.right, 2 * bounds.up, 1});
    // Only the rays of other vehicles are to see the box: it has no business with the ground or anything it overlaps.
    projection = projector.Add<BoxCollider>([](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetSize({1, 1, 0.1f});
        box.SetExcludedLayers(LayerMask::All());
    });

    // The loop flag is also passed as playNow: the engine loops start at once, at volume 0 until
    // Audio sets it, while the horn waits. Without a clip the source stays null, which Audio
    // allows for.
    const auto addSource = [&](const std::shared_ptr<AudioClip>& clip, float volume, bool loop) -> AudioSource* {
        if (!clip)
            return nullptr;
        return &Mirn::NewAudioSource(Owner(), {}, clip->name, minAudioRadius, maxAudioRadius, volume, clip, loop, loop);
    };
    engineSoundOnSource = addSource(engineSoundOn, 0, true);
    engineSoundOffSource = addSource(engineSoundOff, 0, true);
    hornSource = addSource(horn, 0.5f, false);

    if (!wheels.empty() && wheels.front().wheelCollider)
        wheels.front().wheelCollider->ConfigureVehicleSubsteps(5, 9, 6);
}

void Mirn_CarController::OnEnable() {
    // Listeners run first, so they see the vehicle before its offset, its waypoint search and its
    // reset.
    OnTrafficSpawned(*this);
    Owner().SetPosition(Owner().Position() + spawnPositionOffset);
    // A waypoint given beforehand through SetWaypoint is kept. The search comes after the move, so
    // it starts from the final position.
    if (!currentWaypoint)
        FindClosest();
    ResetVehicle();
    if (!paints.empty())
        PaintBody();
    outputEvent_OnEnable(outputOnEnable);
}

void Mirn_CarController::OnDisable() {
    OnTrafficDeSpawned(*this);
    ResetVehicle();
    outputEvent_OnDisable(outputOnDisable);
}

void Mirn_CarController::OnFrame() {
    Inputs();
    // The raw values arrive unclamped from the physics step: an obstacle can push the throttle
    // below 0, and a sharp bend the steering beyond 1. Clamping after Inputs covers both the raw
    // and the smoothed values.
    ClampInputs();
    Navigation();
    WheelAlign();
    VehicleLights();
    // The distance flags are set after WheelAlign and VehicleLights, which thus act on those of
    // the previous frame, but before Audio, which acts on the new ones.
    Optimization();
    Interaction();
    Audio();
    Takeover();
    Others();
    if (lastTimeShifted > 0)
        lastTimeShifted -= Time::Delta();
    lastTimeShifted = Clamp(lastTimeShifted, 0, 10);
}

void Mirn_CarController::OnPhysicsStep() {
    // Measured first, since the pedals, the clutch and the gearbox all read it. Without a body the
    // last speed stays.
    if (Rigidbody* body = Rigid())
        currentSpeed = Length(body->Velocity()) * KmhPerMps;
    Throttle();
    Brake();
    Engine();
    Clutch();
    Gearbox();
    Steering();
    Raycasts();
    SideRaycasts();
    WheelColliders();
}

void Mirn_CarController::OnCollisionEnter(const Collision& collision) {
    outputEvent_OnCollision(outputOnCollision);
    // The output above fires for every contact, but only a hard enough one counts as a crash. Each
    // further crash restarts the countdown that Others runs; a delay of 0 leaves the wreck
    // switched on.
    if (canCrash && Length(collision.relativeVelocity) >= crashImpact) {
        crashed = true;
        m_disableAfterCrash = disableAfterCrash;
    }
}

// Frame steps.

void Mirn_CarController::Inputs() {
    // Leaves the smoothed pedals to whoever set the flag; not even a crash or stopNow changes them
    // here.
    if (ignoreInputs)
        return;
    if (crashed) {
        // Steering isn't touched, so a crashed car brakes with its wheels at their last angle.
        throttleInput = 0;
        brakeInput = 1;
        return;
    }
    if (smoothInputs) {
        const float dt = Time::Delta();
        // At 5 per second a full throttle change takes 0.2 s; brake and steering take 0.1 s per
        // unit.
        throttleInput = MoveTowards(throttleInput, throttleInputRaw, 5 * dt);
        brakeInput = MoveTowards(brakeInput, brakeInputRaw, 10 * dt);
        steerInput = MoveTowards(steerInput, steerInputRaw, 10 * dt);
    } else {
        throttleInput = throttleInputRaw;
        brakeInput = brakeInputRaw;
        steerInput = steerInputRaw;
    }
    // Applied after the smoothing so that the stop is immediate. Once the flag clears, the pedals
    // move on from these values at the usual rates.
    if (stopNow) {
        throttleInput = 0;
        brakeInput = 1;
    }
}

void Mirn_CarController::ClampInputs() {
    throttleInput = Clamp01(throttleInput);
    throttleInputRaw = Clamp01(throttleInputRaw);
    brakeInput = Clamp01(brakeInput);
    brakeInputRaw = Clamp01(brakeInputRaw);
    steerInput = Clamp(steerInput, -1, 1);
    steerInputRaw = Clamp(steerInputRaw, -1, 1);
}

void Mirn_CarController::WheelAlign() {
    if (!wheelAligning)
        return;
    for (Wheel& wheel : wheels) {
        if (!wheel.wheelModel || !wheel.wheelCollider)
            continue;
        const Pose pose = wheel.wheelCollider->WorldPose();
        wheel.wheelModel->SetPose(pose.position, pose.rotation);
    }
}

void Mirn_CarController::VehicleLights() {
    if (!lighting) {
        for (Lights& lamp : lights)
            if (lamp.light)
                lamp.light->intensity = 0;
        return;
    }
    // Indicators are lit for the first half of each second. One timer serves all lamps of the car,
    // so they blink together.
    const bool blinkOn = indicatorTimer < 0.5f;
    for (Lights& lamp : lights) {
        if (!lamp.flare && lamp.light)
            lamp.flare = lamp.light->Owner().Get<engine::LensFlare>();
        if (!lamp.light)
            continue;
        const float blinking = blinkOn ? lamp.intensity : 0.f;
        float target = 0;
        switch (lamp.lightType) {
        case LightType::Brake:
            // Brake lamps double as dim tail lamps at night. The pedal has to pass 0.25, so slight
            // braking doesn't light them.
            target = brakeInput > 0.25f ? lamp.intensity : isNight ? 0.2f : 0.f;
            break;
        case LightType::Indicator_L:
            // A crash blinks both sides at once.
            target = crashed || willTurnLeft ? blinking : 0.f;
            break;
        case LightType::Indicator_R:
            target = crashed || willTurnRight ? blinking : 0.f;
            break;
        case LightType::Headlight:
            target = isNight ? lamp.intensity : 0.f;
            break;
        }
        Lighting(lamp, target);
        if (lamp.flare)
            LensFlare(lamp);
    }
    indicatorTimer += Time::Delta();
    if (indicatorTimer > 1)
        indicatorTimer = 0;
}

void Mirn_CarController::Lighting(Lights& lamp, float target) {
    Light& light = *lamp.light;
    // Each frame closes a share of the remaining gap: 0.02 s at a smoothness of 20 closes 40 %, so
    // a lamp going from 0 to 1 shows 0.4, then 0.64. The clamp keeps a long frame from
    // overshooting the target.
    light.intensity += (target - light.intensity) * Clamp01(Time::Delta() * lamp.smoothness);
    if (light.intensity < 0.05f)
        light.intensity = 0;
    if (!lamp.meshRenderer || lamp.shaderKeyword.empty() || lamp.meshRenderer->MaterialCount() == 0)
        return;
    // The lens keeps its colour while the lamp holds still, which spares a write for every lamp each frame.
    if (light.intensity == lamp.shownIntensity)
        return;
    // It starts at -1, which no light reaches here, so the first call writes the lens even for a
    // dark lamp.
    lamp.shownIntensity = light.intensity;
    if (const std::shared_ptr<Material> material = lamp.meshRenderer->OwnMaterial(lamp.materialIndex)) {
        material->SetKeyword("_EMISSION", true);
        material->SetColor(lamp.shaderKeyword, light.color * light.intensity);
    }
}

void Mirn_CarController::LensFlare(Lights& lamp) {
    const Camera* camera = MainCamera();
    if (!camera)
        return;
    const Object& light = lamp.light->Owner();
    const Vec3 toCamera = camera->Owner().Position() - light.Position();
    const float angle = Angle(light.Forward(), toCamera);
    const float distance = Max(Length(toCamera), 0.01f);
    const float brightness = Approximately(angle, 0)
                                 ? lamp.flareIntensity
                                 : 10 / distance * lamp.flareIntensity * ((500 - 3 * angle) / 500) * 0.5f;
    lamp.flare->attenuationByLightShape = false;
    // The angle factor turns negative beyond about 167 degrees, hence the floor at 0. Multiplying
    // by the light's current intensity makes the flare fade and blink with its lamp.
    lamp.flare->intensity = Max(brightness, 0) * lamp.light->intensity;
}

void Mirn_CarController::Optimization() {
    if (!optimization)
        return;
    const Camera* camera = MainCamera();
    if (!camera)
        return;
    const bool near = Distance(Owner().Position(), camera->Owner().Position()) <= distanceForLOD;
    // While optimization is on, this overwrites all three flags every frame, so setting one by
    // hand has no lasting effect. Without a camera they keep their values.
    wheelAligning = lighting = sounding = near;
}

void Mirn_CarController::Audio() {
    if (!sounding) {
        for (AudioSource* source : {engineSoundOnSource.Get(), engineSoundOffSource.Get(), hornSource.Get()})
            if (source && source->IsPlaying())
                source->Stop();
        return;
    }
    const float throttle = Clamp01(throttleInput);
    // Halfway up the rev range, 3500 of 7000 rpm, the default pitch is 0.9.
    const float pitch = minAudioPitch + (maxAudioPitch - minAudioPitch) * Clamp01(currentEngineRPM / maxEngineRPM);
    const auto drive = [&](AudioSource* source, float volume) {
        if (!source)
            return;
        source->volume = engineRunning ? volume : 0.f;
        source->pitch = engineRunning ? pitch : 0.f;
        // Restarts the loops that were stopped while the car was out of range.
        if (source->IsActiveAndEnabled() && !source->IsPlaying())
            source->Play();
    };
    // The two loops cross-fade with the pedal: by default the first goes from 0.1 to 0.5 as the
    // throttle opens, while the second goes from 0.5 to 0.1.
    drive(engineSoundOnSource, minAudioVolume + (maxAudioVolume - minAudioVolume) * throttle);
    drive(engineSoundOffSource, maxAudioVolume + (minAudioVolume - maxAudioVolume) * throttle);
    Horn();
}

void Mirn_CarController::Others() {
    if (m_disableAfterCrash > 0) {
        m_disableAfterCrash -= Time::Delta();
        if (m_disableAfterCrash < 0) {
            m_disableAfterCrash = 0;
            Owner().SetActive(false);
            return;
        }
    }
    if (!checkUpsideDown)
        return;
    // An upright car gives -1 and one on its side 0, so leaning by more than about 84 degrees
    // counts.
    if (Dot(Owner().Up(), Axis::Down) > -0.1f)
        m_checkUpsideDown += Time::Delta();
    if (m_checkUpsideDown < 3)
        return;
    m_checkUpsideDown = 0;
    // The car is set level with its heading kept. With the nose straight up or down the flattened
    // heading has almost no length and can't be normalized, so a fixed direction stands in.
    const Vec3 heading = Flat(Owner().Forward());
    Owner().SetRotation(LookRotation(Length(heading) > 0.01f ? Normalized(heading) : Axis::Forward));
}

void Mirn_CarController::PaintBody() {
    Random& random = Random::Global();
    // The order in which C++ evaluates the arguments of a call is unspecified; separate statements
    // fix which draw becomes the hue, the saturation and the value.
    const float hue = random.Value();
    const float saturation = random.Value();
    const float value = random.Value();
    const Color color = Color::FromHsv(hue, saturation, value);
    for (Paint& paint : paints) {
        if (!paint.meshRenderer || paint.meshRenderer->MaterialCount() == 0)
            continue;
        if (const std::shared_ptr<Material> material = paint.meshRenderer->OwnMaterial(paint.materialIndex))
            material->SetColor(paint.colorString, color);
    }
}

// Physics steps.

void Mirn_CarController::Throttle() {
    if (!currentWaypoint) {
        throttleInputRaw = 0;
        return;
    }
    const float ratio = desiredSpeed == 0 ? 0.f : Clamp01(currentSpeed / desiredSpeed);
    // At 25 of 50 km/h with half steering lock this gives 0.5 - 0.1 = 0.4.
    float t = (1 - ratio) - Abs(steerInput) / 5;
    // The floor keeps a slow car creeping through tight bends. It has to come before the checks
    // below, which may still take the throttle away.
    if (t < 0.1f && currentSpeed < 15)
        t = 0.1f;
    if (currentSpeed > desiredSpeed)
        t = 0;
    // Brake runs after this method, so the pedal read here dates from an earlier step.
    if (brakeInputRaw > 0.05f || gearShiftingNow)
        t = 0;
    // A hit distance of 0 means a free road. An obstacle 1 m ahead on a 3 m ray takes off 0.67.
    if (raycastHitDistance != 0)
        t -= 1 - (raycastDistance == 0 ? 0.f : Clamp01(raycastHitDistance / raycastDistance));
    throttleInputRaw = t;
}

void Mirn_CarController::Brake() {
    if (!currentWaypoint) {
        brakeInputRaw = 1;
        return;
    }
    float b = (currentSpeed > desiredSpeed ? 1.f : 0.f) + Abs(steerInput) / 5;
    // Below 15 km/h neither speed nor steering brakes the car; only the obstacle rule below does.
    if (b != 0 && currentSpeed < 15)
        b = 0;
    // The obstacle replaces the value rather than adding to it: 1 m on a 3 m ray gives 0.67, and
    // the pedal grows as the gap closes.
    if (raycastHitDistance != 0)
        b = 1 - (raycastDistance == 0 ? 0.f : Clamp01(raycastHitDistance / raycastDistance));
    brakeInputRaw = b;
}

void Mirn_CarController::Engine() {
    const float dt = Time::Delta();
    // With the default 800 rpm the threshold is 960; at 480 rpm the idle input is 0.5, which keeps
    // fuel flowing with the throttle released.
    const float idleThreshold = minEngineRPM + minEngineRPM / 5;
    idleInput = currentEngineRPM <= idleThreshold ? Clamp01(1 - Clamp01(currentEngineRPM / idleThreshold)) : 0.f;
    // Cutting the fuel at the top of the range acts as the rev limiter.
    fuelInput = currentEngineRPM >= maxEngineRPM ? 0.f : Clamp01(throttleInput + idleInput);
    if (!engineRunning)
        fuelInput = idleInput = 0;

    float rpmSum = 0;
    float radiusSum = 0;
    int count = 0;
    for (const Wheel& wheel : wheels) {
        const WheelCollider* collider = wheel.wheelCollider;
        if (!collider || !collider->Enabled() || !wheel.isTraction)
            continue;
        rpmSum += Abs(collider->Rpm());
        radiusSum += collider->radius;
        ++count;
    }
    // At least 1, so that a car without usable driven wheels doesn't divide by zero.
    const float n = float(std::clamp(count, 1, 40));
    const float w = rpmSum > 0.1f ? rpmSum / n : rpmSum;
    const float r = radiusSum >= 0.1f ? radiusSum / n : radiusSum;

    const float gear = gearRatios.empty() ? 1.f : gearRatios[std::clamp(currentGear, 0, int(gearRatios.size()) - 1)];
    tractionWheelRPM2EngineRPM = w * differentialRatio * gear * (1 - clutchInput);
    // An open clutch lets fuel rev the engine freely; a closed one pulls it towards the speed the
    // driven wheels dictate. Values in between mix the two. The next line takes off 15 % of the
    // maximum per second as drag.
    wantedEngineRPMRaw += dt * clutchInput * fuelInput * maxEngineRPM;
    wantedEngineRPMRaw += dt * (1 - clutchInput) * (tractionWheelRPM2EngineRPM - wantedEngineRPMRaw) * 5;
    wantedEngineRPMRaw -= maxEngineRPM * 0.15f * dt;
    wantedEngineRPMRaw = Clamp(wantedEngineRPMRaw, 0, maxEngineRPM);
    currentEngineRPM = Smooth(currentEngineRPM, wantedEngineRPMRaw, engineVelocity, 0.15f, dt);

    // From wheel rpm to km/h: 300 rpm at a radius of 0.35 m is about 39.6.
    wheelRPM2Speed = w * r * 2 * Pi * 60 / 1000;
    // The speed the wheels would have if locked to the engine: 3500 rpm in the first default gear,
    // with that same radius, is about 29.5 km/h. WheelColliders compares it with the actual wheel
    // speed.
    targetWheelSpeedForCurrentGear = (2 * Pi * r * 60 / 1000) * (currentEngineRPM / gear / differentialRatio);
}

void Mirn_CarController::Clutch() {
    const float dt = Time::Delta();
    const float speed = Abs(currentSpeed);
    // Opening the clutch at low revs frees the engine from wheels that would drag it down.
    if (currentEngineRPM <= engageClutchRPM) {
        clutchInputRaw = 1;
    } else if (speed >= 20) {
        clutchInputRaw = 0;
    } else {
        // Without throttle the target is 1, fully open. At full throttle it falls from 0.5 at a
        // standstill through 0.25 at 10 km/h towards 0 at 20, so the car pulls away on a slipping
        // clutch.
        const float target =
            1 + ((0.5f - 0.5f * Min(speed / 20, 1)) - 1) * Min(Abs(throttleInput * float(direction)), 1);
        clutchInputRaw += Clamp01(dt * 20) * (target - clutchInputRaw);
    }
    // Comes last, so that a gear change opens the clutch whatever the speed.
    if (gearShiftingNow)
        clutchInputRaw = 1;
    clutchInput = Smooth(clutchInput, clutchInputRaw, clutchVelocity, 0.15f, dt);
}

void Mirn_CarController::Gearbox() {
    const int count = int(gearRatios.size());
    if (count == 0)
        return;
    const std::vector<float> targets = FindTargetSpeed();
    // Wheel speed and car speed must both reach the target, so spinning wheels alone don't cause a
    // shift up.
    const bool up = currentGear < count && currentEngineRPM >= gearShiftUpRPM &&
                    wheelRPM2Speed >= targets[currentGear] && currentSpeed >= targets[currentGear];
    const int eligible = FindEligibleGear();
    const bool down = currentGear >= 1 && currentEngineRPM <= gearShiftDownRPM && eligible != currentGear;
    if (!dontGearShiftTimer)
        lastTimeShifted = 0;
    // ShiftRoutine sets the timer to 1 and OnFrame counts it down, which leaves about a second
    // between shifts and stops hunting between gears. With dontGearShiftTimer off, only a running
    // shift blocks the next.
    if (gearShiftingNow || lastTimeShifted > 0.02f)
        return;
    if (down)
        ShiftToGear(eligible);
    else if (up)
        ShiftUp();
}

void Mirn_CarController::ShiftToGear(int gear) {
    StartRoutine(ShiftRoutine(gear));
}

void Mirn_CarController::ShiftUp() {
    if (currentGear < int(gearRatios.size()) - 1)
        ShiftToGear(currentGear + 1);
}

Routine Mirn_CarController::ShiftRoutine(int gear) {
    lastTimeShifted = 1;
    // While this is set, Throttle gives no gas and Clutch opens. The old gear stays in force until
    // the wait is over.
    gearShiftingNow = true;
    co_await Seconds(gearShiftingTime);
    gearShiftingNow = false;
    // The inner maximum keeps the upper bound at 0 for an empty list, since std::clamp is
    // undefined when the bounds cross.
    currentGear = std::clamp(gear, 0, std::max(int(gearRatios.size()) - 1, 0));
}

void Mirn_CarController::Steering() {
    // A navigator turned by less than about 0.16 degrees counts as straight ahead. The absolute
    // value is needed because a quaternion and its negative are the same rotation.
    if (!navigator || Abs(glm::dot(navigator->LocalRotation(), Quat())) > 0.999999f) {
        steerInputRaw = 0;
        return;
    }
    float d = Yaw(navigator->Forward()) - Yaw(Owner().Forward());
    // Wraps the difference to the shorter way round: yaws of -170 and 170 differ by -340, which
    // becomes 20 and not nearly a full turn.
    d = Repeat(d, 360);
    if (d > 180)
        d -= 360;
    // 35 degrees off course asks for full lock; 20 degrees gives 0.57. Larger errors are cut to 1
    // by ClampInputs.
    steerInputRaw = Approximately(d, 0) ? 0.f : d / 35;
}

void Mirn_CarController::WheelColliders() {
    const float gear = gearRatios.empty() ? 1.f : gearRatios[std::clamp(currentGear, 0, int(gearRatios.size()) - 1)];
    // Torque stops once the wheels turn at twice the speed that engine and gear call for, which
    // limits wheelspin.
    const bool pulling = wheelRPM2Speed * 0.5f < targetWheelSpeedForCurrentGear;
    // Each driven wheel gets the whole amount. At the default peak in first gear, with the clutch
    // closed and full throttle, that is 200 * 4.35 * 3.6 = 3132 N m. The pedal counts twice, once
    // directly and once through fuelInput, so half throttle gives about a quarter.
    const float torque = pulling ? engineTorqueCurve.Evaluate(currentEngineRPM) * gear * differentialRatio *
                                       throttleInput * float(direction) * (1 - clutchInput) * fuelInput
                                 : 0.f;
    for (Wheel& wheel : wheels) {
        WheelCollider* collider = wheel.wheelCollider;
        if (!collider)
            continue;
        // Zeros are written too, so that a wheel doesn't keep the torque or angle of an earlier
        // step.
        collider->motorTorque = wheel.isTraction ? torque : 0.f;
        collider->steerAngle = wheel.isSteering ? steerInput * steerAngle : 0.f;
        collider->brakeTorque = wheel.isBraking ? brakeInput * brakeTorque : 0.f;
    }
}
