/*
 * Plays the workshop as its mechanic: details are picked up, fitted, taken off and dropped, and
 * the finished car is entered, driven and left. The tests act through the mechanic and the player,
 * and read the result from the game's own objects, the log and the events that Listen gathers.
 * Start, or one of the mechanic's starts, has to come first, because the static helpers look up
 * the car, the slots and the player's body in the running scene. Tests of saving make their
 * changes in an earlier run and then start again on the same data folder.
 */
#include "autoplay/Mechanic.h"
#include "content/models/Saloon.h"
#include "content/scenes/GameplayScene.h"
#include "content/screens/kit/Kit.h"
#include "content/workshop/SaloonDetails.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Enclosure.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Container.h"
#include "engine/ui/Inspect.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "play/PlayTest.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "workshop/assembly/CarConfigurationChecker.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/assembly/InstalledDetailWithScrews.h"
#include "workshop/assembly/ScrewView.h"
#include "workshop/car/CarFreezeController.h"
#include "workshop/player/LineHelper.h"
#include "workshop/player/NPCView.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/states/CarStates.h"
#include "workshop/player/states/FPSState.h"
#include "workshop/player/states/NPCInteractionState.h"
#include "workshop/player/states/ScrewingState.h"

using namespace engine;
using namespace Tavrin;
using namespace Tavrin::Characters;
using autoplay::Mechanic;
using testing::ElementsAre;
using testing::IsEmpty;
using enum InputCommandTypes;

namespace {

class PlayWorkshop : public PlayTest {
protected:
    static Object& Body() { return Mechanic::Game()._playerView->Owner(); }
    static Object& Saloon() { return Mechanic::Car().Owner(); }
    static Zelk_Engine& Motor() { return *Mechanic::Car().Controller->Engine(); }
    static float Frost() { return Saloon().Require<Car::CarFreezeController>().Frozen(); }
    static bool IsOutlined(std::string_view id) { return Mechanic::Slot(id)._effect->highlighted; }
    static bool IsShown(std::string_view id) { return Mechanic::Slot(id).Owner().ActiveSelf(); }
    static LineRenderer& GuideLine() { return *Mechanic::Game()._playerView->LineHelper->_lineRenderer; }
    static Car::ICarConstructorService& Tree() { return Container::OfScene()->Resolve<Car::ICarConstructorService>(); }

    /// The names of the cameras that draw onto the screen.
    static std::vector<std::string> Cameras() {
        std::vector<std::string> names;
        for (const Camera* camera : Camera::Live()) {
            if (camera->Owner().Tag() == Camera::MainTag)
                names.push_back(camera->Name());
        }
        return names;
    }

    /// The ids of such quest events, from now on.
    std::vector<std::string>& Listen(std::string name) {
        // The result refers into _heard, whose nodes do not move when more names are added, so it
        // stays good and grows as events come. Listening twice to one name would record its events
        // twice.
        Quests::QuestEventBus::Published.Add([this, name](const Quests::QuestEvent& event) {
            if (event.Name == name)
                _heard[name].push_back(event.Id);
        });
        return _heard[name];
    }

    // Needs room in the trunk, as storing the box must succeed. The box ceases to exist once it is
    // unpacked, so hold it in a Ref if it may be opened.
    Car::FurnitureBoxItem& Deliver(std::string_view id) {
        Car::FurnitureBoxItem& box = Instantiate(Content::DeliveryBoxTemplate());
        box.Pack(&Content::LooseDetailTemplate(id));
        EXPECT_TRUE(Saloon().Require<Car::CarTrunk>().TryStoreBox(&box));
        return box;
    }

    void BuildDriveAndGetOut(autoplay::Input input) {
        player.Start({.input = input});
        const auto& entered = Listen("EnteredCar");
        mechanic.FitAll();
        mechanic.GetIn();
        EXPECT_TRUE(Mechanic::Car().Controller->engineRunning);
        // At first the camera hangs on one mount, and after 14 m of driving on another.
        EXPECT_EQ(Ref(Camera::Main())->Owner().Parent()->Name(), "Director Mount");
        EXPECT_THAT(ui::ControlFaults(), IsEmpty());

        mechanic.DriveAhead(14);
        EXPECT_FALSE(player.Sees("Leave Car"));
        EXPECT_EQ(Ref(Camera::Main())->Owner().Parent()->Name(), "Pivot");
        mechanic.GetOut();

        EXPECT_THAT(Cameras(), ElementsAre("Player Camera"));
        EXPECT_THAT(entered, ElementsAre("Saloon"));
        EXPECT_FALSE(Mechanic::Car().Controller->engineRunning);
        EXPECT_LT(Distance(Body().Position(), Saloon().PointToWorld(Models::Saloon::DriverExit)), 0.4f);
        EXPECT_GT(Frost(), 0);
    }

    Mechanic mechanic{player};

private:
    std::map<std::string, std::vector<std::string>> _heard;
};

TEST_F(PlayWorkshop, ByTouchTheCarIsBuiltDrivenOutAndLeft) {
    BuildDriveAndGetOut(autoplay::Input::Touch);
}

TEST_F(PlayWorkshop, ByKeysAndMouseTheCarIsBuiltDrivenOutAndLeft) {
    BuildDriveAndGetOut(autoplay::Input::Keyboard);
}

TEST_F(PlayWorkshop, TreeSlotsAndLooseDetailsAgree) {
    player.Start();
    auto& checker = Object::Create("Checker").Add<Car::CarConfigurationChecker>();
    checker.CarView = Mechanic::Car();
    checker.CarConfig = Mechanic::Game()._carStateConfig;
    checker.ConfigViewCheck();
    checker.ViewConfigCheck();
    EXPECT_FALSE(log.Has("is missing from the"));
    // Two, as each direction of the check, from configuration to car and back, reports it once.
    EXPECT_EQ(log.Count("Battery found"), 2);
    EXPECT_EQ(Mechanic::Game()._preparedDetails.size(), Mechanic::Car().Details.size());

    // An id that fits no slot proves that the silence above means agreement and not a check that
    // says nothing.
    checker.CarConfig->DetailConfigs.front().ID = "Turbine";
    checker.ConfigViewCheck();
    EXPECT_TRUE(log.Has("Turbine is missing from the car view"));
}

TEST_F(PlayWorkshop, AHeldDetailShowsItsGhostAndLineUntilItIsFitted) {
    player.Start();
    const auto& installs = Listen("DetailInstalled");
    const Car::HighlightConfiguration& looks = *Mechanic::Game()._highlightConfiguration;
    const MeshRenderer& slot = Mechanic::Slot("Battery").Owner().Require<MeshRenderer>();

    mechanic.PickUp("Battery");
    // Looking up and away keeps the slot out of view, so the ghost wears the material for a
    // possible place, not the one for the slot looked at.
    mechanic.LookAt(Body().Position() + Vec3(0, 9, 3));
    EXPECT_TRUE(IsShown("Battery"));
    EXPECT_EQ(slot.SharedMaterial(), looks.PossibleMaterial);
    EXPECT_THAT(GuideLine().positions, ElementsAre(Mechanic::Held()->Owner().Position(), slot.Owner().Position()));

    mechanic.Approach(slot.Owner());
    EXPECT_EQ(slot.SharedMaterial(), looks.HoverMaterial);
    EXPECT_THAT(ui::TextFaults(), IsEmpty());
    // Kept by reference, because nothing is held after the fitting; the same object must sit
    // within the slot and later come back to the hands.
    const Object& carried = Mechanic::Held()->Owner();
    mechanic.Use(Install);

    EXPECT_TRUE(carried.IsWithin(slot.Owner()));
    EXPECT_FALSE(slot.Enabled() || IsOutlined("Battery") || GuideLine().Enabled());
    // A single fitting publishes the event twice, and this pins both.
    EXPECT_THAT(installs, ElementsAre("Battery", "Battery"));

    mechanic.TakeOff("Battery");
    EXPECT_EQ(&Ref(Mechanic::Held())->Owner(), &carried);
    mechanic.LookAt(Body().Position() + Vec3(0, 9, 3));
    mechanic.Use(Drop);
    EXPECT_FALSE(IsShown("Battery") || GuideLine().Enabled());
    EXPECT_TRUE(player.WaitUntil([&] { return carried.Require<Rigidbody>().IsKinematic(); }));
}

TEST_F(PlayWorkshop, ADetailDroppedAgainstAWallStaysOnThisSideOfIt) {
    player.Start();
    mechanic.PickUp("Front Left Wheel");
    mechanic.WalkTo({0, 0, 4});
    mechanic.LookAt({0, 1.6f, 20});
    // The wall appears when the wheel is already held out in front. It is centred at z 4.55 and
    // 0.1 m thick, so its near face is at 4.5, half a metre from the player.
    AddBoxCollider(Object::Create("Wall"), {6, 4, 0.1f}, {0, 2, 4.55f});
    mechanic.Use(Drop);
    player.Wait(2);
    EXPECT_LT(Mechanic::Loose("Front Left Wheel").Owner().Position().z, 4.5f);
}

TEST_F(PlayWorkshop, AHeldDetailKeepsOutOfABenchThatThePlayerStandsAt) {
    player.Start();
    // The bench reaches from z 4.35 to 5.15 and up to 0.9, so its edge is 0.35 m in front of a
    // player at z 4.
    const Bounds bench = Bounds::Around({0, 0.45f, 4.75f}, {3, 0.9f, 0.8f});
    for (const char* id : {"Battery", "Cylinder Head", "Carburettor"}) {
        mechanic.PickUp(id);
        mechanic.WalkTo({0, 0, 4});
        Object& table = Object::Create("Bench");
        AddBoxCollider(table, bench.Size(), bench.Center());
        for (const Vec3& look : {Vec3(0, 0.9f, 4.7f), Vec3(0, 1.2f, 6), Vec3(0.8f, 0.9f, 4.5f)}) {
            mechanic.LookAt(look);
            player.Wait(0.5f);
            Bounds held = Bounds::Around(Mechanic::Held()->Owner().Position());
            for (const MeshRenderer* mesh : Mechanic::Held()->Owner().GetAllInChildren<MeshRenderer>())
                held.Include(mesh->WorldBounds());
            // A box around a turned detail is larger than the detail: allow it a little.
            constexpr float Slack = 0.05f;
            EXPECT_FALSE(bench.Intersects({held.min + Slack, held.max - Slack}))
                << id << " sinks into the bench looking at " << look.x << " " << look.y << " " << look.z;
        }
        // Both the bench and the detail must go before the next round, or they would be in the way
        // of it.
        table.Destroy();
        mechanic.Use(Drop);
        player.Wait(0.5f);
    }
}

TEST_F(PlayWorkshop, TheCrosshairAndTheControlsFollowTheWindow) {
    player.Start();
    // The two sizes are 4:3 and 21:9. The controls are checked in each with different offers, at a
    // door and with a detail in hand.
    player.Resize({960, 720});
    mechanic.Fit("Battery");
    mechanic.Approach(Mechanic::Slot("Driver Door").Owner());
    EXPECT_THAT(ui::ControlFaults(), IsEmpty());
    player.Resize({1680, 720});
    mechanic.PickUp("Distributor");
    EXPECT_THAT(ui::ControlFaults(), IsEmpty());
    EXPECT_THAT(ui::TextFaults(), IsEmpty());
}

TEST_F(PlayWorkshop, RefusalsSayWhatIsInTheWay) {
    player.Start();
    mechanic.PickUp("Radiator Hose");
    // The hose needs both details first, so the hint names them, they light up, and no line leads
    // to a place it cannot go yet.
    EXPECT_TRUE(player.Reads("Radiator Cylinder Head "));
    EXPECT_TRUE(IsOutlined("Radiator") && IsOutlined("Cylinder Head") && !GuideLine().Enabled());
    mechanic.Use(Drop);
    EXPECT_FALSE(IsShown("Radiator") || IsShown("Cylinder Head") || IsShown("Radiator Hose"));

    mechanic.Fit("Engine Block");
    mechanic.Fit("Cylinder Head");
    // The cylinder head sits on the block, so the block is refused and the head is outlined as the
    // reason.
    mechanic.TakeOff("Engine Block");
    EXPECT_TRUE(Mechanic::IsInstalled("Engine Block") && IsOutlined("Cylinder Head") && !Mechanic::Held());

    mechanic.TryToGetIn();
    EXPECT_TRUE(Mechanic::IsIn<FPSState>());
    EXPECT_TRUE(player.Reads(Localization::LocaleOr("", "car_not_ready")));
}

TEST_F(PlayWorkshop, AHalfBuiltCarIsTheSameAfterARestart) {
    InEarlierRun([&] {
        player.Start();
        mechanic.Fit("Engine Block");
        mechanic.Fit("Rear Left Wheel");
        mechanic.TakeOff("Front Bumper");
    });
    player.Start();
    player.Wait(2);
    for (const Models::Saloon::Detail& detail : Models::Saloon::Details()) {
        const bool wasChanged =
            detail.id == "Engine Block" || detail.id == "Rear Left Wheel" || detail.id == "Front Bumper";
        // A detail shows if it was missing and got changed, or was there and left alone. Engine
        // Block: missing and changed, so shown. Front Bumper: there and changed, so hidden.
        EXPECT_EQ(IsShown(detail.id), detail.missingAtFirst == wasChanged) << detail.id;
    }
    // An installed detail must not also lie about loose, so the search for it has to fail.
    EXPECT_THROW(Mechanic::Loose("Engine Block"), autoplay::Failure);
    mechanic.FitAll();
}

TEST_F(PlayWorkshop, EveryDetailComesOffAndIsWithinReachAfterARestart) {
    InEarlierRun([&] {
        mechanic.StartWithFinishedCar();
        std::vector<Car::InstalledDetail*> slots = Mechanic::Car().Slots();
        // Goes backwards through the slots, so details that rest on others come off before them.
        for (std::ranges::reverse(slots); const Car::InstalledDetail* slot : slots) {
            mechanic.TakeOff(slot->ID);
            // Looks outward, away from the scene's origin, so that the details are dropped on the
            // far side of the player: from (2, 0, 1) the gaze goes to (6, 2, 3).
            mechanic.LookAt(Body().Position() * 3.f + Axis::Up * 2.f);
            mechanic.Use(Drop);
        }
    });
    player.Start();
    EXPECT_FALSE(std::ranges::any_of(Mechanic::Car().Slots(), [](const auto* slot) { return IsShown(slot->ID); }));
    mechanic.FitAll();
    EXPECT_TRUE(Tree().CarAssembled());
}

TEST_F(PlayWorkshop, ASaveWithNeitherCarGetsTheDefaultOne) {
    InEarlierRun([&] {
        player.Start();
        Services::GameState& saved = *Services::RuntimeServices::Storage()->GetGameState();
        // With both the saved car and the active id unknown, nothing in the save matches, and the
        // next start must fall back to the default.
        saved.Cars.front().ID = "Retired Model";
        saved.ActiveCarId = "Sold Model";
        Services::RuntimeServices::Storage()->ForceSave();
    });
    player.Start();
    EXPECT_EQ(Services::RuntimeServices::Storage()->GetActiveCarId(), "Saloon");
    mechanic.Fit("Battery");
}

TEST_F(PlayWorkshop, AnOlderSaveOfTheConfiguredCarIsFittedWhenTheActiveOneIsGone) {
    InEarlierRun([&] {
        player.Start();
        Services::GameState& saved = *Services::RuntimeServices::Storage()->GetGameState();
        // The car's record stays but lacks one detail, as if it had been saved before that detail
        // existed. The next start must pick this car and add the entry.
        std::erase_if(saved.Cars.front().Details, [](const Car::CarDetailState& each) { return each.ID == "Battery"; });
        saved.ActiveCarId = "Sold Model";
        Services::RuntimeServices::Storage()->ForceSave();
    });
    player.Start();
    Services::StorageService& storage = *Services::RuntimeServices::Storage();
    EXPECT_EQ(storage.GetActiveCarId(), "Saloon");
    ASSERT_NE(storage.GetCarState("Saloon")->FindDetail("Battery"), nullptr);
    mechanic.Fit("Battery");
}

TEST_F(PlayWorkshop, TheCarFreezesOutsideAndThawsToItsOwnFigures) {
    mechanic.StartInCar();
    EXPECT_EQ(Frost(), 0);
    mechanic.DriveAhead(12);
    mechanic.Stop();
    // Outside, frost grows by one a second, so this waits until it stands at 50. The engine then
    // gives three quarters of its figures: 7000 x 0.75 is 5250 and 200 x 0.75 is 150.
    player.Wait(50 - Frost());
    EXPECT_NEAR(Motor().maxEngineRPM, 5250, 5);
    EXPECT_NEAR(Motor().maximumTorqueAsNM, 150, 0.2f);
    EXPECT_NEAR(Saloon().Descendant("Body").Require<MeshRenderer>().ShownMaterial().frozen, 0.5f, 0.01f);

    // Puts the car back at the origin, where it thaws; 50 must be gone within 10.5 s. The figures
    // have to be exactly the first ones, with nothing left of the scaling.
    Mechanic::Car()._carRigidbody->SetPose({}, {});
    player.Wait(10.5f);
    EXPECT_EQ(Motor().maxEngineRPM, 7000);
    EXPECT_EQ(Motor().maximumTorqueAsNM, 200);
}

TEST_F(PlayWorkshop, ACarburettorFittedInTheColdCountsAfterTheThaw) {
    player.Start();
    mechanic.Fit("Engine Block");
    mechanic.Fit("Cylinder Head");
    mechanic.PickUp("Carburettor");
    // A torque of its own, unlike the engine's 200, tells later whether the new value was taken
    // over.
    Mechanic::Held()->maximumTorqueAsNM = 260;
    mechanic.Approach(Mechanic::Slot("Carburettor").Owner());
    Saloon().Require<Car::CarFreezeController>()._frozen = 80;
    mechanic.Use(Install);
    player.RunFrames();
    // Frost of 50 costs a quarter, so 80 costs 40 percent if the loss grows evenly: 260 x 0.6 is
    // 156, below 170.
    EXPECT_LT(Motor().maximumTorqueAsNM, 170);
    // Long enough for 80 to thaw; the full 260 then shows that the cold engine's reduced figure
    // was not kept as its own.
    player.Wait(17);
    EXPECT_EQ(Motor().maximumTorqueAsNM, 260);
}

TEST_F(PlayWorkshop, GettingInIgnoresASecondPressAndForgetsAHeldKey) {
    mechanic.StartWithFinishedCar({.input = autoplay::Input::Keyboard});
    const auto& entered = Listen("EnteredCar");
    mechanic.TryToGetIn();
    // A goes down on the way into the car and comes up while driving. Had the walking player kept
    // it as held, the body would drift after getting out.
    player.SetKey(Key::A, true);
    player.TapKey(Key::E);
    player.Wait(2);
    player.SetKey(Key::A, false);
    EXPECT_THAT(entered, ElementsAre("Saloon"));

    mechanic.GetOut();
    const Vec3 place = Body().Position();
    player.Wait(1);
    EXPECT_LT(Distance(Body().Position(), place), 0.05f);
}

TEST_F(PlayWorkshop, OneCameraIsOnWhicheverViewTheDriverChooses) {
    mechanic.StartInCar();
    player.Tap("Change Camera");
    EXPECT_THAT(Cameras(), ElementsAre("Cabin Camera"));
    EXPECT_EQ(Camera::Main()->Owner().Parent()->Name(), "Director Mount");

    mechanic.DriveAhead(12);
    mechanic.Stop();
    EXPECT_THAT(Cameras(), ElementsAre("Vehicle Camera"));
    player.Tap("Change Camera");
    player.Drag(Vec2(640, 400), {200, 0});
    player.Wait(0.5f);
    EXPECT_THAT(Cameras(), ElementsAre("Cabin Camera"));
    EXPECT_GT(SignedAngle(Saloon().Forward(), Camera::Main()->Owner().Forward(), Axis::Up), 20);

    mechanic.GetOut();
    EXPECT_THAT(Cameras(), ElementsAre("Player Camera"));
}

TEST_F(PlayWorkshop, ABlockedDoorKeepsTheDriverIn) {
    mechanic.StartInCar();
    Object& wall = Object::Create("Wall");
    wall.SetLayer(Layers::Find("Zelk_Obstacle"));
    // Stands from x -1.5 to -1.3, close beside the driver's door.
    AddBoxCollider(wall, {0.2f, 2, 4}, {-1.4f, 1, 0});
    mechanic.Stop();
    player.Tap("Leave Car");
    EXPECT_TRUE(Mechanic::IsIn<DrivingState>());
    EXPECT_TRUE(player.Reads(Localization::LocaleOr("", "car_door_locked")));
    // Checks that the door is blocked by a wall on the default layer too.
    wall.SetLayer(Layers::Default);
    EXPECT_FALSE(Mechanic::Car().IsDoorOpeningAvailable());
    // Gone at once rather than at the end of the frame, since getting out follows directly.
    wall.DestroyNow();
    mechanic.GetOut();
}

TEST_F(PlayWorkshop, TheOfferToGetInEndsOnWalkingAwayWhateverOneLooksAt) {
    mechanic.StartInCar();
    mechanic.GetOut();
    mechanic.LookAt(Body().Position() + Vec3(0, 1, -9));
    // The offer depends on nearness and not on the gaze: it stands while the player looks
    // elsewhere and ends 2 m further off.
    EXPECT_EQ(Mechanic::MainCommand(), EnterCar);
    mechanic.WalkTo(Body().Position() + Axis::Back * 2.f);
    EXPECT_FALSE(player.Sees("On Foot/Interact"));
}

TEST_F(PlayWorkshop, ABoxGoesFromTheTrunkToTheHandsAndOpensOnce) {
    player.Start();
    const auto& taken = Listen("BoxTakenFromTrunk");
    const auto& unpacked = Listen("BoxUnpacked");
    // A Ref turns false when its object is gone, which the check near the end uses.
    const Ref left = &Deliver("Radiator");
    const Ref box = &Deliver("Battery");
    Deliver("Hood");
    auto& trunk = Saloon().Require<Car::CarTrunk>();
    EXPECT_TRUE(trunk.IsFull());
    EXPECT_FALSE(box->_colliders.front()->Enabled());

    mechanic.SetDoor("Trunk Lid", true);
    mechanic.PickUp(*box);
    EXPECT_THAT(taken, ElementsAre("Battery"));
    EXPECT_TRUE(left->Rigidbody()->IsKinematic());
    // Battery was second in and leaves slot 1 empty, counted from 0; the next delivery has to land
    // there.
    EXPECT_EQ(Deliver("Exhaust").Owner().Parent(), trunk._slots[1]);

    // Neither a second tap, nor a drop, nor a menu that hides the player may lose the detail.
    mechanic.Use(OpenBox);
    mechanic.Use(OpenBox);
    mechanic.UseAlt(Drop);
    Mechanic::Game().PlayerModes().SetState<NPCInteractionState>();
    player.Wait(1);
    Mechanic::Game().PlayerModes().SetState<FPSState>();
    player.RunFrames(2);

    EXPECT_FALSE(box);
    EXPECT_THAT(unpacked, ElementsAre("Battery"));
    mechanic.InstallHeld();
    EXPECT_TRUE(Mechanic::IsInstalled("Battery"));
}

TEST_F(PlayWorkshop, TheShutLidsHideTheBayAndTheTrunkFromOutsideTheCarAlone) {
    mechanic.StartWithFinishedCar();
    const MeshRenderer& bay = Saloon().Descendant(Models::Saloon::BayEquipmentName).Require<MeshRenderer>();
    const MeshRenderer& trunk = Saloon().Descendant(Models::Saloon::TrunkEquipmentName).Require<MeshRenderer>();
    // Points in the car's own axes: before it to the left, behind it to the right, and above. A
    // part counts as hidden if it is enclosed from all three.
    const Vec3 eyes[] = {{-1.6f, 1.7f, 3.2f}, {1.4f, 1.9f, -4}, {0, 2.6f, 0.2f}};
    const auto hidden = [&](const MeshRenderer& renderer) {
        return std::ranges::all_of(eyes,
                                   [&](Vec3 eye) { return IsEnclosedFrom(renderer, Saloon().PointToWorld(eye)); });
    };
    const auto expectHidden = [&](bool bayHidden, bool trunkHidden) {
        EXPECT_EQ(hidden(bay), bayHidden);
        EXPECT_EQ(hidden(trunk), trunkHidden);
        // From the driver's eye neither may count as enclosed, whatever the lids do.
        const Vec3 inside = Saloon().PointToWorld(Models::Saloon::Layout().driverEye);
        EXPECT_FALSE(IsEnclosedFrom(bay, inside));
        EXPECT_FALSE(IsEnclosedFrom(trunk, inside));
    };
    {
        SCOPED_TRACE("all shut");
        expectHidden(true, true);
    }
    // A missing cover leaves a hole, and a missing lid stands up as a ghost.
    const struct {
        const char* cover;
        bool takenOff, bayHidden, trunkHidden;
    } openings[] = {
        {Models::Saloon::Ids::Hood, false, false, true},
        {Models::Saloon::Ids::TrunkLid, false, true, false},
        {Models::Saloon::Ids::TrunkLid, true, true, false},
        {Models::Saloon::Ids::Headlights[0], true, false, true},
    };
    for (const auto& opening : openings) {
        SCOPED_TRACE(testing::Message() << opening.cover << (opening.takenOff ? " taken off" : " open"));
        opening.takenOff ? mechanic.TakeOff(opening.cover) : mechanic.SetDoor(opening.cover, true);
        expectHidden(opening.bayHidden, opening.trunkHidden);
        opening.takenOff ? mechanic.InstallHeld() : mechanic.SetDoor(opening.cover, false);
        // Each round puts back what it opened, so the next starts from a shut car.
        expectHidden(true, true);
    }
}

TEST_F(PlayWorkshop, LookingFromAPersonStraightAtADoorOffersTheDoor) {
    player.Start();
    Object& person = Object::Create("Person");
    person.SetLayer(Layers::Find("NPC"));
    person.Add<NPC::NPCView>()._npcUI = Object::Create("Screen");
    const Object& door = Mechanic::Slot("Driver Door").Owner();
    mechanic.Approach(door);
    const Object& eye = Camera::Main()->Owner();
    // A small box 0.4 m before the eye puts the person between the player and the door, right on
    // the line of sight.
    AddBoxCollider(person, Vec3(0.1f), eye.Position() + eye.Forward() * 0.4f);
    player.RunFrames();
    EXPECT_EQ(Mechanic::MainCommand(), NPCInteraction);

    person.SetActive(false);
    player.RunFrames();
    EXPECT_EQ(Mechanic::MainCommand(), OpenClose);
}

TEST_F(PlayWorkshop, TheScrewingModeTurnsTheTouchedScrew) {
    player.Start();
    mechanic.Fit("Front Left Wheel");
    player.Wait(1.2f);
    mechanic.Approach(Mechanic::Slot("Front Left Wheel").Owner());
    Mechanic::Game().PlayerModes().SetState<ScrewingState>();
    player.RunFrames();
    EXPECT_THAT(Cameras(), ElementsAre("Front Left Wheel Close-Up"));

    const Car::ScrewView& screw = *Mechanic::Slot("Front Left Wheel").AsDetailWithScrews()->Screws[2];
    EXPECT_TRUE(screw._body->Require<MeshRenderer>().IsActiveAndEnabled());
    // Aims the tap at the screw's place on the screen as the close-up camera sees it.
    player.Tap(Vec2(Camera::Main()->WorldToScreen(screw.Owner().Position())));
    EXPECT_TRUE(player.WaitUntil(Mechanic::IsIn<FPSState>, 2));
    // The four bolts of a fitted wheel start loose; the tap tightens number 2 and leaves 0, 1 and
    // 3. Taking the wheel off loosens number 2 again.
    EXPECT_THAT(*Tree().GetUnscrewedBolts("Front Left Wheel"), ElementsAre(0, 1, 3));

    mechanic.TakeOff("Front Left Wheel");
    EXPECT_THAT(*Tree().GetUnscrewedBolts("Front Left Wheel"), ElementsAre(0, 1, 2, 3));
}

TEST_F(PlayWorkshop, TheAssembleButtonFitsEverythingAlsoWhileADetailIsHeld) {
    // Builds the scene by hand, so that the entry point can be given a button that the test then
    // taps.
    player.Start({.stage = [] {
        Content::BuildGameplayScene();
        Scene::Find<Game::GameplayEntryPoint>(Inactive::Include)->_assembleButton = Kit::AddIconButton<Input::UIButton>(
            Kit::AddCanvas("Cheats", 90), "Assemble", {.icon = "wrench", .at = {.anchor = ui::Anchor::Top}});
    }});
    // Without the usual start there is no frame hub, which the scene waits for and then makes itself.
    player.Wait(9.5f);
    // Not ready at 9.5 s, and the timeout is logged by 10.5 s: the wait for the hub ends in
    // between.
    EXPECT_FALSE(Services::RuntimeServices::Gameplay());
    player.Wait(1);
    EXPECT_TRUE(log.TakeError("CentralUpdater.Instance is null after timeout"));

    mechanic.PickUp("Carburettor");
    // The held carburettor is among the details to be fitted; dropping afterwards must not empty
    // its slot.
    player.Tap("Assemble");
    mechanic.Use(Drop);
    for (const Car::InstalledDetail* slot : Mechanic::Car().Slots())
        EXPECT_TRUE(Mechanic::IsInstalled(slot->ID) && IsShown(slot->ID)) << slot->ID;
}

TEST_F(PlayWorkshop, TheSceneCanBeLeftWhileDrivingAndEnteredAgain) {
    mechanic.StartInCar();
    // The subject is the car while driving and the player's body on foot, which the second entry
    // must begin with.
    EXPECT_EQ(Services::RuntimeServices::Gameplay()->GetSubjectTransform(), &Saloon());
    Scene::Load("MainMenu");
    player.AwaitScene("MainMenu");
    EXPECT_FALSE(Services::RuntimeServices::Gameplay());

    Scene::Load("Gameplay");
    player.AwaitScene("Gameplay");
    EXPECT_EQ(Services::RuntimeServices::Gameplay()->GetSubjectTransform(), &Body());
    mechanic.GetIn();
    mechanic.DriveAhead(5);
}

TEST_F(PlayWorkshop, EachMissingDetailShowsAboveTheFloorAsSoonAsItIsPickedUp) {
    player.Start();
    for (const Models::Saloon::Detail& detail : Models::Saloon::Details()) {
        if (!detail.missingAtFirst)
            continue;
        // The mechanic still looks down at where it lay, as a player does.
        mechanic.PickUp(detail.id);
        player.Wait(0.5f);
        const std::vector<MeshRenderer*> meshes = Mechanic::Held()->Owner().GetAllInChildren<MeshRenderer>();
        // Starts from a real mesh, so the detail must have at least one; beginning with empty
        // bounds at the origin would pull the centre.
        Bounds held = meshes.front()->WorldBounds();
        for (const MeshRenderer* mesh : meshes)
            held.Include(mesh->WorldBounds());
        const float floor = Body().Position().y;  // the player stands on it
        EXPECT_GT(held.Center().y, floor) << detail.id << " sinks into the floor";
        mechanic.Use(Drop);
        player.Wait(0.5f);
    }
}

}  // namespace
