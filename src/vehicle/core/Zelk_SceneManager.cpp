/*
 * Keeps track of the vehicles, camera and UI of a scene by listening to spawn and destroy events,
 * and applies the global settings when it is created. Each frame it compares the player's vehicle
 * with the last one and announces a change. Two routines started with the scene prepare the
 * terrain data and find out whether worker threads run. The remaining methods hand the car over to
 * the player or take it away, switch settings and move vehicles.
 */
#include "vehicle/core/Zelk_SceneManager.h"

#include "engine/core/Application.h"
#include "engine/core/Workers.h"
#include "engine/geometry/TerrainData.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loop.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_InputSource.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/trailer/Zelk_TrailerController.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float PostProcessingDelay = 0.5f;  ///< seconds
constexpr float WorkerPatience = 1;          ///< seconds

// Both velocities are cleared, or the body would carry its old motion on from the new place.
void PlaceAtRest(Rigidbody& body, Vec3 position, Quat rotation) {
    body.SetPose(position, rotation);
    body.SetVelocity({});
    body.SetAngularVelocity({});
}

}  // namespace

void Zelk_SceneManager::OnCreate() {
    // What the workers were found to do holds for one run of the engine.
    static const bool forgottenOnStop = [] {
        // The flag is static and outlives the scene's manager, hence the reset at shutdown. The
        // static local adds the hook only once, however many scenes are loaded.
        Loop::Hook(Loop::Stage::Shutdown, [] { multithreadingSupported = false; });
        return true;
    }();
    (void)forgottenOnStop;
    // Vehicles enter the list only through these events, so one announced before this point would
    // be missed.
    Subscribe();
    if (const Zelk_Settings* settings = ZelkSettings())
        ApplySettings(*settings);
}

void Zelk_SceneManager::Subscribe() {
    Zelk_Events::OnZelkCameraSpawned.Add(this, [this](IZelk_Camera& camera) { activePlayerCamera = camera; });
    Zelk_Events::OnZelkSpawned.Add(this, [this](Zelk_CarController& vehicle) {
        AddVehicle(vehicle);
        if (registerLastVehicleAsPlayer)
            RegisterPlayer(vehicle);
    });
    // Computer-driven vehicles are listed but never registered as the player's.
    Zelk_Events::OnZelkAISpawned.Add(this, &Zelk_SceneManager::AddVehicle);
    Zelk_Events::OnZelkUISpawned.Add(this, [this](Ref<Zelk_UIManager> ui) { activePlayerCanvas = ui; });
    Zelk_Events::OnZelkDestroyed.Add(this, &Zelk_SceneManager::RemoveVehicle);
    Zelk_Events::OnZelkAIDestroyed.Add(this, &Zelk_SceneManager::RemoveVehicle);
}

// With an override off, the engine's own value is left untouched.
void Zelk_SceneManager::ApplySettings(const Zelk_Settings& settings) {
    if (settings.useTelemetry && settings.ZelkTelemetry)
        settings.ZelkTelemetry->Instantiate(Vec3(), Quat());
    if (settings.overrideFixedTimeStep)
        Time::SetPhysicsStep(settings.fixedTimeStep);
    if (settings.overrideFPS)
        Application::targetFrameRate = settings.maxFPS;
    if (settings.autoSaveLoadInputRebind)
        Zelk_InputSource::LoadRebinds();
}

void Zelk_SceneManager::OnStart() {
    StartRoutine(PrepareTerrains());
    StartRoutine(ProbeWorkers());
    // The main camera is first picked up in OnFrame, so the delay leaves frames for that. If none
    // is known by then, nothing is switched on.
    CallAfter(PostProcessingDelay, [this] {
        if (activeMainCamera)
            activeMainCamera->postProcessing = true;
    });
}

void Zelk_SceneManager::OnFrame() {
    // Polling catches direct writes to activePlayerVehicle as well as RegisterPlayer. Clearing it
    // raises no event, and the last vehicle is kept, so returning to that same one raises none
    // either.
    if (activePlayerVehicle && activePlayerVehicle.Get() != lastActivePlayerVehicle.Get()) {
        // Recorded before the events go out: a listener that writes a different vehicle is noticed
        // in the next frame, and the second event still names this one.
        lastActivePlayerVehicle = activePlayerVehicle;
        Zelk_Events::Event_OnVehicleChanged();
        Zelk_Events::Event_OnVehicleChangedToVehicle(*lastActivePlayerVehicle);
    }
    // While there is no main camera, the last one known is kept.
    if (Camera* main = Camera::Main())
        activeMainCamera = main;
}

void Zelk_SceneManager::OnDisable() {
    if (ZelkSettings() && ZelkSettings()->autoSaveLoadInputRebind)
        Zelk_InputSource::SaveRebinds();
}

void Zelk_SceneManager::AddVehicle(Zelk_CarController& vehicle) {
    // A vehicle announced twice is still listed once.
    if (std::ranges::find(allVehicles, &vehicle, &Ref<Zelk_CarController>::Get) == allVehicles.end())
        allVehicles.emplace_back(vehicle);
}

void Zelk_SceneManager::RemoveVehicle(Zelk_CarController& vehicle) {
    // Entries whose vehicle has already been destroyed are swept out as well.
    std::erase_if(allVehicles, [&](const Zelk_CarController* listed) { return !listed || listed == &vehicle; });
}

void Zelk_SceneManager::RegisterPlayer(Zelk_CarController& playerVehicle) {
    activePlayerVehicle = playerVehicle;
    if (activePlayerCamera)
        activePlayerCamera->SetTarget(&playerVehicle);
}

void Zelk_SceneManager::RegisterPlayer(Zelk_CarController& playerVehicle, bool isControllable) {
    playerVehicle.canControl = isControllable;
    RegisterPlayer(playerVehicle);
}

// The overloads build on each other: engine state first, then control, then the registration
// itself, which points the camera at the car.
void Zelk_SceneManager::RegisterPlayer(Zelk_CarController& playerVehicle, bool isControllable, bool engineState) {
    playerVehicle.SetEngine(engineState);
    RegisterPlayer(playerVehicle, isControllable);
}

void Zelk_SceneManager::DeRegisterPlayer() {
    // Control is taken away first, because the car can't be reached through this reference once it
    // is cleared.
    if (activePlayerVehicle)
        activePlayerVehicle->canControl = false;
    activePlayerVehicle = nullptr;
    if (activePlayerCamera)
        activePlayerCamera->RemoveTarget();
}

void Zelk_SceneManager::SetBehavior(int behaviorIndex) {
    if (Zelk_Settings* settings = ZelkSettings()) {
        // The index counts only while the override is on, so choosing a preset turns it on. The
        // index is not checked here; one outside the list selects no preset.
        settings->overrideBehavior = true;
        settings->behaviorSelectedIndex = behaviorIndex;
    }
    // Raised after the writes, so listeners read the new preset.
    Zelk_Events::Event_OnBehaviorChanged();
}

void Zelk_SceneManager::SetMobileController(Zelk_Settings::MobileController mobileController) {
    if (Zelk_Settings* settings = ZelkSettings())
        settings->mobileController = mobileController;
}

void Zelk_SceneManager::ChangeCamera() {
    if (activePlayerCamera)
        activePlayerCamera->ChangeCamera();
}

void Zelk_SceneManager::Transport(Vec3 position, Quat rotation) {
    Transport(activePlayerVehicle, position, rotation);
}

void Zelk_SceneManager::Transport(Zelk_CarController* vehicle, Vec3 position, Quat rotation) {
    // The trailer is placed before the car, since its new pose is worked out from the car's old
    // one.
    if (Zelk_TrailerController* trailer = vehicle ? vehicle->ConnectedTrailer() : nullptr) {
        const Rigidbody& car = *vehicle->Rigid();
        Rigidbody& towed = trailer->Rigid();
        // The turn takes the car's old rotation to the new one, and is applied to the trailer's
        // offset and rotation. With the car at (0, 0, 0), the trailer at (0, 0, -6) and a half
        // turn about y to (10, 0, 0), the offset becomes (0, 0, 6) and the trailer lands at (10,
        // 0, 6).
        const Quat turn = rotation * Inverse(car.Rotation());
        PlaceAtRest(towed, position + turn * (towed.Position() - car.Position()), turn * towed.Rotation());
    }
    Transport(vehicle, position, rotation, true);
}

void Zelk_SceneManager::Transport(Zelk_CarController* vehicle, Vec3 position, Quat rotation, bool resetVelocity) {
    if (!vehicle || !vehicle->Rigid())
        return;
    // Only the pose changes here: velocity keeps its direction in the world, and the wheels keep
    // their torque.
    if (!resetVelocity) {
        vehicle->Rigid()->SetPose(position, rotation);
        return;
    }
    PlaceAtRest(*vehicle->Rigid(), position, rotation);
    for (Zelk_WheelCollider* wheel : vehicle->AllWheelColliders()) {
        // Torque left from before the move would push the resting vehicle off again.
        if (wheel && wheel->WheelCollider())
            wheel->WheelCollider()->motorTorque = 0;
    }
}

Routine Zelk_SceneManager::PrepareTerrains() {
    co_await NextPhysicsStep();
    const std::vector<Ref<TerrainCollider>> allTerrains = ToRefs(Scene::FindAll<TerrainCollider>());
    co_await NextPhysicsStep();

    std::vector<Terrains> prepared;
    for (const Ref<TerrainCollider>& terrain : allTerrains) {
        // The routine pauses between the search and this loop, and within it, so a terrain may be
        // gone by now.
        if (!terrain)
            continue;
        const std::shared_ptr<const TerrainData> data = terrain->Data();
        if (!data) {
            Log::Error("Terrain data of the " + terrain->Name() + " is missing! Check the terrain data...");
            co_await NextFrame();
            continue;
        }
        // The field named terrainCollider holds the physics material; the collider itself is in
        // terrain.
        prepared.push_back({.terrain = terrain,
                            .mTerrainData = data,
                            .terrainCollider = terrain->Material(),
                            .alphamapWidth = data->alphamapWidth,
                            .alphamapHeight = data->alphamapHeight,
                            .mNumTextures = data->layerCount});
    }
    // All or nothing: with three terrains of which one lacks data, two are prepared, 2 is not 3,
    // and the list stays unset. A scene without terrains leaves the flag off too.
    if (!prepared.empty() && prepared.size() == allTerrains.size()) {
        terrains = std::move(prepared);
        terrainsInitialized = true;
    }
}

Routine Zelk_SceneManager::ProbeWorkers() {
    if (!ZelkSettings() || !ZelkSettings()->multithreading) {
        multithreadingSupported = false;
        co_return;
    }
    // An empty job shows whether workers run at all. The routine waits without blocking the frame,
    // then asks if the job is done.
    const Task<> errand = Workers::Run([] {});
    co_await Seconds(WorkerPatience);
    multithreadingSupported = errand.IsDone();
    if (!multithreadingSupported)
        Log::Warning(
            "Multithreading is disabled on this platform, async can't be used with it. Regular methods will be used.");
}
