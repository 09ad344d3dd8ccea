/*
 * Checks the car and delivery box models by their geometry and data: that the saloon can be
 * assembled, its slots seen and its parts kept clear of one another, and that coarser meshes lose
 * nothing a player would notice. For the view test, OpenedSaloon turns the car into posed boxes,
 * PlacesRoundTheCar gives standing points, and BestView casts rays from those points at one slot.
 * The last two fixtures need a running engine, as they build objects in a scene.
 */
#include "content/models/CarModel.h"
#include "content/models/DeliveryBox.h"
#include "content/models/Saloon.h"
#include "engine/geometry/Contours.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Surfaces.h"
#include "support/EngineTest.h"

#include <set>

using namespace engine;
using namespace Tavrin::Models;

namespace {

constexpr CarKind AllKinds[] = {CarKind::Saloon, CarKind::Coupe, CarKind::Hatchback,
                                CarKind::Police, CarKind::Van,   CarKind::Bus};

/// A collider: its box, and the pose of that box in car space.
struct Obstacle {
    // The hull's boxes share the id "hull"; the others carry their detail's id.
    std::string id;
    Bounds box;
    Pose pose;

    // Turns the ray into the box's own space, then takes the latest entry and the earliest exit
    // over the three axes. For a box from -1 to 1 and a ray from z = -3 along +z, z gives 2 and 4
    // while x and y give minus and plus infinity, so the distance is 2.
    float DistanceAlong(const Ray& ray) const {
        const Vec3 origin = Inverse(pose.rotation) * (ray.origin - pose.position);
        const Vec3 direction = Inverse(pose.rotation) * ray.direction;
        const Vec3 a = (box.min - origin) / direction, b = (box.max - origin) / direction;
        const Vec3 in = glm::min(a, b), out = glm::max(a, b);
        const float enter = Max(in.x, Max(in.y, in.z)), leave = Min(out.x, Min(out.y, out.z));
        // A miss, a box behind the eye and an eye inside the box give infinity, which neither
        // reaches a slot nor blocks another.
        return enter <= leave && enter > 0 ? enter : Infinity;
    }
};

/// The finished saloon with its doors and lids open.
std::vector<Obstacle> OpenedSaloon() {
    std::vector<Obstacle> obstacles;
    for (const Bounds& box : Saloon::Layout().hull)
        obstacles.push_back({"hull", box, {}});
    for (const Saloon::Detail& detail : Saloon::Details()) {
        Pose pose = detail.slot;
        if (detail.hinge) {
            pose.rotation = Euler(detail.hinge->openAngle);
            // Swings the slot about the hinge, so the rotation has to be set first. A slot 2 m
            // from its hinge is still 2 m from it when open.
            pose.position = detail.hinge->position + pose.rotation * (pose.position - detail.hinge->position);
        }
        obstacles.push_back({detail.id, Bounds::Around({}, detail.size), pose});
    }
    return obstacles;
}

std::vector<Vec2> PlacesRoundTheCar() {
    std::vector<Vec2> places;
    // Each pair is half the width and half the length of a rectangle round the car. At t = 0 the
    // inner one would give (1.2, 0), (-1.2, 0), (0, 2.7) and (0, -2.7), one place on each side.
    for (Vec2 ring : {Vec2(1.2f, 2.7f), Vec2(2, 3.6f)}) {
        for (float t : Shapes::Spaced(-1, 1, 12))
            places.insert(places.end(), {ring * Vec2(1, t), ring * Vec2(-1, t), ring * Vec2(t, 1), ring * Vec2(t, -1)});
    }
    return places;
}

/// The share of looks at a slot that reach it, from the best place beside the car.
float BestView(const Obstacle& slot, const std::vector<Obstacle>& obstacles) {
    constexpr float EyeHeight = 1.6f, Reach = 2.2f;
    constexpr int Looks = 40;
    // The fixed seed repeats the same looks on each run, so the result does not waver.
    Random random(1);
    float best = 0;
    for (Vec2 place : PlacesRoundTheCar()) {
        const Vec3 eye(place.x, EyeHeight, place.y);
        int hits = 0;
        for (int look = 0; look < Looks; ++look) {
            // The slot's box is centred on its pose, so box.max is half its size: a box 0.4 wide
            // is aimed at no more than 0.2 from its middle.
            const Vec3 aim = slot.pose.position + slot.pose.rotation * (random.InsideUnitSphere() * slot.box.max);
            const Ray ray{eye, Normalized(aim - eye)};
            const float distance = slot.DistanceAlong(ray);
            // A look counts if the slot is within reach and nothing else is nearer. The slot is
            // told apart by address, so it must be an element of the obstacles and not a copy, or
            // it could be weighed against itself.
            hits += distance < Reach &&
                    std::ranges::none_of(
                        obstacles,
                        [&](const Obstacle& other) { return &other != &slot && other.DistanceAlong(ray) < distance; });
        }
        // With 40 looks, 6 hits give 0.15, the lowest share the test below accepts.
        best = Max(best, float(hits) / Looks);
    }
    return best;
}

TEST(SaloonModel, DetailsFormATreeThatCanBeAssembled) {
    std::set<std::string> earlier;
    for (const Saloon::Detail& detail : Saloon::Details()) {
        for (const std::string& id : detail.parents) {
            const Saloon::Detail& parent = Saloon::DetailNamed(id);
            // Parents must come earlier in the list, which also rules out cycles.
            EXPECT_TRUE(earlier.contains(id)) << detail.id;
            // A detail that is fitted from the start cannot hang on one that is still missing.
            EXPECT_TRUE(detail.missingAtFirst || !parent.missingAtFirst) << detail.id;
            // A required detail with an optional parent would make that parent required in fact.
            EXPECT_TRUE(parent.required || !detail.required) << detail.id;
        }
        EXPECT_TRUE(earlier.insert(detail.id).second) << detail.id;
        // Compares two truths, so the carburettor must be in the engine category and nothing else
        // may be.
        EXPECT_EQ(detail.category == Saloon::Category::Engine, detail.id == Saloon::Ids::Carburettor);
    }
    EXPECT_THROW(Saloon::DetailNamed("Flux Valve"), std::invalid_argument);
}

TEST(SaloonModel, EverySlotCanBeSeenByOneWhoStandsBesideTheCar) {
    const std::vector<Obstacle> obstacles = OpenedSaloon();
    for (const Obstacle& slot : obstacles) {
        // The hull is no slot to look for, yet it stays among the obstacles and can hide one.
        if (slot.id != "hull")
            EXPECT_GE(BestView(slot, obstacles), 0.15f) << slot.id;
    }
}

TEST(SaloonModel, HullClearsTheWheelsAndTheBoxesInTheTrunk) {
    const CarLayout& layout = Saloon::Layout();
    // Width runs along x, and the diameter fills the height and length: a radius of 0.3 makes a
    // box 0.6 high and 0.6 long.
    const Vec3 wheelSize(layout.wheelWidth, 2 * layout.wheelRadius, 2 * layout.wheelRadius);
    for (const Bounds& box : layout.hull) {
        for (Vec3 wheel : layout.wheels)
            EXPECT_FALSE(box.Intersects(Bounds::Around(wheel, wheelSize)));
        for (Vec3 place : Saloon::TrunkPlaces)
            EXPECT_FALSE(box.Intersects(Bounds::Around(place, DeliveryBox::Size)));
    }
}

TEST(SaloonModel, MergesNoDetailOnTheOutsideWithinReachOfTheCameraThatFollowsIt) {
    constexpr float FollowingReach = 9;  ///< metres from that camera to the farthest part of the car
    const Model& body = Saloon::Body();
    // Gives the distance at which the first coarser mesh takes over, and checks the levels on the
    // way.
    const auto firstMerged = [](const Model& model) {
        EXPECT_FALSE(model.detailLevels.empty());
        for (const MeshRenderer::DetailLevel& level : model.detailLevels) {
            // The lamps and the paint keep their slots.
            EXPECT_EQ(level.mesh->SubMeshCount(), model.mesh->SubMeshCount());
            EXPECT_LE(level.mesh->TriangleCount(), model.mesh->TriangleCount());
        }
        // The expectation above does not stop the test, so an empty list must not reach front().
        return model.detailLevels.empty() ? Infinity : model.detailLevels.front().distance;
    };
    EXPECT_GE(firstMerged(body), FollowingReach);

    int mergedNear = 0;
    for (const Saloon::Detail& detail : Saloon::Details()) {
        SCOPED_TRACE(detail.id);
        // A detail that keeps its full mesh out to the following camera's reach may show; one that
        // merges sooner must lie within the body.
        if (firstMerged(detail.model) >= FollowingReach)
            continue;
        ++mergedNear;
        const Bounds place =
            Bounds::Around({}, detail.size).Transformed(Compose(detail.slot.position, detail.slot.rotation));
        // Holding both extreme corners is enough for one axis-aligned box to hold another.
        EXPECT_TRUE(body.mesh->bounds.Contains(place.min) && body.mesh->bounds.Contains(place.max))
            << "it shows outside the body";
    }
    // Fails if the loop skipped every detail, since the check inside it would then have proved
    // nothing.
    EXPECT_GT(mergedNear, 0);
}

TEST(CarModels, EachIsDentableAndHasEveryLampInBothForms) {
    for (CarKind kind : AllKinds) {
        SCOPED_TRACE(int(kind));
        const CarModel& car = CarModelOf(kind);
        EXPECT_LE(car.body.mesh->VertexCount(), 5000);
        for (Finish lamp : {Finish::Headlamp, Finish::TailLamp, Finish::BrakeLamp, Finish::ReverseLamp,
                            Finish::LeftIndicator, Finish::RightIndicator}) {
            EXPECT_GE(car.whole.SlotOf(lamp), 0);
            EXPECT_EQ(std::ranges::count(car.lamps, lamp, &CarLamp::kind), 2);
        }
        for (const CarLamp& lamp : car.lamps) {
            // Left is negative x in car space, so swapped indicators fail here.
            if (lamp.kind == Finish::LeftIndicator)
                EXPECT_LT(lamp.position.x, 0);
        }
    }
}

using SaloonOnshow = EngineTest;

TEST_F(SaloonOnshow, KeepsTheLetteringOfItsRearPlateAtEveryDistance) {
    Object& car = Object::Create("Saloon");
    Saloon::ShowBody(car);
    // The lettering stands proud of the plate, which faces back: the rearmost few millimetres hold nothing else.
    const Bounds plate = Saloon::RearPlate().mesh->bounds;
    // A slice 3 mm deep, from 1 mm behind the plate's rear face to 2 mm in front of it: a face at
    // z = -2.1 gives -2.101 to -2.098. The margin keeps the outermost triangles off the boundary.
    const Bounds lettering{plate.min - Vec3(0, 0, 0.001f), {plate.max.x, plate.max.y, plate.min.z + 0.002f}};
    const auto trianglesOnThePlate = [&](float distance) {
        int count = 0;
        for (const MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>()) {
            const Mesh& mesh = *MeshAt(*renderer, distance);
            for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
                const Vec3 center = (mesh.vertices[mesh.triangles[i]] + mesh.vertices[mesh.triangles[i + 1]] +
                                     mesh.vertices[mesh.triangles[i + 2]]) /
                                    3.f;
                // Judges a triangle by its centre, moved into world space because the slice is
                // compared there.
                count += lettering.Contains(TransformPoint(renderer->Owner().WorldMatrix(), center));
            }
        }
        return count;
    };
    const int near = trianglesOnThePlate(0);
    // Without this floor, a plate with no lettering would count 0 at each distance and pass.
    EXPECT_GE(near, 30) << "a plate with its lettering";
    for (const float distance : {5.f, 15.f, 40.f})
        EXPECT_EQ(trianglesOnThePlate(distance), near) << distance << " m away";
}

using DeliveryBoxModel = EngineTest;

TEST_F(DeliveryBoxModel, LidsRiseWhenTurnedAboutTheirAxes) {
    Object& root = Object::Create("Box");
    const DeliveryBox box = ShowDeliveryBox(root);
    const std::pair<Object*, Vec3> lids[] = {{&box.lidFront, Axis::Right},
                                             {&box.lidBack, Axis::Left},
                                             {&box.lidLeft, Axis::Back},
                                             {&box.lidRight, Axis::Forward}};
    // Opposite lids turn about opposite axes. A quarter turn the right way lifts the lid's edge
    // above the box's height, while the wrong way would swing it down.
    for (const auto& [lid, axis] : lids) {
        lid->Rotate(axis * 90.f);
        EXPECT_GT(lid->Require<MeshRenderer>().WorldBounds().max.y, DeliveryBox::Size.y) << lid->Name();
    }
}

}  // namespace
