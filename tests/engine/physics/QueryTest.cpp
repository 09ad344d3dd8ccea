/*
 * Casts rays and spheres and tests overlaps against colliders whose size and place give the answer
 * by simple arithmetic. The tests cover each kind of collider, the filters, turned shapes, large
 * spheres and terrain. The queries are made without running a frame first, so they have to see
 * colliders as they were just added, moved or switched off.
 */
#include "engine/geometry/TerrainData.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

struct QueryTest : PhysicsTest {
    static std::shared_ptr<Mesh> Tetrahedron() {
        auto mesh = std::make_shared<Mesh>();
        // The flat base lies at z -0.5, like the near side of a unit box, so the same distances
        // hold for the mesh as for the other shapes.
        mesh->vertices = {{0, 1, -0.5f}, {1, -1, -0.5f}, {-1, -1, -0.5f}, {0, 0, 0.5f}};
        mesh->triangles = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
        mesh->RecalculateBounds();
        return mesh;
    }
};

TEST_F(QueryTest, CastsHitEveryKindOfColliderFromOutsideOnly) {
    const std::function<Collider&(Object&)> kinds[] = {
        [](Object& it) -> Collider& { return it.Add<BoxCollider>(); },
        [](Object& it) -> Collider& { return it.Add<SphereCollider>(); },
        [](Object& it) -> Collider& { return it.Add<CapsuleCollider>(); },
        [](Object& it) -> Collider& {
            return it.Add<MeshCollider>([](MeshCollider& mesh) { mesh.SetSharedMesh(Tetrahedron()); });
        },
        [](Object& it) -> Collider& {
            return it.Add<MeshCollider>([](MeshCollider& mesh) {
                mesh.SetSharedMesh(Tetrahedron());
                mesh.SetConvex(true);
            });
        }};
    for (const auto& add : kinds) {
        Object& object = Object::Create("Target");
        Collider& collider = add(object);
        object.SetPosition({0, 0, 10});
        // Doubling puts the near side at z 10 - 1 = 9. The negative x mirrors the shape and so
        // reverses the winding of its triangles, but hits must still come from outside.
        object.SetLocalScale({-2, 2, 2});
        SCOPED_TRACE(collider.ClassName());

        // The direction has a length of 3, but the distance is still expected in metres.
        const RaycastHit hit = Physics::Raycast({{}, {0, 0, 3}}).value();
        EXPECT_EQ(hit.collider.Get(), &collider);
        EXPECT_NEAR(hit.distance, 9, 0.004f);
        EXPECT_THAT(hit.normal, IsNear(Axis::Back, 1e-3f));
        const RaycastHit ballHit = Physics::SphereCast({}, 0.5f, 20).value();
        // The ball's centre stops its radius short of the surface: 9 - 0.5 = 8.5.
        EXPECT_NEAR(ballHit.distance, 8.5f, 0.004f);
        EXPECT_THAT(ballHit.point, IsNear(Vec3(0, 0, 9), 0.004f));

        EXPECT_FALSE(Physics::Raycast({}, 8.9f));
        // This ray starts inside the shape, and the next ball already touches it at 9.2. Neither
        // counts as a hit, while the overlap does report the collider.
        EXPECT_FALSE(Physics::Raycast({{0, 0, 9.5f}}));
        EXPECT_FALSE(Physics::SphereCast({{0, 0, 8.7f}}, 0.5f, 20));
        EXPECT_THAT(Physics::OverlapSphere({0, 0, 8.7f}, 0.5f), UnorderedElementsAre(&collider));

        // The object stays in the scene, so switching the collider off also clears the way for the
        // next kind. Its bounds remain readable.
        collider.SetEnabled(false);
        EXPECT_FALSE(Physics::Raycast({}));
        EXPECT_THAT(collider.WorldBounds().Center(), IsNear(Vec3(0, 0, 10), 1e-4f));
        EXPECT_NEAR(collider.WorldBounds().min.z, 9, 1e-4f);
    }
}

TEST_F(QueryTest, FiltersChooseLayersAndTriggers) {
    AddBlock({0, 0, 2}, Vec3(1)).Owner().SetLayer(Layers::IgnoreRaycast);
    AddBlock({0, 0, 4}, Vec3(1)).SetTrigger(true);
    AddBlock({0, 0, 6}, Vec3(1));
    AddBlock({0, 0, 8}, Vec3(1)).Owner().SetLayer(31);
    // The near faces are at 1.5, 3.5, 5.5 and 7.5, so the distance alone tells which block was
    // hit.
    const auto distance = [](QueryFilter filter) { return Physics::Raycast({}, 20, filter).value().distance; };
    EXPECT_EQ(distance({LayerMask::All()}), 1.5f);
    // The default filter passes over the IgnoreRaycast layer but does report triggers.
    EXPECT_EQ(distance({}), 3.5f);
    EXPECT_EQ(distance({.triggers = Triggers::Ignore}), 5.5f);
    EXPECT_EQ(distance({LayerMask::Of(31)}), 7.5f);
    EXPECT_EQ(Physics::RaycastAll({}).size(), 3u);
    // At x 0.7 a ray would miss the blocks, whose sides are at 0.5, but the ball grazes them. It
    // would need about 7.28 m to touch the last one, more than the 7 allowed.
    EXPECT_EQ(Physics::SphereCastAll({{0.7f, 0, 0}}, 0.3f, 7).size(), 2u);
}

TEST_F(QueryTest, OverlapsAreExactAndNotByBounds) {
    // Turned by 45 degrees, the cube has faces 1 m from the middle along the diagonals, while its
    // bounds reach 1.41 along x and z.
    Collider& diamond = AddBlock({}, Vec3(2), Euler(0, 45, 0));
    // The point is 1.70 from the middle, so 0.70 lies between it and the face, more than the
    // radius.
    EXPECT_THAT(Physics::OverlapSphere({1.2f, 0, 1.2f}, 0.5f), IsEmpty());
    EXPECT_THAT(Physics::OverlapBox({1.2f, 0, 1.2f}, {2, 1, 0.1f}, Euler(0, 45, 0)), IsEmpty());
    // Now the long side points at the cube and reaches into it; before, it ran parallel to the
    // face.
    EXPECT_THAT(Physics::OverlapBox({1.2f, 0, 1.2f}, {2, 1, 0.1f}, Euler(0, -45, 0)), UnorderedElementsAre(&diamond));
    EXPECT_THAT(Physics::OverlapSphere({}, 0.1f), UnorderedElementsAre(&diamond));
}

TEST_F(QueryTest, AProbeWithinATurnedBoxAwayFromTheOriginOverlapsIt) {
    // A long, thin box: its bounds in the world's axes hold much that lies outside it.
    const Vec3 center(30, 2, -7);
    const Quat turn = Euler(0, 30, 20);
    Collider& plank = AddBlock(center, {8, 1, 1}, turn);
    // The plank reaches 4 m along its length and 0.5 m across. A ball of 0.25 at 0.6 comes in to
    // 0.35 and overlaps, at 0.9 only to 0.65; past the end, 4.5 - 0.25 = 4.25 is clear.
    const struct {
        Vec3 local;  ///< of the probe's centre, in the plank's axes
        bool overlaps;
    } probes[] = {{{0, 0, 0}, true},     {{3.6f, 0, 0}, true},  {{-3.6f, 0.2f, -0.2f}, true}, {{0, 0.6f, 0}, true},
                  {{0, 0.9f, 0}, false}, {{3, 0, 0.9f}, false}, {{4.5f, 0, 0}, false}};
    for (const auto& probe : probes) {
        SCOPED_TRACE(testing::PrintToString(probe.local));
        const Vec3 at = center + turn * probe.local;
        EXPECT_EQ(Physics::OverlapSphere(at, 0.25f).size(), probe.overlaps ? 1u : 0u);
        EXPECT_EQ(Physics::OverlapBox(at, Vec3(0.2f), turn).size(), probe.overlaps ? 1u : 0u);
    }
    EXPECT_THAT(Physics::OverlapSphere(center, 0.25f), UnorderedElementsAre(&plank));
}

TEST_F(QueryTest, ALargeSphereFindsWhatItHoldsOrTouchesAndNothingBeside) {
    // The sphere's radius is 5. The block at 5.4 begins at 4.9 and is touched, the one at -5.6
    // begins at 5.1. On the diagonal the nearest edge is 3.4 x 1.41 = 4.81 away in one case and
    // 3.7 x 1.41 = 5.23 in the other.
    const struct {
        Vec3 center;  ///< from the sphere's
        Vec3 size;
        bool overlaps;
    } blocks[] = {{{0, 0, 0}, Vec3(1), true},
                  {{2, -1, 3}, Vec3(2), true},
                  {{5.4f, 0, 0}, Vec3(1), true},
                  {{0, 0, -5.6f}, Vec3(1), false},
                  {{3.9f, 3.9f, 0}, Vec3(1), true},
                  {{4.2f, 4.2f, 0}, Vec3(1), false},
                  {{0, 4.99f, 0}, {20, 0.01f, 1}, true},
                  {{0, 5.01f, 0}, {20, 0.01f, 1}, false}};
    float apart = 0;
    for (const auto& block : blocks) {
        SCOPED_TRACE(testing::PrintToString(block.center));
        // Blocks stay in the scene, so each case gets a place 100 m further on.
        const Vec3 sphere(apart += 100, 0, 0);
        AddBlock(sphere + block.center, block.size);
        EXPECT_EQ(Physics::OverlapSphere(sphere, 5).size(), block.overlaps ? 1u : 0u);
    }
}

TEST_F(QueryTest, AFixtureThatMovedALittleAwayIsNoLongerOverlapped) {
    Object& block = AddBlock({5.4f, 0, 0}, Vec3(1)).Owner();
    EXPECT_EQ(Physics::OverlapSphere({}, 5).size(), 1u);
    // The near face goes from 4.9 to 5.2, beyond 5 but within 5.3. No frame runs in between, so
    // the query itself has to notice the move.
    block.SetPosition({5.7f, 0, 0});
    EXPECT_THAT(Physics::OverlapSphere({}, 5), IsEmpty());
    EXPECT_EQ(Physics::OverlapSphere({}, 5.3f).size(), 1u);
}

TEST_F(QueryTest, TheTerrainIsWhereItIsDrawn) {
    auto data = std::make_shared<TerrainData>();
    data->size = {64, 10, 32};
    // The wave twists the ground between samples, so the height there depends on how a cell is
    // split into triangles; the collider and HeightAt must agree on that.
    data->Sculpt(17, [](float x, float z) { return 3 + 2 * std::sin(x * z / 40); });
    Object& terrain = Object::Create("Terrain");
    terrain.SetPosition({-10, 1, 20});
    terrain.Add<TerrainCollider>().SetData(data);
    for (float along = 0.013f; along < 1; along += 0.031f) {
        // The points follow a curve from one side of the terrain to the other and stay within its
        // 64 by 32 m.
        const Vec3 local(64 * along, 0, 32 * (1 - along * along));
        const Vec3 spot = terrain.Position() + local + Axis::Up * data->HeightAt(local.x, local.z);
        // Each ray aims exactly at the spot, from far above, from close by and at a slant, so a
        // shifted surface would move the hit.
        for (Vec3 above : {Vec3(0, 50, 0), Vec3(0.01f, 0.5f, 0.02f), Vec3(3, 30, -2)})
            EXPECT_THAT(Physics::Raycast({spot + above, -above}).value().point, IsNear(spot, 1e-3f));
    }
}

}  // namespace
