/*
 * Crashes, slides and drives a car on the proving ground and checks what can be seen and heard of
 * it: dents, lamps, panels, tyres, dials, marks, snow and engine sound. Start comes first, after
 * which Car and Damage follow whichever vehicle is active. Dents are the distance between the live
 * vertices of the shell and the undamaged copy that the damage part keeps. Meshes are written over
 * several frames, so a change of shape is read after some frames have passed. The sound tests open
 * a loopback output before Start and render from it by hand.
 */
#include "content/scenes/ProvingGround.h"
#include "content/vehicles/CatalogueCars.h"
#include "engine/audio/AudioOutput.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Preferences.h"
#include "play/PlayTest.h"
#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/damage/Zelk_DetachablePart.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_Audio.h"
#include "vehicle/effects/Zelk_Light.h"
#include "vehicle/effects/Zelk_Skidmarks.h"
#include "vehicle_control/ui/Zelk_Visual_Dashboard.h"

using namespace engine;
namespace ProvingGround = Tavrin::Content::ProvingGround;

namespace {

/// Frames for the workers to write every mesh of a car, one after the other.
constexpr int Settle = 20;

/// How the shell of a car stands against its undamaged shape.
struct Dents {
    float front = 0;  ///< the most that a vertex in the front half has moved, in metres
    float rear = 0;   ///< the same in the rear half
};

class PlayVehicleEffects : public PlayTest {
protected:
    void Start() {
        player.Start({.stage = ProvingGround::BuildScene, .input = autoplay::Input::Keyboard});
        player.Wait(1.5f);
    }

    static Zelk_CarController& Car() { return *Zelk_SceneManager::Instance().activePlayerVehicle; }
    static Zelk_Damage& Damage() { return *Car().Damage(); }

    static const std::vector<Vec3>& Shell(Zelk_CarController& car) {
        return car.Owner().Descendant("Shell").Require<MeshRenderer>().mesh->vertices;
    }

    // Needs entry 0 of the stored meshes to be the shell, with its vertices in the same order as
    // the live ones.
    static Dents DentsOf(Zelk_CarController& car) {
        const std::vector<Vec3>& now = Shell(car);
        const std::vector<Vec3>& original = car.Damage()->originalMeshData.at(0).meshVerts;
        Dents dents;
        for (std::size_t i = 0; i < now.size(); ++i) {
            // The undamaged position picks the half, so a vertex pushed across the middle still
            // counts where it began. One at z 1.9 that moves to 1.8 raises front to at least 0.1;
            // one at z 0 belongs to the rear.
            float& half = original[i].z > 0 ? dents.front : dents.rear;
            half = Max(half, Distance(now[i], original[i]));
        }
        return dents;
    }

    static bool AnyHeadlampBroken() {
        for (const Zelk_Light* lamp : Car().Owner().GetAllInChildren<Zelk_Light>(Inactive::Include)) {
            if (lamp->lightType == Zelk_Light::LightType::Headlight_LowBeam && lamp->broken)
                return true;
        }
        return false;
    }

    static float WeakestPanel() {
        // Starts at full strength, which is also the answer for a car without detachable parts.
        float weakest = 100;
        for (const Zelk_DetachablePart* part : Car().Owner().GetAllInChildren<Zelk_DetachablePart>(Inactive::Include))
            weakest = Min(weakest, part->strength);
        return weakest;
    }

    /// Drives nose first into the wall of the crash lane from 30 m away.
    void CrashIntoTheWall() {
        // Turned by 180 degrees, the car faces towards negative z from 32 m beyond the wall's
        // position.
        Zelk::Transport(&Car(), ProvingGround::CrashWall + Vec3(0, 0, 32), Euler(0, 180, 0));
        player.RunFrames();
        // The comma presses W at each poll and then gives the condition, so the wait ends as soon
        // as the damage part no longer calls the car repaired.
        player.Await("a crash", [&] { return player.SetKey(Key::W, true), !Damage().repaired; }, 15);
        player.SetKey(Key::W, false);
        player.Wait(1);
    }
};

}  // namespace

TEST_F(PlayVehicleEffects, ACrashDentsTheFrontBreaksALampAndLoosensAPanelOfThatCarAlone) {
    Start();
    Zelk_CarController& saloon = Car();
    const Pose aside = ProvingGround::StartOn(Tavrin::Content::Ground::Ice);
    Zelk_CarController& other =
        Resources::LoadTemplate(Tavrin::Content::CatalogueTemplate(Tavrin::Models::CarKind::Saloon))
            ->Instantiate(aside.position, aside.rotation)
            .Require<Zelk_CarController>();
    player.RunFrames();
    // Makes the first car the active one again, since Car, Damage and the crash below act on
    // whichever car is active.
    Zelk::RegisterPlayerVehicle(saloon);
    CrashIntoTheWall();

    const Dents dents = DentsOf(Car());
    EXPECT_GT(dents.front, 0.05f);
    EXPECT_LT(dents.rear, 1e-4f);
    EXPECT_TRUE(AnyHeadlampBroken());
    EXPECT_LE(WeakestPanel(), 50);
    // Both cars are saloons, so a mesh shared between them would show the dents here too.
    EXPECT_EQ(DentsOf(other).front, 0);
    EXPECT_FALSE(other.Damage()->repairNow || !other.Damage()->repaired);

    player.Click("Repair");
    player.RunFrames(Settle);
    EXPECT_EQ(DentsOf(Car()).front, 0);
    EXPECT_FALSE(AnyHeadlampBroken());
    EXPECT_EQ(WeakestPanel(), 100);
    for (std::size_t i = 0; i < Car().AllWheelColliders().size(); ++i)
        EXPECT_EQ(Car().AllWheelColliders()[i]->Owner().LocalPosition(), Damage().originalWheelData[i].wheelPosition);
}

TEST_F(PlayVehicleEffects, EveryCatalogueCarStandsOnItsWheelsAndDents) {
    Start();
    float x = -40;
    for (const Tavrin::Models::CarKind kind : Tavrin::Content::CatalogueKinds) {
        // x grows before it is used, so the cars stand in a row at -34, -28 and so on, 6 m apart.
        Zelk_CarController& other = Resources::LoadTemplate(Tavrin::Content::CatalogueTemplate(kind))
                                        ->Instantiate({x += 6, 0, 20}, {})
                                        .Require<Zelk_CarController>();
        player.RunFrames(Settle);
        SCOPED_TRACE(other.Name());
        EXPECT_TRUE(other.IsGrounded());
        EXPECT_FALSE(other.Damage()->meshFilters.empty());
        EXPECT_EQ(other.Damage()->parts.size(), Tavrin::Models::CarModelOf(kind).panels.size());
        // A made-up contact stands in for a drive into the wall, so each kind of car gets the same
        // blow: a point 2 m ahead of its origin, 0.3 m to the side and 0.6 m up, with the normal
        // facing back along the car.
        Collision contact;
        contact.object = Scene::FindObject("Crash Lane");
        contact.contacts = {{.point = other.Owner().PointToWorld({0.3f, 0.6f, 2}), .normal = -other.Owner().Forward()}};
        contact.impulse = Vec3(0, 0, 30000);
        other.Damage()->OnCollision(contact);
        player.RunFrames(Settle);
        EXPECT_GT(DentsOf(other).front, 0.05f);
        EXPECT_EQ(DentsOf(other).rear, 0);
    }
}

TEST_F(PlayVehicleEffects, SavedDamageReturnsAfterARestart) {
    const float front = InEarlierRun([&] {
        Start();
        CrashIntoTheWall();
        player.Click("Save Damage");
        player.RunFrames(Settle);
        EXPECT_EQ(log.Count("Damage Saved For Saloon"), 1);
        return DentsOf(Car()).front;
    });
    ASSERT_GT(front, 0.05f);
    Start();
    // A new start does not bring the dents back by itself; the saved damage waits for the button.
    EXPECT_EQ(DentsOf(Car()).front, 0);
    player.Click("Load Damage");
    player.RunFrames(Settle);
    EXPECT_NEAR(DentsOf(Car()).front, front, 1e-5f);
    EXPECT_FALSE(Damage().repaired);
    EXPECT_EQ(log.Count("Damage data loaded on vehicle named: Saloon"), 1);

    // A record that does not fit the car is refused whole.
    Preferences::SetString(Damage().SaveKey(), R"({"originalMeshData":[{"meshVerts":[{"x":1,"y":2,"z":3}]}]})");
    // Repairing first makes the last check telling: a part of the record that got through would
    // show as a dent.
    player.Click("Repair");
    player.RunFrames(Settle);
    player.Click("Load Damage");
    player.RunFrames(Settle);
    EXPECT_TRUE(log.TakeError("Damage data couldn't found on the vehicle named: Saloon!"));
    EXPECT_EQ(DentsOf(Car()).front, 0);
}

TEST_F(PlayVehicleEffects, TheWorkerAndTheMainThreadDentAlike) {
    Start();
    Zelk_Damage& damage = Damage();
    const auto hit = [&] {
        const Vec3 nose = Car().Owner().PointToWorld({0.3f, 0.6f, 2.2f});
        Collision contact;
        contact.object = Scene::FindObject("Crash Lane");
        contact.contacts = {{.point = nose, .normal = -Car().Owner().Forward()}};
        contact.impulse = Vec3(0, 0, 30000);
        damage.OnCollision(contact);
        player.RunFrames(Settle);
        // The lambda returns a copy of the vertices, which the repair that follows cannot change.
        return Shell(Car());
    };
    // Each path writes exactly the stored dents into the mesh, and the repair takes them all out.
    for (const bool workers : {true, false}) {
        // The flag is static and so holds beyond this car; the last pass leaves it false, and it
        // is set to true again below.
        Zelk_SceneManager::multithreadingSupported = workers;
        const std::vector<Vec3> dented = hit();
        // Without this check the next one could pass with no dent at all, both sides being the
        // undamaged shape.
        EXPECT_NE(dented, damage.originalMeshData[0].meshVerts);
        EXPECT_EQ(dented, damage.damagedMeshData[0].meshVerts);
        damage.repairNow = true;
        player.RunFrames(Settle);
        EXPECT_EQ(Shell(Car()), damage.originalMeshData[0].meshVerts);
        EXPECT_TRUE(damage.repaired);
    }

    // Switching the part off during a worker repair gives the repair up, and a new request is heard.
    Zelk_SceneManager::multithreadingSupported = true;
    hit();
    damage.repairNow = true;
    // One frame lets the workers begin the repair but not end it; the part is then switched off
    // and on with no frame in between.
    player.RunFrames(1);
    damage.SetEnabled(false);
    damage.SetEnabled(true);
    player.RunFrames(Settle);
    // Twenty frames would have been enough for the repair, so a car still damaged shows that the
    // old request is gone.
    EXPECT_FALSE(damage.repaired);
    damage.repairNow = true;
    player.RunFrames(Settle);
    EXPECT_TRUE(damage.repaired);
    EXPECT_EQ(Shell(Car()), damage.originalMeshData[0].meshVerts);
}

TEST_F(PlayVehicleEffects, TheStationsFillTheTankAndRepairTheCar) {
    Start();
    CrashIntoTheWall();
    Zelk_FuelTank& tank = *Car().OtherAddonsManager()->FuelTank();
    tank.fuelTankCapacity = 5;
    Zelk::Transport(&Car(), {100, 0, 20}, {});
    player.Wait(2);
    // From 5 to more than 15 in 2 s: the station must give more than 5 per second.
    EXPECT_GT(tank.fuelTankCapacity, 15);
    EXPECT_FALSE(Damage().repaired);

    Zelk::Transport(&Car(), {100, 0, 40}, {});
    player.RunFrames(Settle);
    EXPECT_TRUE(Damage().repaired);
    EXPECT_EQ(DentsOf(Car()).front, 0);
}

TEST_F(PlayVehicleEffects, SpikesLetTheAirOutOfTheTyresThatRollOverThem) {
    Start();
    Zelk::Transport(&Car(), ProvingGround::SpikeStrip + Vec3(0, 0, -20), {});
    // Waits for the first wheel alone; the second that follows lets the others roll over the
    // strip.
    player.Await("the spikes", [&] { return player.SetKey(Key::W, true), Car().AllWheelColliders()[0]->deflated; }, 15);
    player.SetKey(Key::W, false);
    player.Wait(1);
    for (const Ref<Zelk_WheelCollider>& wheel : Car().AllWheelColliders())
        EXPECT_TRUE(wheel->deflated);
    EXPECT_FALSE(Damage().repaired);
}

TEST_F(PlayVehicleEffects, TheTelemetryShowsTheDrivenCar) {
    Start();
    player.Click("Telemetry");
    player.HoldKey(Key::W, 1);
    EXPECT_TRUE(player.Reads("Gear: 1"));
    EXPECT_TRUE(player.Reads("Player Throttle: 1.00"));
    EXPECT_TRUE(player.Reads("ABS: Not Engaged"));
    EXPECT_TRUE(player.Reads("Hit: Asphalt"));
    player.Click("Telemetry");
    EXPECT_FALSE(player.Reads("Gear: 1"));
}

TEST_F(PlayVehicleEffects, ASlideOnSnowLeavesMarksAndThrowsSnow) {
    Start();
    Zelk::Transport(&Car(), ProvingGround::StartOn(Tavrin::Content::Ground::PackedSnow).position, {});
    player.HoldKey(Key::W, 4);
    const auto marks = [] {
        int vertices = 0;
        for (const Zelk_Skidmarks* ground : Scene::FindAll<Zelk_Skidmarks>())
            vertices += ground->Owner().Require<MeshRenderer>().CurrentMesh()->VertexCount();
        return vertices;
    };
    const auto spray = [] {
        int particles = 0;
        // Counts just the particles of systems that belong to a car, so snow or dust elsewhere in
        // the scene does not add to them. The whole && expression is the condition of the ?:
        // below.
        for (const ParticleSystem* system : Scene::FindAll<ParticleSystem>())
            particles += system->IsActiveAndEnabled() && system->Owner().GetInParents<Zelk_CarController>()
                             ? system->ParticleCount()
                             : 0;
        return particles;
    };
    // The drive up to here may have left marks of its own, so the slide is measured against them.
    const int before = marks();
    player.SetKey(Key::D, true);
    player.SetKey(Key::Space, true);
    player.Wait(1);
    EXPECT_GT(marks(), before + 20);
    EXPECT_GT(spray(), 10);
    player.SetKey(Key::D, false);
    player.SetKey(Key::Space, false);
}

TEST_F(PlayVehicleEffects, LampsIndicatorsAndDialsFollowTheCar) {
    Start();
    const auto lit = [](Zelk_Light::LightType type) {
        float brightest = 0;
        for (Zelk_Light* lamp : Car().Owner().GetAllInChildren<Zelk_Light>()) {
            if (lamp->lightType == type)
                brightest = Max(brightest, lamp->LightSource().intensity);
        }
        return brightest;
    };
    using Type = Zelk_Light::LightType;
    EXPECT_EQ(lit(Type::Headlight_LowBeam), 0);
    player.TapKey(Key::L);
    player.Wait(1);
    EXPECT_GT(lit(Type::Headlight_LowBeam), 1);

    player.TapKey(Key::Z);
    std::vector<float> blinks;
    // Twelve samples over 1.2 s have to catch the lamp both bright and dark, which a lamp that is
    // steadily on would not do.
    for (int i = 0; i < 12; ++i) {
        player.Wait(0.1f);
        blinks.push_back(lit(Type::IndicatorLeftLight));
    }
    EXPECT_GT(std::ranges::max(blinks), 0.5f);
    EXPECT_LT(std::ranges::min(blinks), 0.2f);
    EXPECT_EQ(lit(Type::IndicatorRightLight), 0);

    const Object& needle = *Car().Owner().GetInChildren<Zelk_Visual_Dashboard>()->speedDial.dial;
    const Quat resting = needle.LocalRotation();
    player.HoldKey(Key::W, 3);
    const float turned = Angle(resting, needle.LocalRotation());
    EXPECT_GT(turned, 20);
    player.HoldKey(Key::Space, 5);
    EXPECT_LT(Angle(resting, needle.LocalRotation()), turned / 2);
}

TEST_F(PlayVehicleEffects, TheEnginesPitchFollowsItsRevsAndAParkedCarIsSilent) {
    const std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback();
    Start();
    const auto listen = [&] {
        // The first 0.2 s are thrown away, so that sound from before the last change does not
        // count.
        output->Render(0.2f);
        return output->Render(0.25f);
    };
    // Counts the rises through zero, as a measure of the pitch.
    const auto pitch = [&] {
        const std::vector<Vec2> samples = listen();
        int rises = 0;
        // Compares neighbours in the x channel: -0.1 then 0 is a rise, 0 then 0.1 is not, so a
        // passage through zero counts once. 25 rises in the 0.25 s window mean 100 per second.
        for (std::size_t i = 1; i < samples.size(); ++i)
            rises += samples[i - 1].x < 0 && samples[i].x >= 0;
        return rises;
    };
    const int idle = pitch();
    const float idleRevs = Car().engineRPM;
    player.SetKey(Key::W, true);
    player.Wait(2.5f);
    const int revving = pitch();
    ASSERT_GT(Car().engineRPM, 2 * idleRevs);
    EXPECT_GT(revving, idle * 1.4f);
    player.SetKey(Key::W, false);

    player.HoldKey(Key::Space, 6);
    Zelk::SetEngine(Car(), false);
    player.Wait(3);
    float loudest = 0;
    for (const Vec2& sample : listen())
        loudest = Max(loudest, Max(Abs(sample.x), Abs(sample.y)));
    EXPECT_LT(loudest, 0.005f);
}

TEST_F(PlayVehicleEffects, SwitchingTheSoundOffSilencesTheRunningEngineUntilItIsBack) {
    const std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback();
    Start();
    const auto loudest = [&] {
        output->Render(0.2f);
        float most = 0;
        for (const Vec2& sample : output->Render(0.25f))
            most = Max(most, Max(Abs(sample.x), Abs(sample.y)));
        return most;
    };
    ASSERT_TRUE(Car().Engine()->engineRunning);
    const float idling = loudest();
    // An engine that cannot be heard at first would make the silence below meaningless.
    ASSERT_GT(idling, 0.01f);

    Car().Audio()->SetEnabled(false);
    player.RunFrames();
    EXPECT_LT(loudest(), 0.005f);
    Car().Audio()->SetEnabled(true);
    player.RunFrames();
    EXPECT_GT(loudest(), idling / 2);
}
