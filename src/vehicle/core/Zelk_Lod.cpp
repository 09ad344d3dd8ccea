/*
 * Chooses a detail level from 0 to 3 by the distance to the active main camera and switches the
 * vehicle's costly parts to match. OnCreate collects the parts, OnFrame chooses the level, and
 * LODLevelChanged applies it.
 */
#include "vehicle/core/Zelk_Lod.h"

#include "engine/render/Camera.h"
#include "vehicle/aids/Zelk_AeroDynamics.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_Audio.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/effects/Zelk_Particles.h"
#include "vehicle/effects/Zelk_WheelBlur.h"

#include <algorithm>

using namespace engine;

namespace {

/// Where levels 1, 2 and 3 begin, in metres before the factor.
constexpr std::array LevelDistances{50.f, 60.f, 75.f};
// Levels 2 and 3 switch the same things off, so forcing 2 already gives the least detail.
constexpr int ForcedLatestLevel = 2;

void Switch(Component* part, bool on) {
    if (part)
        part->SetEnabled(on);
}

}  // namespace

bool Zelk_Lod::TakeSlot(Zelk_CarController& car) {
    car.SetLOD(this);
    return true;
}

void Zelk_Lod::OnCreate() {
    Zelk_Component::OnCreate();
    Zelk_CarController* car = CarController();
    if (!car)
        return;
    // The parts are collected once, so one that takes its slot later is not switched from here.
    wheelColliders = car->AllWheelColliders();
    aeroDynamics = car->AeroDynamics();
    stability = car->Stability();
    damage = car->Damage();
    lights = car->Lights();
    audios = car->Audio();
    particles = car->Particles();
    if (Zelk_OtherAddons* addons = car->OtherAddonsManager())
        wheelBlur = addons->WheelBlur();
}

void Zelk_Lod::OnFrame() {
    const bool forced = forceToFirstLevel || forceToLatestLevel;
    currentLODLevel = forceToFirstLevel ? 0 : forceToLatestLevel ? ForcedLatestLevel : GetLODLevel();
    // A forced level is applied again in each frame, which overrides parts switched elsewhere;
    // otherwise only a change of level is applied.
    if (forced || currentLODLevel != currentLODLevel_Old)
        LODLevelChanged();
    currentLODLevel_Old = currentLODLevel;
}

int Zelk_Lod::GetLODLevel() const {
    const Camera* camera = ZelkSceneManager().activeMainCamera;
    if (!camera)
        return 0;
    const float distance = Distance(Owner().Position(), camera->Owner().Position());
    // The level is the number of distances reached: at 65 m with a factor of 1, 50 and 60 are
    // passed, which gives 2.
    return int(std::ranges::count_if(LevelDistances, [&](float begins) { return distance >= begins * LODFactor(); }));
}

void Zelk_Lod::LODLevelChanged() {
    if (currentLODLevel < 0 || currentLODLevel > std::ssize(LevelDistances))
        return;
    const bool detailed = currentLODLevel == 0;
    for (Zelk_WheelCollider* wheel : wheelColliders) {
        // The wheel itself stays enabled at each level; only these two flags change.
        if (wheel)
            wheel->alignWheels = wheel->drawSkid = detailed;
    }
    Switch(aeroDynamics, detailed);
    Switch(stability, detailed);
    Switch(damage, detailed);
    Switch(lights, detailed);
    Switch(particles, detailed);
    Switch(wheelBlur, detailed);
    // Sound lasts one level longer than the rest.
    Switch(audios, currentLODLevel <= 1);
}

void Zelk_Lod::Reload() {
    // Since this also runs on disabling, a vehicle that was far away gets its parts switched back
    // on rather than left off.
    currentLODLevel = currentLODLevel_Old = 0;
    LODLevelChanged();
}
