/*
 * Drives four kinds of particles from two sources. Collision callbacks play systems from two fixed
 * pools, one for impacts and one for scrapes, while OnFrame polls the wheels for rim sparks and
 * slip spray. OnStart builds all the systems with emission off, so later code only moves them and
 * switches them. Wheel lists are matched by index, and each wheel's emitters by ground index.
 */
#include "vehicle/effects/Zelk_Particles.h"

#include "engine/physics/Listeners.h"
#include "engine/render/ParticleSystem.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_WheelSlipParticles.h"

using namespace engine;

namespace {

constexpr float SlowestImpact = 5;  ///< m/s
constexpr float SlowestScrape = 2;  ///< m/s
constexpr float ImpulsePerSpark = 500;
constexpr float SlowestSparkingRim = 250;  ///< rpm
constexpr float ColdTyre = 20;             ///< °C
constexpr float HotTyre = 125;

// Emission is turned off at once, so a new system stays quiet until PlayAt or OnFrame enables it.
ParticleSystem& AddIdleSystem(const Object& prefab, Object& parent, Quat rotation) {
    auto& system = prefab.Instantiate(parent.Position(), rotation, &parent).Require<ParticleSystem>();
    system.EnableEmission(false);
    return system;
}

void PlayAt(ParticleSystem& system, Vec3 point, float rate) {
    system.Owner().SetPosition(point);
    system.emissionRate = rate;
    system.EnableEmission(true);
    system.Play();
}

void SwitchOff(const Zelk_Particles::Systems& systems) {
    for (ParticleSystem* system : systems) {
        if (system)
            system->EnableEmission(false);
    }
}

bool RunsOnItsRim(Zelk_WheelCollider* wheel) {
    // Abs lets a wheel rolling backwards spark too: -300 rpm counts, 200 does not.
    return wheel && wheel->IsAttached() && wheel->deflated && Abs(wheel->WheelCollider()->Rpm()) >= SlowestSparkingRim;
}

/// -1 stands for no ground.
void Spray(const Zelk_Particles::WheelParticles& wheel, int groundIndex, float volume) {
    // Visits every emitter, so the one for the ground just left is told to stop in the same pass
    // that starts the new one. No index equals -1, which silences them all.
    for (int ground = 0; ground < std::ssize(wheel.allWheelParticles); ++ground) {
        if (Zelk_WheelSlipParticles* emitter = wheel.allWheelParticles[ground])
            emitter->Emit(ground == groundIndex, ground == groundIndex ? volume : 0);
    }
}

}  // namespace

bool Zelk_Particles::TakeSlot(Zelk_CarController& car) {
    car.SetParticles(this);
    return true;
}

void Zelk_Particles::OnStart() {
    FillPool(contactSparkeList, contactSparklePrefab);
    FillPool(scratchSparkeList, scratchSparklePrefab);
    for (Zelk_WheelCollider* wheel : Car().AllWheelColliders()) {
        if (wheel)
            EquipWheel(*wheel);
    }
}

void Zelk_Particles::FillPool(Systems& pool, const Object* prefab) {
    // Without a prefab the pool stays empty, and the collision callbacks then find nothing to
    // play.
    while (prefab && std::ssize(pool) < maximumContactSparkle)
        pool.push_back(AddIdleSystem(*prefab, Owner(), Quat()));
}

void Zelk_Particles::EquipWheel(Zelk_WheelCollider& wheel) {
    Object& hub = wheel.Owner();
    if (wheelSparklePrefab)
        wheelSparkleList.push_back(AddIdleSystem(*wheelSparklePrefab, hub, hub.Rotation()));

    // Added for each wheel, with or without a spark prefab. With one, both lists grow together,
    // and OnFrame relies on that when it uses one index for both.
    WheelParticles& record = wheelParticles.emplace_back(WheelParticles{.wheelCollider = wheel});
    if (!ZelkGroundMaterials())
        return;
    for (const auto& ground : ZelkGroundMaterials()->frictions) {
        // A ground without particles still gets an empty entry, so that positions keep matching
        // the wheel's groundIndex.
        Ref<Zelk_WheelSlipParticles>& emitter = record.allWheelParticles.emplace_back();
        if (ground.groundParticles)
            emitter =
                AddIdleSystem(*ground.groundParticles, hub, hub.Rotation()).Owner().Get<Zelk_WheelSlipParticles>();
    }
}

void Zelk_Particles::OnFrame() {
    for (std::size_t i = 0; i < wheelSparkleList.size(); ++i) {
        if (wheelSparkleList[i])
            wheelSparkleList[i]->EnableEmission(RunsOnItsRim(wheelParticles[i].wheelCollider));
    }
    for (const WheelParticles& record : wheelParticles) {
        Zelk_WheelCollider* wheel = record.wheelCollider;
        // Spray grows with both slip and tyre heat: at 72.5 °C, halfway from 20 to 125, a slip of
        // 0.4 gives a volume of 0.2.
        if (wheel && wheel->IsAttached() && wheel->isSkidding)
            Spray(record, wheel->groundIndex,
                  wheel->TotalSlip() * InverseLerp(ColdTyre, HotTyre, wheel->totalWheelTemp));
        else
            Spray(record, -1, 0);
    }
}

void Zelk_Particles::Reload() {
    SwitchOff(scratchSparkeList);
    SwitchOff(wheelSparkleList);
    for (const WheelParticles& record : wheelParticles)
        Spray(record, -1, 0);
}

void Zelk_Particles::OnCollision(const Collision& collision) {
    if (!Enabled() || collision.contacts.empty() || Length(collision.relativeVelocity) < SlowestImpact)
        return;
    // Takes the first system that is not playing; when all are busy, the impact shows no sparks.
    // An impulse of 1000 gives an emission rate of 2.
    for (ParticleSystem* system : contactSparkeList) {
        if (system && !system->IsPlaying())
            return PlayAt(*system, collision.contacts.front().point, Length(collision.impulse) / ImpulsePerSpark);
    }
}

void Zelk_Particles::OnCollisionStay(const Collision& collision) {
    if (!Enabled())
        return;
    const float speed = Length(collision.relativeVelocity);
    // Once the scrape slows below the threshold, emission is cut here without waiting for the
    // contact to end.
    if (collision.contacts.empty() || speed < SlowestScrape)
        return SwitchOff(scratchSparkeList);
    if (!collision.object || !collisionFilter.Contains(collision.object->Layer()))
        return;
    // Contact k uses system k, so with 8 contacts and a pool of 5 the last three get none. A
    // system already playing keeps its place and rate.
    for (std::size_t k = 0; k < std::min(collision.contacts.size(), scratchSparkeList.size()); ++k) {
        if (scratchSparkeList[k] && !scratchSparkeList[k]->IsPlaying())
            PlayAt(*scratchSparkeList[k], collision.contacts[k].point, speed);
    }
}

void Zelk_Particles::OnCollisionExit(const Collision&) {
    if (!Enabled())
        return;
    for (ParticleSystem* system : scratchSparkeList) {
        if (system)
            system->Stop();
    }
}
