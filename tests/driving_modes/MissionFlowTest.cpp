/*
 * Plays missions from marker to result and checks the controller's state, the HUD texts, the
 * published events and the log along the way. A mission starts when the car is put into a marker's
 * trigger or when EnteredMarker is called, often through Begin, which also waits out the
 * countdown. It ends through MissionCompleted or when the clock runs out. The last tests leave
 * missions aside and cover the garage, the money, the spawning of a new player car and the scene's
 * own error check.
 */
#include "content/vehicles/SaloonVehicle.h"
#include "driving_modes/MissionTest.h"
#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/core/Pelto_SceneManager.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_Marker_Garage.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/context/RuntimeServices.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;
using namespace testing;
using GameState = Pelto_GameStates::GameState;

namespace {

using MissionFlow = MissionTest;

TEST_F(MissionFlow, AMarkerStartsTheCountdownAndTheClockRunsOutAfterIt) {
    Object& gate = Object::Create("Gate");
    errand->objectsToDisable = {gate};
    errand->startMissionInstantly = false;
    errand->timeLimited = true;
    errand->time = 2;

    // Starts the errand by physical contact with the trigger; Begin would skip that and run past
    // the countdown that is examined here.
    Put(*car, errandMarker->Owner().Position());
    EXPECT_EQ(controller->gameState, GameState::Countdown);
    EXPECT_EQ(Toast(), "Get Ready!");
    EXPECT_FALSE(gate.ActiveSelf());
    EXPECT_FALSE(raceMarker->Owner().ActiveSelf());
    // Takes the car off the marker, so it is not standing in the trigger when the markers come
    // back after the failure.
    Put(*car, {-100, 0, 0});

    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(hud->countDownText->Text(), number);
        EXPECT_FALSE(car->canControl);
        // The limit stays at its full 2 seconds throughout the countdown and begins to fall once
        // the car can be driven.
        EXPECT_EQ(controller->timeLimit, 2);
        RunFor(1);
    }
    EXPECT_TRUE(car->canControl);
    EXPECT_FALSE(hud->countDownLabel->ActiveSelf());
    // Slightly less than two seconds are left, shown as 00:01, so the clock drops the fraction.
    EXPECT_EQ(hud->timeText->Text(), "00:01");

    RunFor(2);
    EXPECT_FALSE(controller->OnMission());
    // The state stays Started after a failure; OnMission is what tells whether a mission is
    // running.
    EXPECT_EQ(controller->gameState, GameState::Started);
    EXPECT_EQ(Toast(), "Failed!");
    EXPECT_TRUE(gate.ActiveSelf());
    EXPECT_TRUE(raceMarker->Owner().ActiveSelf());
    EXPECT_FALSE(hud->timeLabel->ActiveSelf());
    EXPECT_THAT(published, ElementsAre("RaceStarted Errand", "RaceFailed Errand"));
}

TEST_F(MissionFlow, ATimeLimitThatLandsOnZeroFails) {
    Begin(*errandMarker);
    // One frame takes off exactly this much, so the limit lands on zero without ever going below
    // it. A check for negative time alone would miss this.
    controller->timeLimit = Time::Delta();
    RunFrames();
    EXPECT_FALSE(controller->OnMission());
}

TEST_F(MissionFlow, AddedTimeExtendsALimitButMakesNone) {
    Begin(*errandMarker);
    controller->AddTime(5);
    // NoTimeLimit is a marker value, not an amount: adding to it would turn an untimed mission
    // into a timed one.
    EXPECT_EQ(controller->timeLimit, Pelto_GameplayManager::NoTimeLimit);

    controller->timeLimit = 124;
    RunFor(1);
    EXPECT_LT(hud->timeFillImage->Fill(), 1);
    controller->AddTime(1);
    EXPECT_EQ(Toast(), "Added 1 second!");
    controller->AddTime(2);
    EXPECT_EQ(Toast(), "Added 2 seconds!");
    RunFrames(2);
    // 124 less the second that passed, plus 1 and 2, makes 126. Two more frames bring it just
    // under, so the text reads 02:05 and not 02:06.
    EXPECT_EQ(hud->timeText->Text(), "02:05");
    EXPECT_NEAR(hud->timeFillImage->Fill(), 1, 0.001f);
}

TEST_F(MissionFlow, ARaceLeftDuringItsCountdownNeverReportsAStart) {
    controller->EnteredMarker(*raceMarker);
    RunFor(1);
    controller->MissionCompleted(false);
    // Long enough for the rest of the countdown to have run out, had leaving the race not stopped
    // it.
    RunFor(3);
    EXPECT_TRUE(car->canControl);
    EXPECT_THAT(published, ElementsAre("RaceFailed Race"));
}

TEST_F(MissionFlow, OnlyARacePaysTheRewardThatItNames) {
    Begin(*errandMarker);
    controller->MissionCompleted(true);
    EXPECT_EQ(Toast(), "Success!\nRewarded: $ 10000!");
    // The fixture emptied this purse, so any payment would show. The toast still names the
    // errand's reward, though nothing is paid here.
    EXPECT_EQ(Tavrin::Services::RuntimeServices::Storage()->GetMoney(), 0);
    EXPECT_EQ(errand->reward, 10000);
}

TEST_F(MissionFlow, AMarkerIgnoresOtherCarsAndRefusesWithoutAMission) {
    Begin(*raceMarker);
    // A running mission hides the other markers, so this one is brought back by hand for the racer
    // to touch.
    errandMarker->Owner().SetActive(true);
    Put(Racer(0), errandMarker->Owner().Position());
    errandMarker->connectedMission = nullptr;
    controller->EnteredMarker(*errandMarker);
    EXPECT_TRUE(log.TakeError("Mission objective is missing on the marker named : Errand"));
    // Neither the racer's contact nor the marker without a mission may displace the race in
    // progress.
    EXPECT_EQ(controller->CurrentMissionMarkerName(), "Race");
}

TEST_F(MissionFlow, ADelayedMarkerWaitsOutTheNextMissionAndASpentOneStaysAway) {
    // Neither marker returns at the end of its mission. The errand's has a delay to bring it back,
    // while the race's has none and stays away.
    errand->reenableMarkerAfterMission = race->reenableMarkerAfterMission = false;
    errand->reenableMarkerInSeconds = 2;
    Begin(*errandMarker);
    controller->MissionCompleted(true);
    Begin(*raceMarker);
    EXPECT_FALSE(errandMarker->Owner().ActiveSelf());

    controller->MissionCompleted(false);
    // The two seconds are not used up during the race: after it ends, 1.9 is still too short and
    // 2.1 is enough.
    RunFor(1.9f);
    EXPECT_FALSE(errandMarker->Owner().ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(errandMarker->Owner().ActiveSelf());
    EXPECT_FALSE(raceMarker->Owner().ActiveSelf());
}

TEST_F(MissionFlow, TheGarageMarkerCountsOnlyWhileThePlayerStaysInIt) {
    const Vec3 place{-150, 0, 0};
    Object& garage = Object::Create("Garage");
    garage.SetPosition(place);
    AddBoxTrigger(garage, {12, 4, 12});
    garage.Add<Pelto_Marker_Garage>();

    Put(*car, place);
    Object& crate = Object::Create("Crate");
    // The crate is 4 from the centre of a box that reaches 6 to each side, so a body other than
    // the player lies in the trigger throughout the count.
    crate.SetPosition(place + Vec3(4, 1, 0));
    AddBoxCollider(crate, Vec3(1));
    crate.Add<Rigidbody>();
    RunFor(1.2f);
    EXPECT_EQ(hud->garageTimeCounterText->Text(), "2");

    Put(*car, {-100, 0, 0});
    // Leaving sets the count back to zero. Had the first 1.2 seconds been kept, the 2.8 that
    // follow would already take the player to the menu.
    EXPECT_EQ(player->timeForGarage, 0);
    Put(*car, place);
    RunFor(2.8f);
    EXPECT_FALSE(log.Has("Returned to the main menu."));
    RunFor(0.3f);
    // The car is still in the garage, yet the return is reported once and not on each frame.
    EXPECT_EQ(log.Count("Returned to the main menu."), 1);
}

TEST_F(MissionFlow, TheScoreBecomesProfileMoneyOnceASecond) {
    player->score_Drift = 12.7f;
    RunFor(1);
    player->score_Speed = 0.9f;
    RunFor(1);
    // The purse starts at 10000. 12.7 pays 12 and the later 0.9 pays nothing; the sum of 13.6
    // would have paid 13, so fractions are not saved up.
    EXPECT_EQ(Pelto::GetMoney(), 10012);
    EXPECT_EQ(hud->moneyText->Text(), "$ 10012");
    // The label rounds 12.7 to 13, whereas the payout drops the fraction.
    EXPECT_EQ(hud->ingamePointsDriftText->Text(), "13");
}

TEST_F(MissionFlow, SpawningReplacesThePlayerWithTheCatalogueCar) {
    Resources::Register<Pelto_PlayerVehicles>(Pelto_PlayerVehicles::ResourceName, [] {
        Object& root = Object::CreateTemplate("Coupe");
        auto catalogue = std::make_shared<Pelto_PlayerVehicles>();
        catalogue->AddNewVehicle(
            {.vehicle = Tavrin::Content::BuildVehicle(root, Tavrin::Content::SaloonDescription()).car});
        // The player component sits on the template, so the copy that is spawned carries one as
        // well.
        root.Add<Pelto_Player>();
        return catalogue;
    });
    controller->SpawnPlayer();
    RunFrames();
    EXPECT_TRUE(log.TakeError("Scene already includes player vehicle named Car, Destroying it!"));
    EXPECT_TRUE(log.Has("Player named Coupe(Clone) spawned."));
    // The old car is destroyed and its Ref reads as empty, so nothing after the spawn may go
    // through car.
    EXPECT_FALSE(car);
    EXPECT_EQ(Zelk_SceneManager::Instance().activePlayerVehicle, controller->player->CarController());
    EXPECT_THAT(controller->player->Owner().Position(), IsNear(Vec3(-200, 0, 0), 0.2f));
}

TEST_F(MissionFlow, TheRegistryNamesWhatTheSceneLacks) {
    controller->spawnPoint = nullptr;
    // Adds an empty entry to the list, which the check has to report as a missing cop.
    Object::Create("Police").Add<Pelto_CopsManager>().allCops.emplace_back();
    // The race is not named, because AddRace gave it a start position. The errand has none.
    EXPECT_THAT(Pelto_SceneManager::Instance().CheckErrors(),
                ElementsAre("Missing 'Spawn Point' on Gameplay Manager!",
                            "Missing 'Mission Position' on the marker named Errand!",
                            "Missing 'Cop' on Cops Manager!"));
}

}  // namespace
