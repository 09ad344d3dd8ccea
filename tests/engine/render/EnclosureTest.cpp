/*
 * Closes a part in under a hinged lid and checks when Enclosure counts it as hidden, first for
 * single viewpoints and light directions, then in the list of surfaces that a camera's view gives.
 * SetUp builds the bay on a car that is moved and turned, so places are written in the bay's space
 * and carried over by InWorld. A result that mixed up the two spaces would fail.
 */
#include "engine/render/Enclosure.h"
#include "engine/core/Application.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Surfaces.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A bay a metre across under a lid on a hinge at its back edge, with a part inside.
class EnclosureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Object& car = Object::Create("Car");
        car.SetPose({10, 0, 0}, Euler(0, 90, 0));
        hinge = &car.AddChild("Hinge", {0, 1, -0.5f});
        lid = &AddRenderer(hinge->AddChild("Lid", {0, 0, 0.5f}),
                           std::make_shared<Mesh>(Shapes::Box({1, 0.02f, 1}).Build()), MakeMaterial());
        part = &AddRenderer(car.AddChild("Part", {0, 0.5f, 0}), std::make_shared<Mesh>(Shapes::Box(Vec3(0.4f)).Build()),
                            MakeMaterial());
        bay = &car.Add<Enclosure>();
        bay->walls = Bounds::Around({0, 0.5f, 0}, {1.2f, 1.2f, 1.2f});
        bay->underside = 0;
        // The pose in which the lid counts as shut, in the car's space: hinge (0, 1, -0.5) plus
        // lid (0, 0, 0.5) gives (0, 1, 0).
        bay->covers.push_back({lid->Owner(), Compose({0, 1, 0}, {})});
        bay->Enclose(*part);
    }

    Vec3 InWorld(Vec3 local) const { return bay->Owner().PointToWorld(local); }

    Object* hinge = nullptr;
    MeshRenderer* lid = nullptr;
    MeshRenderer* part = nullptr;
    Enclosure* bay = nullptr;
};

TEST_F(EnclosureTest, HidesWhatIsInsideOnlyFromAboveAndOutsideWhileEveryCoverIsShut) {
    const Vec3 above(3, 2, 4), below(3, -0.2f, 4), within(0, 0.5f, 0.55f);
    EXPECT_TRUE(IsEnclosedFrom(*part, InWorld(above)));
    EXPECT_FALSE(IsEnclosedFrom(*part, InWorld(below)));
    EXPECT_FALSE(IsEnclosedFrom(*part, InWorld(within)));
    EXPECT_FALSE(IsEnclosedFrom(*lid, InWorld(above)));

    // Each entry alone must be enough to show the part, even half a degree at the hinge. They
    // capture the fixture, so they act on whichever copy its fields point to.
    const std::function<void()> openings[] = {
        [&] { hinge->SetLocalEuler({-0.5f, 0, 0}); },
        [&] {
            lid->Owner().SetParent(nullptr);
            lid->Owner().SetPosition(lid->Owner().Position() + Vec3(0, 0.3f, 0));
        },
        [&] { lid->SetEnabled(false); },
        [&] { lid->Owner().SetActive(false); },
        [&] { lid->materials = {MakeMaterial({.blending = Blending::Alpha})}; },
        [&] { bay->SetEnabled(false); },
    };
    // Held apart because bay moves on to each copy.
    const Object& original = bay->Owner();
    for (std::size_t i = 0; i < std::size(openings); ++i) {
        SCOPED_TRACE(i);
        Object& copy = original.Instantiate({10, 0, 0}, Euler(0, 90, 0));
        bay = copy.Get<Enclosure>();
        lid = copy.Descendant("Lid").Get<MeshRenderer>();
        part = copy.Descendant("Part").Get<MeshRenderer>();
        hinge = &copy.Descendant("Hinge");
        // The copy's cover must refer to the copy's own lid, or opening it would change nothing.
        ASSERT_EQ(bay->covers.front().object.Get(), &lid->Owner());
        ASSERT_TRUE(IsEnclosedFrom(*part, InWorld(above)));
        openings[i]();
        EXPECT_FALSE(IsEnclosedFrom(*part, InWorld(above)));
    }
}

TEST_F(EnclosureTest, TheSunThatShinesOnTheCoverCastsNoShadowOfWhatIsInside) {
    const Vec3 up = bay->Owner().DirectionToWorld(Normalized(Vec3(0.3f, 1, 0.2f)));
    EXPECT_TRUE(bay->HidesFromDirection(up));
    EXPECT_FALSE(bay->HidesFromDirection(-up));
    // A lid that casts no shadow lets the light through, so the part needs its own shadow again.
    lid->castShadows = false;
    EXPECT_FALSE(bay->HidesFromDirection(up));
}

TEST_F(EnclosureTest, TheViewLeavesOutWhatItCannotSee) {
    Screen::size = {200, 100};
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // In front of the bay and above it, turned back by 180 degrees and looking 30 down.
    camera.Owner().SetPose(InWorld({0, 3, 4}), bay->Owner().Rotation() * Euler(30, 180, 0));
    auto drawn = [&](const MeshRenderer& renderer) {
        return std::ranges::count(VisibleSurfaces(camera.CurrentView(), camera.cullingMask), renderer.mesh,
                                  &ShownSurface::mesh);
    };
    EXPECT_EQ(drawn(*lid), 1);
    EXPECT_EQ(drawn(*part), 0);
    hinge->SetLocalEuler({-60, 0, 0});
    EXPECT_EQ(drawn(*part), 1);
}

}  // namespace
