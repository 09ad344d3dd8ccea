/*
 * Checks how the car door and the garage's roller door move over time. The fixture hangs a door on
 * a hinge that swings 80 degrees and counts completed swings; the tests interact, let part of the
 * motion run and measure how far it got.
 */
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/assembly/CarDoorPlayerDetector.h"
#include "workshop/player/GarageRollerDoor.h"

using namespace engine;
using namespace Tavrin;

namespace {

class Doors : public EngineTest {
protected:
    Doors() {
        door._target = hinge;
        door._openedAngle = {0, 80, 0};
        door.AnimationCompleted.Add([this] { ++swingsCompleted; });
    }

    // Degrees away from the closed pose, whichever way the hinge is turned.
    float Opening() const { return Angle(hinge.LocalRotation(), Quat()); }

    // Declared before `door`, which is created as its child.
    Object& hinge = Object::Create("Hinge");
    Car::CarDoor& door = hinge.AddChild("Door").Add<Car::CarDoor>();
    int swingsCompleted = 0;
};

TEST_F(Doors, AReversedSwingStartsWhereTheDoorIsAndTakesItsFullTime) {
    auto& mirror = hinge.AddChild("Mirror").Add<Car::CarDoorPart>();
    mirror._door = door;
    // Interacting with a part swings the door it belongs to.
    mirror.Interact();
    RunFor(0.5f);
    EXPECT_NEAR(Opening(), 40, 4);
    door.Interact();
    RunFor(0.5f);
    // A full swing takes about a second, so the door was at 40 when it turned back. The way home
    // takes a full second too, which leaves 20 after half of it; at the opening pace it would
    // already be shut.
    EXPECT_NEAR(Opening(), 20, 3);
    RunFor(0.6f);
    EXPECT_EQ(hinge.LocalRotation(), Quat());
    // The swing that was broken off does not count as completed.
    EXPECT_EQ(swingsCompleted, 1);
}

TEST_F(Doors, ASwingWaitsWhileThePlayerIsInItsWay) {
    Object& zone = Object::Create("Detector");
    AddBoxTrigger(zone, Vec3(2));
    door._carDoorPlayerDetector = zone.Add<Car::CarDoorPlayerDetector>();
    Object& player = Object::Create("Player");
    player.SetTag("Player");
    player.Add<CharacterController>();

    door.Interact();
    // The player stands at the origin, inside the detector's box, and holds the swing back for
    // longer than it would take.
    RunFor(2);
    EXPECT_LT(Opening(), 1);
    player.SetPosition({9, 0, 0});
    // The swing starts only once the player has left and then needs its whole second.
    RunFor(1.1f);
    EXPECT_NEAR(Opening(), 80, 0.1f);
    EXPECT_FALSE(zone.ActiveSelf());
}

TEST_F(Doors, TheRollerDoorKeepsItsPaceHoweverOftenItIsEnabled) {
    Object& garage = Object::Create("Garage");
    MeshRenderer& leaf = AddRenderer(garage, nullptr, MakeMaterial());
    const Collider& blocker = AddBoxCollider(garage.AddChild("Blocker"), Vec3(1));
    auto& roller = garage.Add<Game::GarageRollerDoor>([&](Game::GarageRollerDoor& made) {
        made._doorRenderer = leaf;
        made._entranceBlocker = blocker.Owner();
        made._disableEntranceColliderWhenFullyOpen = true;
    });
    roller.SetEnabled(false);
    // Enabling it again must not start a second run of the motion, which would show below as a
    // door that is too fast.
    roller.SetEnabled(true);

    roller.Interact();
    RunFor(0.5f);
    EXPECT_NEAR(blocker.Owner().Position().y, 1, 0.05f);
    EXPECT_NEAR(leaf.ShownMaterial().textureScaleOffset.w, 0.25f, 0.02f);
    // The scroll shows on this renderer only, and the shared material keeps its offset.
    EXPECT_EQ(leaf.SharedMaterial()->textureScaleOffset.w, 0);
    // Half open still blocks the entrance; the collider goes off only at the end of the travel.
    EXPECT_TRUE(blocker.Enabled());
    RunFor(0.6f);
    EXPECT_FALSE(blocker.Enabled());
}

}  // namespace
