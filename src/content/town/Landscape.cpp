/*
 * Shapes the snow terrain from noise and answers height queries about it. HillsAt is sampled once
 * into a shared TerrainData on first use; the renderer, the collider and SnowHeightAt all read
 * that one object, so what is seen, hit and asked for agree.
 */
#include "content/town/Landscape.h"

#include "content/town/GroundLooks.h"
#include "content/town/RoadNetwork.h"
#include "engine/physics/Colliders.h"
#include "engine/render/TerrainRenderer.h"

using namespace engine;

namespace Tavrin::Town {
namespace {

constexpr float Side = 1088;
constexpr int Samples = 129;
constexpr float ValleyFloor = -0.1f;
constexpr float HillsBegin = 72;  ///< metres out from the outer roads
constexpr float HillHeight = 95;
constexpr Vec3 Corner = TownCenter - Vec3(Side / 2, 0, Side / 2);

float HillsAt(Vec3 point) {
    const float rise = InverseLerp(HillsBegin, Side / 2 - JunctionSpacing, DistanceFromTown(point));
    // The upper limit is 544 - 200 = 344, the distance at the middle of the terrain's sides, so
    // the hills climb from 72 m out up to the border.
    if (rise <= 0)
        return ValleyFloor;
    const float relief =
        0.75f * Noise(point.x / 170 + 9, point.z / 170) + 0.25f * Noise(point.x / 55, point.z / 55 + 4);
    return ValleyFloor + SmoothStep(0, HillHeight, std::pow(rise, 0.8f)) * (0.2f + relief);
}

const std::shared_ptr<TerrainData>& Terrain() {
    static const std::shared_ptr<TerrainData> terrain = [] {
        auto data = std::make_shared<TerrainData>();
        // The factor 1.2 matches the peak in HillsAt, where 0.2 + relief reaches 1.2 if the noise
        // reaches 1. Raise both together.
        data->size = {Side, HillHeight * 1.2f, Side};
        data->Sculpt(Samples, [](float x, float z) { return HillsAt(Corner + Vec3(x, 0, z)); });
        data->Paint(1, 1, [](float, float, int) { return 1.f; });
        return data;
    }();
    return terrain;
}

}  // namespace

float SnowHeightAt(Vec3 point) {
    return Terrain()->HeightAt(point.x - Corner.x, point.z - Corner.z);
}

float DistanceFromTown(Vec3 point) {
    // The larger of the two axis distances makes the contours square: -200 at the town's centre, 0
    // along the outer roads.
    return Max(Abs(point.x - TownCenter.x), Abs(point.z - TownCenter.z)) - JunctionSpacing;
}

void AddLandscape(Object& town) {
    Object& terrain = town.AddChild("Terrain", Corner);
    terrain.Add<TerrainRenderer>([](TerrainRenderer& renderer) {
        renderer.data = Terrain();
        renderer.layerColors = {GroundLooks::FreshSnow};
        renderer.material = GroundLooks::Drifts();
    });
    terrain.Add<TerrainCollider>([](TerrainCollider& collider) {
        collider.SetData(Terrain());
        collider.SetMaterial(Content::TerrainMaterial());
    });
}

}  // namespace Tavrin::Town
