/*
 * Runs one tour chapter that takes photographs while a car is put together in the garage, driven
 * out and left until it is frozen. A single Mechanic, built on the chapter's Tourist, carries the
 * state from step to step, so the assembly has to come before the drive.
 */
#include "autoplay/Mechanic.h"
#include "tour/Tour.h"
#include "workshop/car/CarFreezeController.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

void AssembleTheCar(tour::Tourist& player, Mechanic& mechanic) {
    mechanic.PickUp("Carburettor");
    mechanic.LookAt(Mechanic::Slot("Carburettor").Owner().Position());
    player.Photograph("missing-parent");
    // The carburettor is dropped, not installed, so it is still loose when FitAll runs below.
    mechanic.Use(Tavrin::InputCommandTypes::Drop);

    mechanic.PickUp("Engine Block");
    mechanic.LookAt(Mechanic::Slot("Engine Block").Owner().Position() + Axis::Up * 0.7f);
    player.Wait(5);
    player.Photograph("ghost");
    mechanic.InstallHeld();

    mechanic.PickUp("Front Left Wheel");
    mechanic.Approach(Mechanic::Slot("Front Left Wheel").Owner());
    player.Photograph("wheel");
    mechanic.InstallHeld();

    mechanic.FitAll();
    // The offset is in the car's own space, so the viewpoint turns with the car: about 4.4 units
    // from its origin, since 2.6² + 3.6² ≈ 19.7.
    mechanic.WalkTo(Mechanic::Car().Owner().PointToWorld({2.6f, 0, 3.6f}));
    mechanic.LookAt(Mechanic::Car().Owner().Position() + Axis::Up * 0.6f);
    player.Photograph("finished");
    mechanic.SetDoor("Hood", true);
    mechanic.WalkTo(Mechanic::Car().Owner().PointToWorld({-0.7f, 0, 2.7f}));
    mechanic.LookAt(Mechanic::Slot("Air Filter").Owner().Position());
    player.Photograph("engine-bay");
    mechanic.SetDoor("Hood", false);
}

void DriveOut(tour::Tourist& player, Mechanic& mechanic) {
    mechanic.TryToGetIn();
    player.Wait(0.3f);
    player.Photograph("getting-in");
    player.Wait(2);
    player.Tap("Headlights");
    player.Wait(0.5f);
    player.Photograph("director");
    mechanic.DriveAhead(14);
    player.Photograph("driving");
    mechanic.Stop();
    player.Tap("Change Camera");
    player.Photograph("cabin");
    mechanic.GetOut();

    // The condition looks the car up afresh at each check and captures nothing.
    player.Await(
        "the frost", [] { return Mechanic::Car().Owner().Require<Tavrin::Car::CarFreezeController>().IsFrozen(); },
        110);
    // Worked out from the car's present position, because DriveAhead has moved it since the
    // earlier viewpoints.
    mechanic.WalkTo(Mechanic::Car().Owner().PointToWorld({-2.8f, 0, 3.8f}));
    mechanic.LookAt(Mechanic::Car().Owner().Position() + Axis::Up * 0.7f);
    player.Photograph("frozen");
}

const tour::Chapter Workshop("workshop", [](tour::Tourist& player) {
    Mechanic mechanic(player);
    player.Start({.input = autoplay::Input::Touch});
    player.Wait(1);
    player.Photograph("garage");
    AssembleTheCar(player, mechanic);
    DriveOut(player, mechanic);
});

}  // namespace
