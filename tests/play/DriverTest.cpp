/*
 * Lets the automatic driver take a car through the town with real input, by touch or by keys, and
 * checks that it arrives. The car and its bump counter are made while the game starts, so they
 * exist only after StartAt.
 */
#include "autoplay/Driver.h"
#include "content/town/Places.h"
#include "engine/physics/Listeners.h"
#include "play/PlayTest.h"
#include "play/TownStage.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;
namespace Places = Tavrin::Town::Places;

namespace {

struct BumpCounter : Component, ContactListener {
    int bumps = 0;
    void OnCollisionEnter(const Collision&) override { ++bumps; }
};

struct PlayDriver : PlayTest {
    void StartAt(Pose start, autoplay::Input input) {
        const auto stage = [&] {
            car = AddTownAndSaloon(start);
            counter = car->Owner().Add<BumpCounter>();
        };
        player.Start({.stage = stage, .input = input});
    }

    void Visit(std::initializer_list<Pose> places) {
        for (const Pose& place : places) {
            // Arriving means coming to rest: within 2 units of the place and slower than 1, not
            // just driving past. The driver gets 90 seconds for each place.
            driver.DriveTo(place.position, {.seconds = 90});
            EXPECT_THAT(car->Owner().Position(), IsNear(place.position, 2.f));
            EXPECT_LT(car->absoluteSpeed(), 1);
        }
    }

    autoplay::Driver driver{player};
    Ref<Zelk_CarController> car;
    Ref<BumpCounter> counter;
};

TEST_F(PlayDriver, ReachesLotsAndKerbsByTouchWithoutHittingAnything) {
    StartAt(Places::WorkshopYard(), autoplay::Input::Touch);
    Visit({Places::SellerParking(), Places::RaceMarker(2), Tavrin::Town::Roads()[7].PoseAt(100, -6),
           Places::WorkshopYard()});
    EXPECT_EQ(counter->bumps, 0);
}

TEST_F(PlayDriver, BacksAwayFromABankAndDrivesOnByKeys) {
    const Pose kerb = Tavrin::Town::Roads()[10].PoseAt(150, 6.2f);
    // Turned a quarter from the direction of the road, so the car faces across it and has to back
    // away before it can drive on.
    StartAt({kerb.position, kerb.rotation * Euler(0, 90, 0)}, autoplay::Input::Keyboard);
    Visit({Places::FuelStation(), Places::RaceMarker(0)});
}

}  // namespace
