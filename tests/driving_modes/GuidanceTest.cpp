/*
 * Checks what guides a player on the road: the arrow above the view, the icons over the vehicles
 * and the camera that feeds the minimap. The fixture adds its rig, minimap and two extra cars to
 * the shared mission scene and runs three frames, so a test starts with the guidance already at
 * work. The tests then change a public field, a pose or an active flag, run frames and read the
 * outcome from the objects themselves. An icon is looked up among the children of its vehicle.
 */
#include "content/vehicles/SaloonVehicle.h"
#include "driving_modes/MissionTest.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_ArrowIndicator.h"
#include "driving_modes/missions/Pelto_Camera.h"
#include "driving_modes/missions/Pelto_MinimapManager.h"
#include "driving_modes/missions/Pelto_Minimap_Camera.h"
#include "engine/render/Camera.h"
#include "vehicle/core/Zelk.h"
#include "vehicle_control/camera/Zelk_Camera.h"

using namespace engine;

namespace {

/// The mission scene with a vehicle camera that carries the arrow, the minimap, a police car and a stranger's car.
class Guidance : public MissionTest {
protected:
    Guidance() {
        Scene::Assemble([this] {
            Object& rig = Object::Create("Vehicle Camera");
            rig.AddChild("Eye").Add<Camera>();
            zelkCamera = rig.Add<Zelk_Camera>();
            arrowDriver = rig.Add<Pelto_Camera>();
            minimap = Object::Create("Minimap").Add<Pelto_MinimapManager>();
            police = &AddSaloon("Police Car", {60, 0, 0});
            police->Owner().Add<Pelto_AI_Cop>();
            stranger = &AddSaloon("Stranger", {-60, 0, 0});
            stranger->Owner().SetActive(false);
        });
        // The player's car came before the vehicle registry, which hears of it as it is enabled again.
        car->SetEnabled(false);
        car->SetEnabled(true);
        RunFrames(3);
    }

    // Places the root before building the car on it. The saloon's description is copied first, so
    // clearing dressWheel affects this car and not the next one that asks for a description.
    static Zelk_CarController& AddSaloon(std::string name, Vec3 at) {
        Object& root = Object::Create(std::move(name));
        root.SetPosition(at);
        Tavrin::Content::VehicleDescription description = Tavrin::Content::SaloonDescription();
        description.dressWheel = nullptr;
        return Tavrin::Content::BuildVehicle(root, description).car;
    }

    // Answers "none" for a vehicle without an icon, so a test can compare names without first
    // checking for null.
    static std::string IconOf(const Zelk_CarController& vehicle) {
        const auto* icon = vehicle.Owner().GetInChildren<Pelto_MinimapItem>();
        return icon ? icon->Owner().Name() : "none";
    }

    Ref<Zelk_Camera> zelkCamera;
    Ref<Pelto_Camera> arrowDriver;
    Ref<Pelto_MinimapManager> minimap;
    // Plain pointers, good for as long as the two cars exist; a test that destroys one must not
    // use its pointer afterwards.
    Zelk_CarController* police = nullptr;
    Zelk_CarController* stranger = nullptr;
};

TEST_F(Guidance, TheArrowComesCloserForAWiderViewAndShowsOnlyAMissionsTarget) {
    Begin(*raceMarker);
    Pelto_ArrowIndicator& arrow = *arrowDriver->ArrowIndicator();
    // The expected pull fits a ramp from 0 at 40 to -1 at 60, flat on both sides: 50 is halfway
    // and gives -0.5, while 30 stays at 0 and 75 at -1.
    for (const auto& [fieldOfView, pull] : {std::pair{50.f, -0.5f}, {40, 0}, {30, 0}, {60, -1}, {75, -1}}) {
        zelkCamera->targetFieldOfView = fieldOfView;
        RunFrames();
        EXPECT_TRUE(arrow.Owner().ActiveSelf());
        EXPECT_EQ(arrow.extraOffset, Vec3(0, 0, pull)) << fieldOfView;
    }
    EXPECT_EQ(arrow.target, race->currentTarget);

    // The mission is still running here, so losing control is by itself enough to hide the arrow
    // and zero its target.
    car->canControl = false;
    RunFrames();
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
    EXPECT_EQ(arrow.target, Vec3());

    controller->MissionCompleted(false);
    // Control returns after the mission has ended, so the arrow now stays hidden for want of a
    // mission.
    car->canControl = true;
    RunFrames();
    EXPECT_FALSE(arrow.Owner().ActiveSelf());
}

TEST_F(Guidance, TheArrowFloatsAheadOfItsRootAndTurnsTowardTheTarget) {
    Ref<Pelto_ArrowIndicator> arrow;
    Scene::Assemble([&] {
        Object& root = Object::Create("Root");
        root.SetPose({0, 2, 0}, Euler(0, 90, 0));
        arrow = Object::Create("Arrow").Add<Pelto_ArrowIndicator>();
        arrow->root = root;
        arrow->target = {0, 0, 300};
    });
    RunFor(3);
    // The root is turned 90 degrees and faces +x, so the arrow hangs 5 ahead of it and 1.5 above
    // its height of 2.
    EXPECT_THAT(arrow->Owner().Position(), IsNear(Vec3(5, 3.5f, 0), 0.01f));
    EXPECT_GT(Dot(arrow->Owner().Forward(), Axis::Forward), 0.95f);
    // The target lies at height 0 and the arrow at 3.5, so the arrow has to dip slightly.
    EXPECT_LT(arrow->Owner().Forward().y, 0);

    arrow->CleanTarget();
    RunFor(3);
    // With no target the arrow settles on world +z, not on the root's heading of +x.
    EXPECT_GT(Dot(arrow->Owner().Forward(), Axis::Forward), 0.99f);
}

TEST_F(Guidance, EachVehicleGetsItsKindOfIconOnceItIsActive) {
    RunFrames();
    EXPECT_EQ(IconOf(*car), "Player Icon(Clone)");
    EXPECT_EQ(IconOf(*police), "Police Icon(Clone)");
    // The stranger has been inactive since the fixture built it, so it has not been given an icon
    // yet.
    EXPECT_EQ(IconOf(*stranger), "none");

    stranger->Owner().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(IconOf(*stranger), "Opponent Icon(Clone)");
    // Two frames have passed with the stranger active, which would show an icon being added again
    // on every frame.
    EXPECT_EQ(stranger->Owner().GetAllInChildren<Pelto_MinimapItem>().size(), 1u);
}

TEST_F(Guidance, TheMapTurnsWithTheCarAndItsIconsDoNot) {
    Zelk::Transport(car, {-100, 0, 0}, Euler(0, 90, 0));
    RunFrames(2);
    const Object& eye = minimap->MinimapCamera()->Owner();
    EXPECT_THAT(eye.Position(), IsNear(car->Owner().Position() + Vec3(0, 100, 0), 0.01f));
    EXPECT_THAT(eye.Forward(), IsNear(Axis::Down, 0.001f));
    // The car now faces +x, so the top of the map must point along +x too. The icon checked below
    // keeps facing +z, and at 25 above the car it lies under the camera's 100.
    EXPECT_THAT(eye.Up(), IsNear(Axis::Right, 0.001f));

    const Object& icon = car->Owner().GetInChildren<Pelto_MinimapItem>()->Owner();
    EXPECT_THAT(icon.Position(), IsNear(car->Owner().Position() + Vec3(0, 25, 0), 0.01f));
    EXPECT_THAT(icon.Forward(), IsNear(Axis::Forward, 0.001f));
}

}  // namespace
