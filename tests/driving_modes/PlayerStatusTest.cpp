/*
 * Checks how the player's conduct turns into scores, felony, arrest and damage, and what the reset
 * key does about a car on its roof. Travel forces a velocity on the real car so that scoring runs
 * through ordinary frames, while Crash hands made-up contacts straight to the collision handler.
 * The other tests write to the player's fields and then read the HUD, the money and the car's
 * control.
 */
#include "driving_modes/MissionTest.h"
#include "driving_modes/core/Pelto.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;

namespace {

class PlayerStatus : public MissionTest {
protected:
    /// Holds the car at a velocity in km/h, on the ground or high above it.
    void Travel(Vec3 kmh, float seconds, bool airborne = false) {
        // Starts from rest, far to the side of the markers, or at a height of 50 for a flight.
        Put(*car, {-300, airborne ? 50 : 0, 0});
        for (int frame = 0; frame < RoundToInt(seconds / FrameTime); ++frame) {
            // Set anew before each frame, so friction and gravity cannot build up and an airborne
            // car stays high. 90 km/h is 25 m/s.
            car->Rigid()->SetVelocity(kmh / KmhPerMps);
            car->Rigid()->SetAngularVelocity({});
            RunFrames();
        }
    }

    void Crash(float speed, float impulse) {
        player->OnCollisionEnter({.relativeVelocity = {speed, 0, 0}, .impulse = {impulse, 0, 0}});
    }
};

TEST_F(PlayerStatus, ScoresSpeedingStuntsAndDriftsOnceTheyHaveLasted) {
    Travel({0, 0, 90}, 1.9f);
    EXPECT_EQ(player->score_Speed, 0);
    Travel({0, 0, 90}, 3);
    // The figures fit a wait of 2 seconds and then 90 points a second: (3 - 2) * 90. The 1.9
    // seconds of the first run are not carried over.
    EXPECT_NEAR(player->score_Speed, 90, 5);

    Travel({0, 0, -90}, 1.5f, true);
    // The car still faces +z, so it flew backwards, and that earns nothing.
    EXPECT_EQ(player->score_Stunt, 0);
    Travel({0, 0, 90}, 1.5f, true);
    EXPECT_NEAR(player->score_Stunt, 450, 25);

    const float driftBefore = player->score_Drift;
    // The car faces +z but moves about 37 degrees to the side of it at 50 km/h, which is a slide.
    // The gain is measured from before, as the earlier runs may have scored too.
    Travel({30, 0, 40}, 1.5f);
    EXPECT_GT(player->score_Drift, driftBefore + 50);
    EXPECT_EQ(player->felony, 0);
}

TEST_F(PlayerStatus, RammingThePoliceRaisesTheFelony) {
    // 10 gains 25, exactly 25 gains nothing and 30 gains 10, so the boundary value belongs to
    // neither step.
    for (const auto& [before, after] : {std::pair{10.f, 35.f}, {25, 25}, {30, 40}}) {
        player->felony = before;
        player->HitPolice();
        EXPECT_EQ(player->felony, after);
    }
}

TEST_F(PlayerStatus, AnArrestHoldsTheCarUntilTheFineIsPaid) {
    player->felony = 40;
    player->policeFineMoney = 120.6f;
    player->busting = 70;
    RunFor(1);
    // 70 has sunk to half a bar within the second, which fits a loss of 20 a second on a scale of
    // 100.
    EXPECT_NEAR(hud->bustingFillImages[0]->Fill(), 0.5f, 0.01f);

    player->Busted();
    RunFrames();
    EXPECT_FALSE(car->canControl);
    EXPECT_TRUE(hud->bustedLabel->ActiveSelf());
    EXPECT_EQ(hud->policeFineText->Text(), "Pay $121\nTo Be Free!");

    hud->PayFine();
    // The label rounds 120.6 up to 121, but the payment drops the fraction: 10000 - 120 = 9880.
    EXPECT_EQ(Pelto::GetMoney(), 9880);
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(hud->bustedLabel->ActiveSelf());
    EXPECT_EQ(player->felony, 0);
    EXPECT_EQ(player->policeFineMoney, 120.6f);
}

TEST_F(PlayerStatus, HardContactsAddUpToAWreck) {
    Crash(4.9f, 30000);
    Crash(5, 30000);
    // 4.9 is too slow to count, so the 10 comes from the contact at 5 alone.
    EXPECT_EQ(player->damage, 10);

    Crash(20, 1e6f);
    Crash(20, 1e6f);
    // Damage stops at 100, and the second heavy blow does not wreck the car again.
    EXPECT_EQ(player->damage, 100);
    EXPECT_EQ(log.Count("Player named Car wrecked."), 1);
    EXPECT_FALSE(car->canControl);
    EXPECT_FALSE(Zelk_SceneManager::Instance().activePlayerVehicle);
    EXPECT_TRUE(hud->wreckedLabel->ActiveSelf());
}

TEST_F(PlayerStatus, TheResetKeyRightsTheCarAndWhenHeldTakesItHome) {
    // On its roof and facing +x, so righting the car and keeping its heading can be checked apart.
    car->Rigid()->SetPose({-100, 1.5f, 0}, Euler(0, 90, 180));
    RunFor(1);
    player->busting = 10;
    InputFeed::SetKey(Key::R, true);
    RunFrames();
    EXPECT_EQ(Toast(), "You can't reset the vehicle in pursue!");
    EXPECT_LT(car->Owner().Up().y, 0);
    InputFeed::SetKey(Key::R, false);
    // Lets the busting run out, so that the next press is accepted.
    RunFor(1);

    InputFeed::SetKey(Key::R, true);
    RunFrames();
    EXPECT_THAT(car->Owner().Up(), IsNear(Axis::Up, 0.01f));
    EXPECT_THAT(car->Owner().Forward(), IsNear(Axis::Right, 0.1f));
    // Holding the key for some three seconds moves the car on to the spawn point at x -200.
    RunFor(3.1f);
    EXPECT_NEAR(car->Owner().Position().x, -200, 0.5f);
}

}  // namespace
