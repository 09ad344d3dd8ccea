/*
 * Checks what a player sees of the effects: skid marks, exhaust flames, lamp glare and the turning
 * steering wheel. The skid mark tests need no car and feed sections straight to a separate object,
 * passing each returned index on as the link to the next. The others add parts to the template,
 * find them again on the clone and run frames with inputs held. The marks' mesh is brought up to
 * date when it is read through the renderer, so how a test reads it matters.
 */
#include "engine/geometry/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "vehicle/VehicleTest.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/effects/Zelk_Exhaust.h"
#include "vehicle/effects/Zelk_Light.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/effects/Zelk_Skidmarks.h"
#include "vehicle_control/ui/Zelk_Visual_Dashboard.h"

using namespace engine;

namespace {

class VehicleEffects : public VehicleTest {
protected:
    Zelk_Skidmarks& AddMarks(int slots = 1024) {
        Object& object = Object::Create("Marks");
        AddRenderer(object, std::make_shared<Mesh>(), MakeMaterial());
        return object.Add<Zelk_Skidmarks>([&](Zelk_Skidmarks& marks) { marks.maxMarks = slots; });
    }

    // Four vertices make a quad. Reading through CurrentMesh() matters, as it builds pending marks
    // first, which the plain `mesh` field does not.
    static int Quads(const Zelk_Skidmarks& marks) {
        return int(marks.Owner().Require<MeshRenderer>().CurrentMesh()->vertices.size() / 4);
    }
};

constexpr Vec3 Up{0, 1, 0};

TEST_F(VehicleEffects, ASectionIsAddedLinkedOrRefusedByItsDistanceAndStrength) {
    Zelk_Skidmarks& marks = AddMarks();
    struct Case {
        Vec3 pos;
        float intensity;
        int lastIndex;
        int answer;
    };
    // Each row follows the one above it on the same trail.
    const Case cases[] = {
        {{0, 0, 1}, 1.7f, -1, 0},      // a trail starts
        {{0, 0, 1.1f}, 0.5f, 0, 1},    // linked, although close: the first section is never compared
        {{0, 0, 1.25f}, 0.5f, 1, 1},   // 0.15 m on: too close, the last index stays
        {{0, 0, 1.5f}, -0.1f, 1, -1},  // no strength
        {{0, 0, 0}, 0.5f, 1, -1},      // no place
        {{0, 0, 1.5f}, 0.5f, 1, 2},
    };
    for (const Case& row : cases)
        EXPECT_EQ(marks.AddSkidMark(row.pos, Up, row.intensity, 0.2f, row.lastIndex), row.answer) << ToText(row.pos);
    // A zero normal gives no surface to lie on, so the section is refused with -1 like the two bad
    // rows above.
    EXPECT_EQ(marks.AddSkidMark({0, 0, 2}, {}, 0.5f, 0.2f, 2), -1);

    RunFrames();
    // The start of a trail takes the edges of the section after it, so the first quad has no length and what shows
    // begins at the second section.
    EXPECT_EQ(Quads(marks), 2);
    const Mesh& mesh = *marks.Owner().Require<MeshRenderer>().CurrentMesh();
    // A width of 0.2 puts the edges at -0.1 and 0.1, and the mark is raised 0.02 above the ground.
    // In a quad, vertices 0 and 1 are the earlier edge and 2 and 3 the later one, so vertex 6
    // belongs to the end of the second quad.
    EXPECT_THAT(mesh.vertices[0], IsNear(Vec3(-0.1f, 0.02f, 1.1f), 1e-4f));
    EXPECT_EQ(mesh.vertices[2], mesh.vertices[0]);
    EXPECT_THAT(mesh.vertices[6], IsNear(Vec3(-0.1f, 0.02f, 1.5f), 1e-4f));
    // The trail started with an intensity of 1.7, which is limited to 1.
    EXPECT_FLOAT_EQ(mesh.colors[0].a, 1);
}

TEST_F(VehicleEffects, OnceTheRingIsFullTheOldestSectionsAreOverwrittenAndTheirSegmentsGo) {
    Zelk_Skidmarks& marks = AddMarks(4);
    int last = -1;
    for (const float z : {0.5f, 1.f, 1.5f, 2.f, 2.5f, 2.8f})
        last = marks.AddSkidMark({0, 0, z}, Up, 1, 0.2f, last);
    // Indices keep counting past the number of slots. The sixth section is number 5 although there
    // is room for four, and a caller can go on using it as a link.
    ASSERT_EQ(last, 5);

    RunFrames();
    // Of the four sections kept, the two oldest lost their previous ones: only 3 to 4 and 4 to 5 are drawn.
    ASSERT_EQ(Quads(marks), 2);
    const Mesh& mesh = *marks.Owner().Require<MeshRenderer>().CurrentMesh();
    EXPECT_THAT(mesh.vertices[0], IsNear(Vec3(-0.1f, 0.02f, 2), 1e-4f));
    EXPECT_THAT(mesh.vertices[4], IsNear(Vec3(-0.1f, 0.02f, 2.5f), 1e-4f));
    EXPECT_THAT(mesh.vertices[7], IsNear(Vec3(0.1f, 0.02f, 2.8f), 1e-4f));
}

TEST_F(VehicleEffects, TheMarksAreBuiltWhenTheMeshIsReadAndACleanEmptiesThem) {
    Zelk_Skidmarks& marks = AddMarks();
    const MeshRenderer& renderer = marks.Owner().Require<MeshRenderer>();
    int last = marks.AddSkidMark({0, 0, 0.5f}, Up, 1, 0.2f, -1);
    last = marks.AddSkidMark({0, 0, 1}, Up, 1, 0.2f, last);
    EXPECT_EQ(Quads(marks), 1);  // read in the frame they were added

    // Frames that nobody draws leave the mesh as it was, and the next reader finds every mark in it.
    const std::uint32_t version = renderer.mesh->Version();
    last = marks.AddSkidMark({0, 0, 1.5f}, Up, 1, 0.2f, last);
    marks.AddSkidMark({0, 0, 2}, Up, 1, 0.2f, last);
    RunFrames(3);
    // The plain field is read here on purpose, since it shows the mesh without causing a build.
    EXPECT_EQ(renderer.mesh->Version(), version);
    // Asking for the bounds has to build the marks too. Bounds left from the old mesh would end at
    // 1 instead of 2.
    const Bounds bounds = renderer.WorldBounds();
    EXPECT_GT(renderer.mesh->Version(), version);
    EXPECT_EQ(Quads(marks), 3);
    EXPECT_THAT(bounds.max, IsNear(Vec3(0.1f, 0.02f, 2), 1e-4f));
    EXPECT_THAT(renderer.mesh->vertices.back(), IsNear(Vec3(0.1f, 0.02f, 2), 1e-4f));

    const std::uint32_t built = renderer.mesh->Version();
    EXPECT_EQ(Quads(marks), 3);
    EXPECT_EQ(renderer.mesh->Version(), built);  // no change, no rebuild

    // Emptying also counts as a change, so the next read rebuilds the mesh with nothing in it.
    marks.Clean();
    EXPECT_EQ(Quads(marks), 0);
}

TEST_F(VehicleEffects, TheFlamesStopWithTheEngine) {
    AddCar([](const Tavrin::Content::BuiltVehicle& built) {
        built.AddAddon<Zelk_Nos>("Nitrous");
        Object& pipe = built.AddAddon<Zelk_Exhausts>("Exhausts").Owner().AddChild("Pipe");
        pipe.Add<ParticleSystem>();
        Object& flame = pipe.AddChild("Flame");
        flame.Add<ParticleSystem>();
        // The link is made on the template, and the test relies on the clone's pipe driving the
        // clone's own flame.
        pipe.Add<Zelk_Exhaust>().flame = flame.Get<ParticleSystem>();
    });
    Zelk_Exhaust& pipe = car->Owner().Descendant("Pipe").Require<Zelk_Exhaust>();
    pedals->throttleInput = 1;
    pedals->nosInput = 1;
    RunFrames(5);
    ASSERT_TRUE(pipe.popping);
    EXPECT_TRUE(pipe.Owner().Descendant("Flame").Require<ParticleSystem>().emissionEnabled);

    // Throttle and nitrous stay pressed, so the engine stopping is the one thing that can end the
    // flames.
    car->Engine()->StopEngine();
    RunFrames(5);
    EXPECT_FALSE(pipe.popping);
    EXPECT_FALSE(pipe.Owner().Descendant("Flame").Require<ParticleSystem>().emissionEnabled);
}

TEST_F(VehicleEffects, ALampThatIsSwitchedOffLeavesNoGlare) {
    Object& eye = Object::Create("Camera");
    eye.SetTag(Camera::MainTag);
    eye.Add<Camera>();
    AddCar([](const Tavrin::Content::BuiltVehicle& built) {
        built.AddPart<Zelk_Lights>("Lights");
        Object& lamp = built.car.Owner().AddChild("Lamp", {0, 0.5f, 2});
        lamp.Add<Light>();
        lamp.Add<LensFlare>();
        lamp.Add<Zelk_Light>();
    });
    Zelk_Light& lamp = car->Owner().Descendant("Lamp").Require<Zelk_Light>();
    LensFlare& flare = lamp.Owner().Require<LensFlare>();
    // The camera stands 8 m straight ahead of the lamp and looks for glare from where it should be
    // strong.
    eye.SetPosition(lamp.Owner().Position() + lamp.Owner().Forward() * 8.f);
    car->Lights()->lowBeamHeadlights = true;
    RunFrames(10);
    // The intensity is a function that is called at drawing time, so the test makes sure it has
    // been set before calling it.
    ASSERT_TRUE(flare.intensityWhenDrawn);
    EXPECT_GT(flare.intensityWhenDrawn(), 0.4f);

    lamp.SetEnabled(false);
    EXPECT_EQ(lamp.Owner().Require<Light>().intensity, 0);
    // No frame has run since the lamp was switched off. The function must answer 0 at once,
    // because a disabled lamp gets no update in which to lower it. The low beams themselves are
    // still on.
    EXPECT_EQ(flare.intensityWhenDrawn(), 0);
    RunFrames(3);
    EXPECT_EQ(flare.intensityWhenDrawn(), 0);

    lamp.SetEnabled(true);
    RunFrames(10);
    EXPECT_GT(flare.intensityWhenDrawn(), 0.4f);
}

TEST_F(VehicleEffects, ASteeringWheelAtRestTurnsBackToItsRest) {
    AddCar([](const Tavrin::Content::BuiltVehicle& built) {
        auto& dashboard = built.AddAddon<Zelk_Visual_Dashboard>("Dashboard");
        dashboard.steeringWheel = dashboard.Owner().AddChild("Steering Wheel");
    });
    const Object& wheel = car->Owner().Descendant("Steering Wheel");
    // The rest position is no rotation at all, so the angles measured below are the turn away from
    // rest.
    ASSERT_EQ(wheel.LocalRotation(), Quat());
    pedals->steerInput = 1;
    RunFor(1);
    ASSERT_GT(Angle(wheel.LocalRotation(), Quat()), 30);
    // An input of exactly zero must still turn the wheel back, not leave it where it was.
    pedals->steerInput = 0;
    RunFor(2);
    EXPECT_LT(Angle(wheel.LocalRotation(), Quat()), 1);
}

}  // namespace
