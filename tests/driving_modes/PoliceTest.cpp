/*
 * Puts a police car, its manager and a repair station into the mission scene and checks how they
 * respond to the player. A test sets the player's felony or damage, places the cars, lets time
 * pass and reads the outcome. Felony has to be set before the player is placed, because the chase
 * is checked straight after the move. Several distances sit just either side of a limit, so a
 * changed limit fails here.
 */
#include "content/vehicles/SaloonVehicle.h"
#include "driving_modes/MissionTest.h"
#include "driving_modes/core/Pelto.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_RepairStation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/customization/Zelk_PoliceLights.h"

using namespace engine;

namespace {

/// The mission scene with a police car at the origin, facing +z, and a repair station.
class Police : public MissionTest {
protected:
    Police() {
        Scene::Assemble([this] {
            Object& registry = Object::Create("Police");
            Object& root = registry.AddChild("Police Car");
            Tavrin::Content::VehicleDescription description = Tavrin::Content::SaloonDescription();
            description.dressWheel = nullptr;
            Tavrin::Content::BuildVehicle(root, description).AddAddon<Zelk_AI>("Driver").behaviour =
                Zelk_AI::BehaviourType::ChaseTarget;
            cop = root.Add<Pelto_AI_Cop>();
            cop->SetUp();
            police = registry.Add<Pelto_CopsManager>();

            Object& station = Object::Create("Repair Station");
            // 100 m aside of the z axis, along which the chase tests place the player, so that
            // they don't enter the trigger by accident.
            station.SetPosition({-100, 0, -60});
            AddBoxTrigger(station, {6, 4, 6});
            station.Add<Pelto_RepairStation>();
        });
        // The player's car came before the vehicle registry, which hears of it as it is enabled again.
        car->SetEnabled(false);
        car->SetEnabled(true);
        RunFrames(3);
    }

    /// The player's car at rest at that distance ahead of the police car.
    void PlayerAt(float z) {
        Put(*car, {0, 0, z});
        car->canControl = true;
    }

    Ref<Pelto_AI_Cop> cop;
    Ref<Pelto_CopsManager> police;
};

// Both limits are bracketed: at 50 m a felony of 25 is enough and 24.9 is not, and at 25 the chase
// holds at 99.5 m but not at 100.5 m. The cases share one scene, so the last also shows a running
// chase being dropped, with its target, sound and lights.
TEST_F(Police, ChaseFromAQuarterOfFelonyWithinTheirRadius) {
    struct Case {
        float felony;
        float distance;
        bool chased;
    };
    for (const auto& [felony, distance, chased] :
         {Case{24.9f, 50, false}, {25, 50, true}, {25, 99.5f, true}, {25, 100.5f, false}}) {
        player->felony = felony;
        PlayerAt(distance);
        EXPECT_EQ(cop->InPursue(), chased) << felony << " at " << distance << " m";
        EXPECT_EQ(player->inPursue, chased) << felony << " at " << distance << " m";
        EXPECT_EQ(cop->AI()->target.Get(), chased ? &car->Owner() : nullptr);
        EXPECT_EQ(cop->sirenAudio->Enabled(), chased);
        EXPECT_EQ(cop->policeSiren->sirenMode == Zelk_PoliceLights::SirenMode::On, chased);
    }
}

TEST_F(Police, TheBeaconsGlareWhileTheyFlashAndOnlyTowardsThoseAhead) {
    Object& eye = Object::Create("Eye");
    eye.SetTag(Camera::MainTag);
    eye.Add<Camera>();
    const std::vector<LensFlare*> flares = cop->policeSiren->Owner().GetAllInChildren<LensFlare>();
    // With no flares the search below would give 0, and both checks for darkness would pass with
    // nothing tested.
    ASSERT_EQ(flares.size(), 2u);
    // Takes the peak over 60 frames, since a flashing beacon may be dark in a single one. The
    // place is an offset from where the police car stands when the call begins.
    const auto brightest = [&](Vec3 place) {
        eye.SetPosition(cop->Owner().Position() + place);
        float most = 0;
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            for (const LensFlare* flare : flares)
                most = Max(most, flare->intensity);
        }
        return most;
    };
    EXPECT_EQ(brightest({3, 2, 40}), 0) << "dark while the siren is off";

    player->felony = 50;
    PlayerAt(40);
    ASSERT_TRUE(cop->InPursue());
    EXPECT_GT(brightest({3, 2, 40}), 0.05f) << "seen from ahead";
    EXPECT_EQ(brightest({0, 2, -40}), 0) << "seen from behind";
}

// At 15.5 m a whole second passes without a hold. At 14 m the police car is told to stop, and the
// arrest follows within 6 s and takes the player's control away.
TEST_F(Police, HoldASlowPlayerCloseByAndArrestHimForTheFine) {
    player->felony = 50;
    player->policeFineMoney = 300;
    PlayerAt(15.5f);
    RunFor(1);
    EXPECT_EQ(player->busting, 0);
    EXPECT_FALSE(cop->AI()->stopNow);

    PlayerAt(14);
    EXPECT_TRUE(cop->AI()->stopNow);
    ASSERT_TRUE(RunUntil([&] { return player->busted; }, 6));
    EXPECT_FALSE(car->canControl);

    // The fine grew for as long as the chase lasted.
    const int fine = TruncateToInt(player->policeFineMoney);
    EXPECT_GT(fine, 300);
    controller->PayFineToBeFree();
    // The profile begins with 10000 and the fine is taken in whole units: one grown to 304.7 would
    // be cut to 304 and leave 9696.
    EXPECT_EQ(Pelto::GetMoney(), 10000 - fine);
    EXPECT_FALSE(player->busted);
    EXPECT_EQ(player->felony, 0);
    RunFrames(2);
    EXPECT_FALSE(cop->InPursue());
    EXPECT_TRUE(cop->AI()->stopNow);
}

// A hit counts from a relative speed of 5; at 4.9 even an impulse of 6000 does nothing. From there
// the impulse matters, 600 giving 0.5. At that rate 200000 would give about 167, but damage stops
// at 100, where the car loses control.
TEST_F(Police, HardHitsWreckThemAndTheRegistryRightsThemWhenNobodyIsNear) {
    cop->OnCollisionEnter({.relativeVelocity = {4.9f, 0, 0}, .impulse = {6000, 0, 0}});
    EXPECT_EQ(cop->damage, 0);
    cop->OnCollisionEnter({.relativeVelocity = {5, 0, 0}, .impulse = {600, 0, 0}});
    EXPECT_FLOAT_EQ(cop->damage, 0.5f);
    EXPECT_EQ(log.Count("Player collided."), 1);

    cop->OnCollisionEnter({.relativeVelocity = {20, 0, 0}, .impulse = {200000, 0, 0}});
    EXPECT_EQ(cop->damage, 100);
    EXPECT_FALSE(cop->CarController()->canControl);

    // Rolled by 30 degrees and turned by 40, so that the last checks can tell the roll being
    // removed from the heading being kept.
    Zelk::Transport(cop->CarController(), {0, 0, 0}, Euler(0, 40, 30));
    PlayerAt(150);
    RunFrames(3);
    EXPECT_EQ(cop->damage, 100);

    // The wreck was left alone with the player at 150 m; 250 m is far enough. Just one frame runs,
    // so the height is read before the car can settle.
    Zelk::Transport(car, {0, 0, 250}, {});
    RunFrames();
    EXPECT_EQ(cop->damage, 0);
    EXPECT_TRUE(cop->CarController()->canControl);
    EXPECT_GT(cop->Owner().Position().y, 1);
    EXPECT_THAT(cop->Owner().Up(), IsNear(Axis::Up, 0.01f));
    EXPECT_NEAR(cop->Owner().WorldEuler().y, 40, 0.5f);
}

TEST_F(Police, TheirCarsTellThePlayerThatTheyAreNear) {
    PlayerAt(99);
    EXPECT_TRUE(player->policeNearby);
    PlayerAt(101);
    EXPECT_FALSE(player->policeNearby);
}

TEST_F(Police, ARepairStationMendsOnlyADamagedCarThatCanBeMended) {
    // The player's car has no damage part, and so nothing for the station to mend.
    player->damage = 40;
    Put(*car, {-100, 0, -60});
    EXPECT_EQ(player->damage, 40);
    EXPECT_NE(Toast(), "Repaired!");
    Put(*car, {-100, 0, 0});

    Ref<Zelk_CarController> other;
    Scene::Assemble([&] {
        Object& root = Object::Create("Other Car");
        root.SetPosition({-100, 0, -20});
        Tavrin::Content::VehicleDescription description = Tavrin::Content::SaloonDescription();
        description.dressWheel = nullptr;
        const Tavrin::Content::BuiltVehicle built = Tavrin::Content::BuildVehicle(root, description);
        built.AddPart<Zelk_Damage>("Damage");
        other = built.car;
        root.Add<Pelto_Player>();
    });
    RunFrames(2);
    Pelto_Player& status = other->Owner().Require<Pelto_Player>();
    Put(*other, {-100, 0, -60});
    EXPECT_NE(Toast(), "Repaired!");
    // Out and in again, so that the damaged car enters the trigger afresh.
    Put(*other, {-100, 0, -20});

    status.damage = 40;
    Put(*other, {-100, 0, -60});
    EXPECT_EQ(status.damage, 0);
    EXPECT_EQ(Toast(), "Repaired!");
}

}  // namespace
