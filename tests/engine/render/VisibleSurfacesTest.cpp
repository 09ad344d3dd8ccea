#include "engine/core/Application.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/render/Surfaces.h"
#include "engine/render/TerrainRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using VisibleSurfacesTest = EngineTest;

MeshRenderer& AddBox(Object& object, Vec3 size) {
    return AddRenderer(object, std::make_shared<Mesh>(Shapes::Box(size).Build()), MakeMaterial());
}

bool Shows(const std::vector<ShownSurface>& shown, const MeshRenderer& renderer) {
    return std::ranges::count(shown, renderer.mesh, &ShownSurface::mesh) > 0;
}

/// A turned room ten metres across whose contents show from twenty metres off, with a door of its own, a part that
/// was carried in and one that sticks out of it.
TEST_F(VisibleSurfacesTest, ARoomLeavesOutWhatWasBroughtInForAViewerFarOutside) {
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
        bool software;
        int level;
        float away;  ///< metres along the door's way from the box, beyond the reach of the level's draw distances
        bool carriedInShows;
    } cases[] = {{false, 1, -29.5f, true}, {false, 1, -1, true}, {false, 1, 1, false}, {false, 0, -1, true},
                 {false, 0, 1, false},     {true, 1, -1, true},  {true, 0, -1, true},  {true, 0, 1, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.software << " " << each.level << " " << each.away);
        Quality::SetSoftwareRenderer(each.software);
        Quality::SetLevel(each.level);
        const Vec3 eye = garage.PointToWorld({0, 2, 5 + 20 * Quality::Current().reach + each.away});
        camera.Owner().SetPose(eye, LookRotation(garage.PointToWorld({0, 2, 0}) - eye));
        const std::vector<ShownSurface> shown = VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
        const auto shows = [&](const MeshRenderer& renderer) { return Shows(shown, renderer); };
        EXPECT_EQ(shows(carriedIn), each.carriedInShows);
        EXPECT_TRUE(shows(ownDoor));
        EXPECT_TRUE(shows(stickingOut));
        EXPECT_TRUE(shows(besideIt));
    }
    Quality::SetSoftwareRenderer(false);
}

/// Two squares side by side in one mesh, the first turned towards +z and the second away from it, each a submesh.
std::shared_ptr<Mesh> OppositeSquares() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1.2f, 0, 0}, {-0.2f, 0, 0}, {-1.2f, 1, 0}, {-0.2f, 1, 0},
                      {0.2f, 0, 0},  {1.2f, 0, 0},  {0.2f, 1, 0},  {1.2f, 1, 0}};
    mesh->triangles = {0, 1, 2, 2, 1, 3, 4, 6, 5, 6, 7, 5};
    mesh->subMeshes = {{0, 6}, {6, 6}};
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

TEST_F(VisibleSurfacesTest, ASubmeshThatShowsTheBacksOfAllItsFacesIsLeftOut) {
    Screen::size = {400, 200};
    MeshRenderer& squares = AddRenderer(Object::Create("Squares"), OppositeSquares(), MakeMaterial());
    squares.materials.push_back(MakeMaterial());
    Camera& camera = Object::Create("Camera").Add<Camera>();
    // The first sight of a mesh draws it whole: it may be one that changes every frame.
    camera.Owner().SetPose({0, 0.5f, 5}, LookRotation(Axis::Back));
    ASSERT_EQ(VisibleSurfaces(camera.CurrentView(), camera.cullingMask).size(), 2u);
    const struct {
        Vec3 scale;
        bool orthographic;
        float away;  ///< of the camera along +z
        bool firstShows, secondShows;
    } cases[] = {
        {Vec3(1), false, 5, true, false},    {Vec3(1), false, -5, false, true},   {Vec3(1), true, 5, true, false},
        {{-1, 1, 1}, false, 5, true, false}, {{1, 1, -1}, false, 5, false, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.scale.z << " " << each.orthographic << " " << each.away);
        squares.Owner().SetLocalScale(each.scale);
        camera.orthographic = each.orthographic;
        const Vec3 eye{0, 0.5f, each.away};
        camera.Owner().SetPose(eye, LookRotation(Vec3(0, 0.5f, 0) - eye));
        const std::vector<ShownSurface> shown = VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
        const auto shows = [&](int slot) {
            return std::ranges::any_of(shown, [&](const ShownSurface& it) { return it.part.start == 6u * slot; });
        };
        EXPECT_EQ(shows(0), each.firstShows);
        EXPECT_EQ(shows(1), each.secondShows);
    }

    // A two-sided material shows both sides, and a mesh that changes is drawn whole until it holds still.
    squares.Owner().SetLocalScale(Vec3(1));
    camera.orthographic = false;
    camera.Owner().SetPose({0, 0.5f, 5}, LookRotation(Axis::Back));
    squares.OwnMaterial(1)->doubleSided = true;
    EXPECT_EQ(VisibleSurfaces(camera.CurrentView(), camera.cullingMask).size(), 2u);
    squares.OwnMaterial(1)->doubleSided = false;
    Mesh& changed = squares.OwnMesh();
    std::swap(changed.triangles[7], changed.triangles[8]);
    std::swap(changed.triangles[10], changed.triangles[11]);
    changed.MarkChanged();
    EXPECT_EQ(VisibleSurfaces(camera.CurrentView(), camera.cullingMask).size(), 2u);
    EXPECT_EQ(VisibleSurfaces(camera.CurrentView(), camera.cullingMask).size(), 2u);
    std::swap(changed.triangles[0], changed.triangles[1]);
    std::swap(changed.triangles[3], changed.triangles[4]);
    changed.MarkChanged();
    VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
    const std::vector<ShownSurface> afterTurning = VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
    ASSERT_EQ(afterTurning.size(), 1u);
    EXPECT_EQ(afterTurning.front().part.start, 6u);
}

/// Of a box that holds a smaller one, the solid outer box comes first, so that it hides the inner one; see-through
/// parts keep the order in which they blend.
TEST_F(VisibleSurfacesTest, AMeshsOuterSolidPartsComeBeforeThoseWithin) {
    Screen::size = {400, 200};
    Shape shell = Shapes::Box(Vec3(4, 2, 2));
    shell.Paint({Colors::White, 1});
    Shape seat = Shapes::Box(Vec3(1));
    seat.Paint({Colors::White, 0});
    MeshRenderer& car =
        AddRenderer(Object::Create("Car"), std::make_shared<Mesh>(seat.Add(shell).Build()), MakeMaterial());
    car.materials.push_back(MakeMaterial());
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetPose({0, 1, -8}, LookRotation(Axis::Forward));

    const struct {
        Blending blending;
        bool outerFirst;
    } cases[] = {{Blending::Opaque, true}, {Blending::Cutout, true}, {Blending::Alpha, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.blending));
        for (int slot : {0, 1})
            car.OwnMaterial(slot)->blending = each.blending;
        // A mesh is looked into once it has held still for a picture.
        VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
        const std::vector<ShownSurface> shown = VisibleSurfaces(camera.CurrentView(), camera.cullingMask);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown.front().part.start == car.mesh->SubMeshAt(1).start, each.outerFirst);
    }
}

TEST_F(VisibleSurfacesTest, TheViewTellsTheTerrainFromWhatStandsOnIt) {
    auto data = std::make_shared<TerrainData>();
    data->size = {80, 1, 80};
    data->Sculpt(65, [](float x, float) { return x > 60 ? 20.f : 0.f; });
    Object& terrain = Object::Create("Terrain");
    terrain.SetPosition({-40, 0, -40});
    terrain.Add<TerrainRenderer>([&](TerrainRenderer& it) { it.data = data; });
    // Named as a patch, and a child of the terrain's object, but not one of its own.
    Object& hut = terrain.AddChild("Patch", {40, 1, 40});
    const MeshRenderer& walls = AddBox(hut, Vec3(2));
    const MeshRenderer& roof = AddBox(Object::Create("Roof"), {3, 0.2f, 3});
    roof.Owner().SetPosition({0, 2.5f, 0});

    Screen::size = {200, 100};
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.Owner().SetPose({0, 30, -30}, Euler(45, 0, 0));
    int patches = 0;
    int others = 0;
    for (const ShownSurface& surface : VisibleSurfaces(camera.CurrentView(), camera.cullingMask)) {
        bool isOther = surface.mesh == walls.mesh || surface.mesh == roof.mesh;
        EXPECT_NE(surface.isTerrain, isOther);
        patches += int(surface.isTerrain);
        others += int(isOther);
    }
    EXPECT_GE(patches, 4);
    EXPECT_EQ(others, 2);
}

}  // namespace
