/*
 * Plays the opening of a new game by touch: the first quest and the car's assembly, one taxi fare,
 * then a purchase from the seller. The stages must run in this order, as each leaves what the next
 * one needs: a finished car for the taxi trip, then a player already seated for the drive to the
 * seller.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "content/town/Places.h"
#include "engine/scene/Scene.h"
#include "foundation/context/RuntimeServices.h"
#include "quests/engine/QuestManager.h"
#include "quests/taxi/TaxiManager.h"
#include "tour/Tour.h"
#include "workshop/player/NPCView.h"

using namespace engine;
using autoplay::Driver;
using autoplay::Mechanic;
namespace Places = Tavrin::Town::Places;

namespace {

// Searches the scene afresh at each call and dereferences the result, so a TaxiManager must be in
// the loaded scene.
Tavrin::Quests::TaxiManager& Taxi() {
    return *Scene::Find<Tavrin::Quests::TaxiManager>();
}

void FirstSteps(tour::Tourist& player, Mechanic& mechanic) {
    player.Wait(1);
    player.Photograph("first-quest");
    player.Tap("Quest Badge");
    player.Wait(0.5f);
    player.Photograph("menu");
    player.Tap("Close");
    mechanic.PickUp("Engine Block");
    player.Wait(0.5f);
    player.Photograph("carrying");
    mechanic.InstallHeld();
    mechanic.FitAll();
    player.Wait(0.5f);
    player.Photograph("car-ready");
}

void TaxiTrip(tour::Tourist& player, Mechanic& mechanic) {
    mechanic.GetIn();
    player.Tap("Taxi");
    // Makes a stop condition for a drive. The distance is captured by value, because the condition
    // outlives this call, while both positions are read again at each check. The comparison is
    // strict: near(30) holds at 29.9 but not at 30.
    const auto near = [](float metres) {
        return
            [metres] { return Distance(Mechanic::Car().Owner().Position(), Taxi().Passenger()->Position()) < metres; };
    };
    Driver(player).DriveTo(Taxi().Passenger()->Position(), {.until = near(30)});
    player.Photograph("taxi-passenger");
    // Pulling up beside the fare, who still waits in the ring.
    Driver(player).DriveTo(Taxi().Passenger()->Position(), {.until = near(9)});
    player.Photograph("taxi-pickup");
    Driver(player).DriveTo(Taxi().Passenger()->Position());
    // The pickup shows in the passenger's object going inactive, which ends this wait.
    player.Await("the pickup", [] { return !Taxi().Passenger()->ActiveSelf(); });
    player.Wait(1);
    player.Photograph("taxi-ride");
    // Asks for the position again, since with the fare aboard this is where the paid part of the
    // trip leads.
    Driver(player).DriveTo(Taxi().Passenger()->Position());
    // Relies on the balance being zero until now; with money already in storage the wait would end
    // at once, before the fare is paid.
    player.Await("the fare", [] { return Tavrin::Services::RuntimeServices::Storage()->GetMoney() > 0; });
    player.Photograph("taxi-paid");
    player.Tap("Taxi");
}

void Shopping(tour::Tourist& player, Mechanic& mechanic) {
    Driver(player).DriveTo(Places::SellerParking().position);
    player.Photograph("seller");
    mechanic.GetOut();
    mechanic.Approach(Scene::Find<Tavrin::NPC::NPCView>()->Owner());
    mechanic.Use(Tavrin::InputCommandTypes::NPCInteraction);
    player.Wait(0.5f);
    player.Photograph("market");
    player.Tap("category_tuning");
    player.Wait(0.3f);
    player.Photograph("market-tuning");
    player.Tap("category_engine");
    player.Tap("Buy");
    player.Wait(0.3f);
    player.Photograph("bought");
    player.Tap("Close");
    player.Wait(0.5f);
    player.Photograph("after-market");
}

const tour::Chapter Quests("quests", [](tour::Tourist& player) {
    Mechanic mechanic(player);
    player.Start({.input = autoplay::Input::Touch});
    FirstSteps(player, mechanic);
    TaxiTrip(player, mechanic);
    Shopping(player, mechanic);
});

}  // namespace
