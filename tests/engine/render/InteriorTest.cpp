#include "engine/core/Application.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/Surfaces.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

MeshRenderer& AddBox(Object& object, Vec3 size) {
    return AddRenderer(object, std::make_shared<Mesh>(Shapes::Box(size).Build()), MakeMaterial());
}

/// A turned room ten metres across whose contents show from twenty metres off, with a door of its own, a part that
/// was carried in and one that sticks out of it.
TEST_F(EngineTest, ARoomLeavesOutWhatWasBroughtInForAViewerFarOutside) {
    Screen::size = {800, 400};
    Object& garage = Object::Create("Garage");
    garage.SetPose({30, 0, 0}, Euler(0, 30, 0));
    garage.Add<Interior>([](Interior& room) {
        room.center = {0, 2, 0};
        room.size = {10, 4, 10};
        room.contentsSeenFrom = 20;
    });
    Object& door = garage.AddChild("Door", {0, 1.5f, 4.9f});
    const MeshRenderer& ownDoor = AddBox(door, {4, 3, 0.1f});
    const MeshRenderer& carriedIn = AddBox(Object::Create("Part"), Vec3(0.8f));
    carriedIn.Owner().SetPosition(garage.PointToWorld({3.5f, 0.5f, 3.5f}));
    const MeshRenderer& stickingOut = AddBox(Object::Create("Ladder"), {0.5f, 6, 0.5f});
    stickingOut.Owner().SetPosition(garage.PointToWorld({-3, 3, 0}));
    // Beyond the corner of the turned box, but within its bounds in the world.
    const MeshRenderer& besideIt = AddBox(Object::Create("Crate"), Vec3(0.4f));
    besideIt.Owner().SetPosition(garage.PointToWorld({5.6f, 0.5f, 1.5f}));

    Camera& camera = Object::Create("Camera").Add<Camera>();
    const struct {
        int level;
        float away;  ///< metres along the door's way from the box
        bool carriedInShows;
    } cases[] = {{1, -9.5f, true}, {1, 19, true}, {1, 21, false}, {0, 11, true}, {0, 13, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.level << " " << each.away);
        Quality::SetLevel(each.level);
        const Vec3 eye = garage.PointToWorld({0, 2, 5 + each.away});
        camera.Owner().SetPose(eye, LookRotation(garage.PointToWorld({0, 2, 0}) - eye));
        const std::vector<ShownSurface> shown = VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
        const auto shows = [&](const MeshRenderer& renderer) {
            return std::ranges::count(shown, renderer.mesh, &ShownSurface::mesh) > 0;
        };
        EXPECT_EQ(shows(carriedIn), each.carriedInShows);
        EXPECT_TRUE(shows(ownDoor));
        EXPECT_TRUE(shows(stickingOut));
        EXPECT_TRUE(shows(besideIt));
    }
}

}  // namespace
