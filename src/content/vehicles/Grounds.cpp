/*
 * Gives each ground a physics material and ties that material to its friction, effects and sound.
 * RegisterGrounds stores the makers; when the one for Zelk_GroundMaterials runs, it reads the
 * friction records from JSON and adds the material and effects to each. The effect templates must
 * be registered by then.
 */
#include "content/vehicles/Grounds.h"

#include "content/vehicles/EffectTemplates.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_GroundMaterials.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

// The position here is the terrain's splat layer, and the value is turned into a record number:
// layers 0, 1 and 2 lead to records 2, 1 and 3.
constexpr std::array TerrainLayers{Ground::DeepSnow, Ground::PackedSnow, Ground::Ice};
constexpr const char* TerrainResource = "Grounds/Terrain";

std::string ResourceName(Ground ground) {
    return "Grounds/" + ToText(ground);
}

// The one name is both the resource's key and the material's own name.
void RegisterMaterial(const std::string& name) {
    Resources::Register<PhysicsMaterial>(name, [name] {
        auto material = std::make_shared<PhysicsMaterial>();
        material->name = name;
        return material;
    });
}

std::shared_ptr<Zelk_GroundMaterials> MakeGroundMaterials() {
    auto grounds = std::make_shared<Zelk_GroundMaterials>();
    AssetFiles::ReadInto("vehicles/grounds.json", *grounds);
    for (const Ground ground : AllGrounds) {
        // The enum value is the record's index, so the file needs a record for each ground; `at`
        // throws if there are too few.
        auto& record = grounds->frictions.at(int(ground));
        record.groundMaterial = GroundMaterial(ground);
        FillEffects(record, ground);
    }

    Zelk_GroundMaterials::TerrainFrictions& terrain = grounds->terrainFrictions.emplace_back();
    terrain.groundMaterial = TerrainMaterial();
    for (const Ground ground : TerrainLayers)
        terrain.splatmapIndexes.push_back({int(ground)});

    grounds->CheckWheelPrefabsForMissingScript();
    return grounds;
}

}  // namespace

std::shared_ptr<PhysicsMaterial> GroundMaterial(Ground ground) {
    return Resources::Load<PhysicsMaterial>(ResourceName(ground));
}

std::shared_ptr<PhysicsMaterial> TerrainMaterial() {
    return Resources::Load<PhysicsMaterial>(TerrainResource);
}

void RegisterGrounds() {
    for (const Ground ground : AllGrounds)
        RegisterMaterial(ResourceName(ground));
    RegisterMaterial(TerrainResource);
    Resources::Register<Zelk_GroundMaterials>("Zelk_GroundMaterials", MakeGroundMaterials);
}

}  // namespace Tavrin::Content
