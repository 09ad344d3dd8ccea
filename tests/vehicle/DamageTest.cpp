/*
 * Builds a car with a sheet of vertices on its nose and a jointed roof panel, then checks how hits
 * dent the mesh, loosen the panel and survive saving, loading and repair. The fixture adds these
 * to the template and afterwards looks them up on the clone that `car` points to, so its accessors
 * need AddDentableCar to have run. Damage is driven through flags and direct calls on the damage
 * part, with frames run where the work is spread over time. The tests of the octree, the slow zone
 * and the leaning body use the same fixture but make their own objects.
 */
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "vehicle/VehicleTest.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/damage/Zelk_DetachablePart.h"
#include "vehicle/effects/Zelk_BodyTilt.h"
#include "vehicle/triggers/Zelk_Triggers.h"

using namespace engine;
using PartType = Zelk_DetachablePart::DetachablePartType;

namespace {

/// A car with a flat sheet of vertices across its nose, 2 m wide and 1.5 m ahead of its origin, and one panel on its
/// roof.
class VehicleDamage : public VehicleTest {
protected:
    // The lambda works on the template, so references taken in it never reach the car under test.
    // Turning `detachable` or `tilt` off yields a panel that may not break off, or one without a
    // position constraint.
    void AddDentableCar(PartType type = PartType::Hood, bool detachable = true, bool tilt = true) {
        AddCar([&](const Tavrin::Content::BuiltVehicle& built) {
            Object& root = built.car.Owner();
            Mesh sheet;
            // The order of these loops, x outside and y inside with 11 points to a column, is what
            // At() relies on. At(5, 5) is index 5 * 11 + 5 = 60, which is the point (0, 0.8, 1.5).
            for (int x = 0; x <= 10; ++x) {
                for (int y = 0; y <= 10; ++y)
                    sheet.vertices.push_back({-1 + x * 0.2f, 0.3f + y * 0.1f, 1.5f});
            }
            sheet.RecalculateBounds();
            AddRenderer(root.AddChild("Nose"), std::make_shared<Mesh>(sheet), MakeMaterial());
            if (tilt)
                built.AddAddon<Zelk_BodyTilt>("Body Tilt");

            Object& panel = root.AddChild("Panel", {0, 1.3f, 0});
            AddBoxCollider(panel, {1, 0.05f, 1});
            panel.Add<Rigidbody>().mass = 10;
            panel.Add<ConfigurableJoint>().connectedBody = root.Get<Rigidbody>();
            auto& part = panel.Add<Zelk_DetachablePart>();
            part.partType = type;
            part.isDetachable = detachable;

            auto& damage = built.AddPart<Zelk_Damage>("Damage");
            // Wheels and lights are left out, so a hit in these tests concerns the mesh and the
            // panel.
            damage.wheelDamage = false;
            damage.lightDamage = false;
        });
        // The search starts from the new car, because the panel made in the lambda belongs to the
        // template.
        panel = car->Owner().Descendant("Panel").Require<Zelk_DetachablePart>();
    }

    Zelk_Damage& Damage() { return *car->Damage(); }
    Zelk_DetachablePart& Panel() { return *panel; }
    // This is a reference to the vertices in use. Tests copy it into a value before a hit, since a
    // kept reference could change along with the dent and would then compare equal to itself.
    const std::vector<Vec3>& Nose() { return car->Owner().Descendant("Nose").Require<MeshRenderer>().mesh->vertices; }
    /// The vertex of the sheet at that place, in car space.
    std::size_t At(int x, int y) const { return std::size_t(x * 11 + y); }

    // Makes a whole dent in one call, without running frames. The contact is given in car space
    // and turned into world space, and the two flags mark a dent as under way before DamageMesh
    // works it out and CheckDamageRaw carries it through.
    void DentAt(Vec3 carPoint, float impulse) {
        Damage().contactPoint.point = car->Owner().PointToWorld(carPoint);
        Damage().deformingNow = true;
        Damage().deformed = false;
        Damage().DamageMesh(impulse);
        Damage().CheckDamageRaw();
    }

    Ref<Zelk_DetachablePart> panel;
};

}  // namespace

// The expected push is impulse / 10 * (1 - distance / 0.75), so it falls in a straight line from
// the contact to the radius of 0.75 m.
TEST_F(VehicleDamage, ADentIsDeepestAtTheContactFadesToNothingAtTheRadiusAndIsCapped) {
    AddDentableCar();
    const std::vector<Vec3> before = Nose();
    const Vec3 hit = before[At(5, 5)];
    DentAt(hit, 5);
    // Pushed toward the car's origin: at the contact by impulse / 10, at 0.375 m by half of that.
    const Vec3 inward = -Normalized(hit);
    EXPECT_THAT(Nose()[At(5, 5)] - before[At(5, 5)], IsNear(inward * 0.5f, 1e-4f));
    // This vertex lies three rows below the contact, 0.3 m away, so it moves 0.5 * (1 - 0.4) = 0.3
    // m.
    EXPECT_NEAR(Distance(Nose()[At(5, 2)], before[At(5, 2)]), 0.5f * (1 - 0.3f / 0.75f), 1e-4f);
    // The corner is 1 m across and 0.5 m down from the contact, about 1.12 m away and so outside
    // the radius. It has to stay exactly equal, not just near.
    EXPECT_EQ(Nose()[At(0, 0)], before[At(0, 0)]);

    // By the same formula this hit asks for 10 / 10 = 1 m on top of the earlier 0.5 m, yet the
    // vertex ends 0.75 m from its first place. The cap counts from the undamaged shape, not from
    // the last hit.
    DentAt(hit, 10);
    EXPECT_NEAR(Distance(Nose()[At(5, 5)], before[At(5, 5)]), 0.75f, 1e-4f);
}

TEST_F(VehicleDamage, AContactFarFromTheMeshOrAtTheOriginLeavesItAlone) {
    AddDentableCar();
    const std::vector<Vec3> before = Nose();
    // This point is at the tail, 3 m behind the sheet and far beyond the radius.
    DentAt({0, 0.8f, -1.5f}, 10);
    // A dent pushes toward the car's origin, and from the origin itself that direction has no
    // length. The vertices must come through unchanged rather than turn into NaN.
    DentAt({}, 10);
    EXPECT_EQ(Nose(), before);
}

// Counting from the full strength of 100, a hit of 10 costs a door 40, a front bumper 75 and a
// hood 50. A second hit on the bumper would give 100 - 150 = -50, which is held at 0. Reaching 0
// breaks a panel unless it is not detachable, as the rear bumper row shows.
TEST_F(VehicleDamage, PanelsLoosenAndFallByWeightAndStrength) {
    struct Case {
        PartType type;
        bool detachable;
        std::vector<float> hits;
        float strength;
        bool broken;
    };
    const Case cases[] = {
        {PartType::Door, true, {10}, 60, false},       {PartType::Bumper_F, true, {10}, 25, false},
        {PartType::Bumper_F, true, {10, 10}, 0, true}, {PartType::Bumper_R, false, {10, 10, 10}, 0, false},
        {PartType::Hood, true, {10, 10}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        AddDentableCar(c.type, c.detachable);
        for (const float amount : c.hits)
            Panel().OnCollision(amount);
        EXPECT_EQ(Panel().strength, c.strength);
        EXPECT_EQ(Panel().broken, c.broken);
        // Loose panels swing on their joint but still ride on the body's height.
        EXPECT_EQ(Panel().Constraint()->translationAxes,
                  c.strength <= 50 ? (ConstraintAxes{false, true, false}) : ConstraintAxes::All());
        // The rear bumper is at 0 strength but may not detach, so its constraint stays active with
        // the height axis alone. A broken panel's constraint is switched off.
        EXPECT_EQ(Panel().Constraint()->constraintActive, !c.broken);
        // Taken before the car goes, because a broken panel has left the car's hierarchy and has
        // to be destroyed separately. One that is still attached goes with the car, and the frames
        // afterwards run before the next case builds its own.
        Object& fallen = Panel().Owner();
        car->Owner().Destroy();
        if (c.broken)
            fallen.Destroy();
        RunFrames();
    }
}

TEST_F(VehicleDamage, AFallenPanelIsSwitchedOffLaterUnlessARepairComesFirst) {
    AddDentableCar(PartType::Bumper_F);
    // At 7.5 points of strength for each unit of impact, 20 is enough to break a front bumper in
    // one hit.
    Panel().OnCollision(20);
    ASSERT_TRUE(Panel().broken);
    EXPECT_EQ(Panel().Owner().Parent(), nullptr);
    RunFor(2);
    // A repair is asked for by raising `repairNow` while `repaired` is false. The frames that
    // follow carry it out.
    Damage().repairNow = true;
    Damage().repaired = false;
    RunFrames();
    // Together with the 2 s before the repair this passes 6 s, longer than the 5.5 s that suffices
    // below. A switch-off still pending from the first fall would have hidden the repaired panel
    // by now.
    RunFor(4);
    EXPECT_TRUE(Panel().Owner().ActiveSelf());
    EXPECT_EQ(Panel().Owner().Parent(), &car->Owner());
    EXPECT_EQ(Panel().strength, 100);

    // The same hit without a repair shows that the panel can break again after being put back, and
    // that the wait then ends with it inactive.
    Panel().OnCollision(20);
    RunFor(5.5f);
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
}

// The constraint exists for the sake of the tilting body, so without that addon the pointer is
// null. A hit of 12 takes 60 off the hood and leaves 40, below the mark of 50 at which a
// constraint would be loosened, so that step has to cope with having none.
TEST_F(VehicleDamage, APanelOfACarThatDoesNotLeanIsHeldByItsJointAlone) {
    AddDentableCar(PartType::Hood, true, false);
    EXPECT_EQ(Panel().Constraint(), nullptr);
    Panel().OnCollision(12);
    EXPECT_EQ(Panel().strength, 40);
    EXPECT_FALSE(Panel().broken);
}

TEST_F(VehicleDamage, SwitchingThePartOffDropsAPendingDentButNotTheDamage) {
    AddDentableCar();
    const std::vector<Vec3> before = Nose();
    Damage().contactPoint.point = car->Owner().PointToWorld(before[At(5, 5)]);
    // The dent is worked out here but not carried through, which leaves it pending when the part
    // is switched off.
    Damage().DamageMesh(5);
    Damage().repaired = false;
    Damage().deformingNow = true;
    Damage().SetEnabled(false);
    Damage().SetEnabled(true);
    RunFrames(2);
    EXPECT_EQ(Nose(), before);
    // The car must still count as damaged after the pending dent is dropped. Otherwise the repair
    // requested next would have nothing to finish.
    EXPECT_FALSE(Damage().repaired);
    Damage().repairNow = true;
    RunFrames(5);
    EXPECT_TRUE(Damage().repaired);
}

TEST_F(VehicleDamage, TheOctreeSearchesOneLevelDown) {
    Zelk_Octree octree(Bounds{{-1, -1, -1}, {1, 1, 1}});
    // With room for two vertices, a third one makes a node split.
    octree.maxVerticesPerNode = 2;
    for (const Vec3& vertex : {Vec3(0.9f), Vec3(-0.9f), Vec3(0.8f), Vec3(0.7f)})
        octree.Insert(vertex);
    // The three in the upper corner split their child again, so only the lower one is seen from the root.
    EXPECT_EQ(octree.FindNearestVertex(Vec3(0.75f)), Vec3(-0.9f));
    // Here the upper corner receives just two vertices, so its child does not split and both can
    // be seen. From 0.75, the vertex at 0.8 is nearer than the one at 0.9.
    Zelk_Octree single(Bounds{{-1, -1, -1}, {1, 1, 1}});
    for (const Vec3& vertex : {Vec3(0.9f), Vec3(-0.9f), Vec3(0.8f)})
        single.Insert(vertex);
    EXPECT_EQ(single.FindNearestVertex(Vec3(0.75f)), Vec3(0.8f));
    // An empty tree answers with the zero vector, which a caller can't tell from a real vertex at
    // the origin.
    EXPECT_EQ(Zelk_Octree(Bounds{}).FindNearestVertex(Vec3(1)), Vec3());
}

TEST_F(VehicleDamage, ASlowZoneGivesEachCarItsOwnDampingBack) {
    AddCar();
    Zelk_CarController& first = *car;
    // AddCar repoints `car` and puts the next one at the same place, so the first is kept by
    // reference and moved 10 m aside.
    first.Owner().SetPosition({10, 0, 0});
    AddCar();
    Zelk_CarController& second = *car;
    first.Rigid()->linearDamping = 0.1f;
    second.Rigid()->linearDamping = 0.4f;
    Object& zone = Object::Create("Zone");
    AddBoxCollider(zone, {4, 4, 4}).SetTrigger(true);
    TriggerListener& limiter = zone.Add<Zelk_SpeedLimiter>();
    // Both cars enter before either leaves. A single remembered damping would be overwritten by
    // the second car and handed back to the wrong one.
    for (Zelk_CarController* vehicle : {&first, &second})
        limiter.OnTriggerStay(*vehicle->Owner().GetInChildren<Collider>());
    for (Zelk_CarController* vehicle : {&first, &second})
        limiter.OnTriggerExit(*vehicle->Owner().GetInChildren<Collider>());
    EXPECT_EQ(first.Rigid()->linearDamping, 0.1f);
    EXPECT_EQ(second.Rigid()->linearDamping, 0.4f);
}

TEST_F(VehicleDamage, StoredDamageComesBackOnTheMainThreadAndIsGoneOnceDeleted) {
    // With threading off, Load has finished by the time it returns, so the vertices can be
    // compared without running frames.
    Zelk_SceneManager::multithreadingSupported = false;
    AddDentableCar();
    const std::vector<Vec3> before = Nose();
    DentAt(before[At(5, 5)], 5);
    const std::vector<Vec3> dented = Nose();
    Damage().Save();
    EXPECT_EQ(log.Count("Damage Saved For Car(Clone)"), 1);

    // The sheet is brought back to its first shape before loading, so the dent seen afterwards can
    // come from nowhere but the record.
    Damage().repairNow = true;
    Damage().repaired = false;
    RunFrames();
    ASSERT_EQ(Nose(), before);
    Damage().Load();
    EXPECT_EQ(Nose(), dented);
    // A loaded dent leaves the car marked as damaged, so that it can still be repaired.
    EXPECT_FALSE(Damage().repaired);

    Damage().Delete();
    Damage().Load();
    EXPECT_TRUE(log.TakeError("Damage data couldn't found on the vehicle named: Car(Clone)!"));
}

TEST_F(VehicleDamage, AStoredRecordThatDoesNotFitTheCarChangesNothing) {
    Zelk_SceneManager::multithreadingSupported = false;
    AddDentableCar();
    const std::vector<Vec3> before = Nose();
    // Each record starts as a true copy of this car and is then made to differ in one count: a
    // vertex too few, a wheel too few or three lights too many. The fourth text in the loop below
    // is JSON that breaks off.
    Zelk_Damage::DamageData fewerVertices;
    fewerVertices.Initialize(Damage());
    fewerVertices.damagedMeshData.at(0).meshVerts.pop_back();
    Zelk_Damage::DamageData fewerWheels;
    fewerWheels.Initialize(Damage());
    fewerWheels.damagedWheelData.pop_back();
    Zelk_Damage::DamageData moreLights;
    moreLights.Initialize(Damage());
    moreLights.lightData.resize(moreLights.lightData.size() + 3);

    for (const std::string& text :
         {ToJson(fewerVertices), ToJson(fewerWheels), ToJson(moreLights), std::string("{\"originalMeshData\": [")}) {
        // Written over the stored text directly, since Save would store the car as it is.
        Preferences::SetString(Damage().saveName + "_DamageData", text);
        Damage().Load();
        EXPECT_TRUE(log.TakeError("Damage data couldn't found on the vehicle named: Car(Clone)!"))
            << text.substr(0, 60);
        EXPECT_EQ(Nose(), before);
        EXPECT_TRUE(Damage().repaired);
        EXPECT_FALSE(Damage().deformingNow);
        // The rest shape must keep its 121 vertices, because a later repair works from it. Taking
        // over part of a bad record before refusing it would fail here.
        EXPECT_EQ(Damage().originalMeshData.at(0).meshVerts.size(), before.size());
    }
}

TEST_F(VehicleDamage, TheBodyLeansInATurnWhileItsCollidersStayWithTheCar) {
    AddCar([](const Tavrin::Content::BuiltVehicle& built) {
        Object& body = built.car.Owner().AddChild("Body");
        AddBoxCollider(body.AddChild("Roof", {0, 1.4f, 0}), {1.2f, 0.1f, 1.5f});
        built.AddAddon<Zelk_BodyTilt>("Body Tilt").tiltTargets = {body};
    });
    Object& body = car->Owner().Descendant("Body");
    // The box has been moved out of the body, so that leaning the body does not tilt the shape
    // used for physics. The checks below find it under a separate parent with its size and height
    // kept.
    EXPECT_EQ(body.GetInChildren<Collider>(), nullptr);
    const Object& moved = car->Owner().Descendant("Roof_Collider");
    EXPECT_EQ(moved.Parent()->Name(), "Body_Colliders");
    EXPECT_EQ(moved.Require<BoxCollider>().Size(), Vec3(1.2f, 0.1f, 1.5f));
    EXPECT_NEAR(moved.Position().y, car->Owner().Position().y + 1.4f, 1e-4f);

    Object& root = *body.Parent();
    ASSERT_EQ(root.Name(), "TiltRoot");
    // Both velocities are set again before every frame, because the physics step would change
    // them. 10 m/s with a yaw of 3 rad/s is a sideways acceleration of 30 m/s², and 60 frames let
    // the lean settle.
    for (int frame = 0; frame < 60; ++frame) {
        car->Rigid()->SetVelocity(car->Owner().Forward() * 10.f);
        car->Rigid()->SetAngularVelocity({0, 3, 0});
        RunFrames();
    }
    EXPECT_NEAR(root.LocalEuler().z, 7, 0.1f);
    for (int frame = 0; frame < 60; ++frame) {
        car->Rigid()->SetVelocity(car->Owner().Forward() * -10.f);
        car->Rigid()->SetAngularVelocity({0, 3, 0});
        RunFrames();
    }
    // Driving backwards with the same yaw reverses the lean. An angle of -7 may be reported as
    // 353, and DeltaAngle brings both to -7.
    EXPECT_NEAR(DeltaAngle(0, root.LocalEuler().z), -7, 0.1f);
}
