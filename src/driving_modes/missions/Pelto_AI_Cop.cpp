/*
 * Runs a police car in two loops that share targetChase. The physics step keeps the list of
 * players within the radius, picks the nearest wanted one, hands him to the driver and decides
 * whether to halt. The frame loop sets the siren and the lights by whether there is a target, and
 * makes the arrest. Full damage or lost control clears the target, which ends the siren and halts
 * the car as well.
 */
#include "driving_modes/missions/Pelto_AI_Cop.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "engine/audio/AudioSource.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/effects/Zelk_AudioSource.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/customization/Zelk_PoliceLights.h"

using namespace engine;

namespace {

constexpr float ImpulsePerDamage = 1200;  ///< N s

/// Whether its car goes at most that fast, either way.
bool NoFasterThan(Pelto_Player& player, float kmh) {
    const Zelk_CarController* car = player.CarController();
    // A player without a car controller counts as too fast, so the cop neither halts for him nor
    // arrests him.
    return car && Abs(car->speed) <= kmh;
}

}  // namespace

void Pelto_AI_Cop::OnPhysicsStep() {
    if (damage < 100 && CarController() && CarController()->canControl)
        CheckTargets();
    else
        targetChase = nullptr;
    if (Zelk_AI* driver = AI())
        driver->target = targetChase ? &targetChase->Owner() : nullptr;
    // Comes last because it reads the target chosen above in the same step.
    Navigation();
}

void Pelto_AI_Cop::CheckTargets() {
    if (!Pelto_GameplayManager::Instance()) {
        targetsInZone.clear();
        return;
    }
    Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    const auto listed = [&](const Pelto_Player* candidate) {
        return std::ranges::any_of(targetsInZone, [&](const auto& entry) { return entry.Get() == candidate; });
    };
    // He is listed whatever his felony, so a player who becomes wanted inside the radius is chased
    // without entering it again. The last test keeps him from being added at every step.
    if (player && Distance(player->Owner().Position(), Owner().Position()) <= detectorRadius && !listed(player))
        targetsInZone.emplace_back(*player);

    std::erase_if(targetsInZone, [this](const Ref<Pelto_Player>& entry) {
        // The test for a vanished player comes first, since the others read the entry.
        return !entry || Distance(entry->Owner().Position(), Owner().Position()) > detectorRadius ||
               (!entry->Alive() && !entry->Owner().ActiveInHierarchy());
    });
    if (targetsInZone.empty()) {
        targetChase = nullptr;
        return;
    }
    std::vector<Pelto_Player*> enemies;
    for (Pelto_Player* entry : targetsInZone)
        enemies.push_back(entry);
    targetChase = GetClosestEnemy(enemies);
}

Pelto_Player* Pelto_AI_Cop::GetClosestEnemy(const std::vector<Pelto_Player*>& enemies) const {
    Pelto_Player* closest = nullptr;
    float closestDistance = Infinity;
    for (Pelto_Player* enemy : enemies) {
        // Felony is read anew at each search, so a chase ends when it drops below the limit;
        // exactly 25 is still wanted.
        if (!enemy || enemy->felony < WantedFelony)
            continue;
        const Vec3 offset = enemy->Owner().Position() - Owner().Position();
        // Squared distances have the same order as the real ones, and need no square root.
        const float distance = Dot(offset, offset);
        if (distance < closestDistance) {
            closestDistance = distance;
            closest = enemy;
        }
    }
    return closest;
}

void Pelto_AI_Cop::Navigation() {
    Zelk_AI* driver = AI();
    if (!driver)
        return;
    // Without a target the car stands. A target 10 m away at 12 km/h makes it halt; at 30 km/h it
    // drives on.
    driver->stopNow = !targetChase || (Distance(targetChase->Owner().Position(), Owner().Position()) < ArrestDistance &&
                                       NoFasterThan(*targetChase, ArrestSpeed));
}

void Pelto_AI_Cop::Stop() {
    // Holds until the next Navigation, which sets this flag anew.
    if (Zelk_AI* driver = AI())
        driver->stopNow = true;
}

bool Pelto_AI_Cop::HoldsTarget() {
    Pelto_Player* target = targetChase;
    // The distance and speed limits are those at which Navigation halts the car. Once the player
    // is busted the answer is false, so OnFrame no longer calls Busting.
    return target && Distance(target->Owner().Position(), Owner().Position()) < ArrestDistance &&
           NoFasterThan(*target, ArrestSpeed) && target->CanControl() && target->Alive() && !target->busted;
}

void Pelto_AI_Cop::OnFrame() {
    if (sirenAudio) {
        const bool wasOn = sirenAudio->Enabled();
        sirenAudio->SetEnabled(InPursue());
        // Played only when the siren goes from off to on, so that a chase does not start the sound
        // again every frame.
        if (InPursue() && !wasOn)
            sirenAudio->Play();
    }
    if (policeSiren)
        policeSiren->SetSiren(InPursue());
    if (HoldsTarget())
        targetChase->Busting();
}

void Pelto_AI_Cop::OnCollisionEnter(const Collision& collision) {
    // The hit that wrecks the car still counts as a hard one and is reported; those after it are
    // not.
    if (damage >= 100 || !TakeHit(collision, ImpulsePerDamage))
        return;
    Pelto_Events::Event_OnCollision(Length(collision.impulse));
}

void Pelto_AI_Cop::SetUp() {
    const Pelto_Settings& settings = Pelto_Settings::OrDefaults();
    if (!sirenAudio) {
        sirenAudio = Zelk_AudioSource::NewAudioSource(Owner(), "AudioSource_Siren", 10, 100, 0.65f,
                                                      settings.policeSirenAudio, true, false, false);
    }
    // A light bar that is already there, even an inactive one, is kept, so repeating the set-up
    // adds no second one.
    policeSiren = Owner().GetInChildren<Zelk_PoliceLights>(Inactive::Include);
    if (!policeSiren && settings.policeSiren) {
        policeSiren = Instantiate(*settings.policeSiren, &Owner());
        Object& bar = policeSiren->Owner();
        // Clears the pose that came with the template, so the bar ends up 1.5 above the car's
        // origin.
        bar.SetLocalPose({}, {});
        bar.SetLocalPosition(bar.LocalPosition() + Axis::Up * 1.5f);
    }
}
