#pragma once

#include "engine/core/Cancellation.h"
#include "engine/core/Task.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Layers.h"
#include "vehicle/core/Zelk_Component.h"
#include "vehicle/damage/Zelk_Octree.h"

namespace engine {
class MeshRenderer;
}

class Zelk_DetachablePart;
class Zelk_Light;

/// Turns hard contacts into damage: dented body meshes, pushed and torn-off wheels, loosened panels and broken lamps,
/// until a repair. A contact changes stored target positions at once; the meshes take them in a later frame step, on
/// the workers when the scene allows it. Workers are handed copies and never touch the part, its meshes or its flags.
class Zelk_Damage : public Zelk_Component {
public:
    struct OriginalMeshVerts {
        std::vector<engine::Vec3> meshVerts;  ///< in the mesh's space, in its vertex order
        FIELDS(OriginalMeshVerts, meshVerts)
    };

    struct OriginalWheelPos {
        engine::Vec3 wheelPosition;  ///< local to the wheel's parent
        engine::Quat wheelRotation;
        FIELDS(OriginalWheelPos, wheelPosition, wheelRotation)
    };

    /// Booleans that the JSON writer sees as a list, one by one.
    class Flags {
    public:
        bool& operator[](std::size_t index) { return _items[index].value; }
        bool operator[](std::size_t index) const { return _items[index].value; }
        bool& front() { return _items.front().value; }
        std::size_t size() const { return _items.size(); }
        bool empty() const { return _items.empty(); }
        void resize(std::size_t size) { _items.resize(size); }

    private:
        struct Item {
            bool value = false;
        };
        std::vector<Item> _items;
    };

    /// What is stored of a car's damage: meshes, wheels and lamps, but not the panels.
    struct DamageData {
        std::vector<OriginalMeshVerts> originalMeshData;
        std::vector<OriginalMeshVerts> damagedMeshData;
        std::vector<OriginalWheelPos> originalWheelData;
        std::vector<OriginalWheelPos> damagedWheelData;
        Flags lightData;  ///< by `lights`; false for a missing lamp
        FIELDS(DamageData, originalMeshData, damagedMeshData, originalWheelData, damagedWheelData, lightData)

        void Initialize(Zelk_Damage& damageComponent);
    };

    std::string saveName;  ///< the key of the stored damage is this and "_DamageData"
    std::vector<engine::Ref<engine::MeshRenderer>> meshFilters;
    std::vector<engine::Ref<Zelk_Light>> lights;
    std::vector<engine::Ref<Zelk_DetachablePart>> parts;
    std::vector<engine::Ref<Zelk_WheelCollider>> wheels;
    bool automaticInstallation = true;  ///< gather the four lists from the car on initialisation
    engine::LayerMask damageFilter = engine::LayerMask::All();
    float maximumDamage = 0.75f;  ///< metres a vertex or wheel may move; 0 or less is no cap
    bool processInactiveGameobjects = false;
    bool meshDeformation = true;
    float deformationRadius = 0.75f;  ///< metres
    float deformationMultiplier = 1;
    float minimumCollisionImpulse = 0.5f;  ///< in units of 7,500 newton seconds
    float minimumVertDistanceForDamagedMesh = 0.002f;
    bool recalculateNormals = false;
    bool recalculateBounds = false;
    bool wheelDamage = true;
    float wheelDamageRadius = 2;
    float wheelDamageMultiplier = 1;
    bool wheelDetachment = true;
    bool lightDamage = true;
    float lightDamageRadius = 0.75f;
    float lightDamageMultiplier = 1;
    bool partDamage = true;
    float partDamageRadius = 1;
    float partDamageMultiplier = 1;
    FIELDS(Zelk_Damage, saveName, meshFilters, lights, parts, wheels, automaticInstallation, damageFilter,
           maximumDamage, processInactiveGameobjects, meshDeformation, deformationRadius, deformationMultiplier,
           minimumCollisionImpulse, minimumVertDistanceForDamagedMesh, recalculateNormals, recalculateBounds,
           wheelDamage, wheelDamageRadius, wheelDamageMultiplier, wheelDetachment, lightDamage, lightDamageRadius,
           lightDamageMultiplier, partDamage, partDamageRadius, partDamageMultiplier)

    // Running state.
    bool initialized = false;
    std::vector<OriginalMeshVerts> originalMeshData;
    std::vector<OriginalMeshVerts> damagedMeshData;
    std::vector<OriginalWheelPos> originalWheelData;
    std::vector<OriginalWheelPos> damagedWheelData;
    DamageData damageData;
    bool repairNow = false;  ///< a repair is asked for
    bool repaired = true;    ///< the last repair put everything back
    bool deformingNow = false;
    bool deformed = false;
    engine::ContactPoint contactPoint;
    std::vector<std::unique_ptr<Zelk_Octree>> octrees;
    /// Stops the worker steps; made anew after each cancelling.
    engine::CancelSource cancellationTokenSource;

    using Zelk_Component::Initialize;
    void Initialize();
    /// From the car controller, for each contact that begins.
    void OnCollision(const engine::Collision& collision);
    void CheckMeshData();
    void CheckWheelData();
    void DamageMesh(float impulse);
    void DamageWheel(float impulse);
    void DamagePart(float impulse);
    void DamageLight(float impulse);
    void DetachWheel(Zelk_WheelCollider* wheel);
    engine::Vec3 NearestVertexWithOctree(int meshIndex, engine::Vec3 point, engine::MeshRenderer* holder);
    /// The nearest of the mesh's present vertices to a world point, in the mesh's space; zero for an empty mesh.
    engine::Vec3 NearestVertex(engine::Vec3 worldPoint, const engine::MeshRenderer& holder) const;
    engine::Task<engine::Vec3> NearestVertexAsync(engine::Vec3 worldPoint, engine::Ref<engine::MeshRenderer> holder);

    // The apply and repair steps, on the workers and on the main thread. The frame step picks one.
    engine::Task<> CheckDamage();
    void CheckDamageRaw();
    engine::Task<> CheckRepair();
    void CheckRepairRaw();

    // The stored state, see Zelk_DamageData.
    void Save();
    void Load();
    void Delete();
    std::string SaveKey() const { return saveName + "_DamageData"; }
    /// Whether a stored record fits this car's meshes, wheels and lamps.
    bool Fits(const DamageData& record) const;

    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::CancelToken Token();
    void Gather();
    void WriteMesh(int index, std::vector<engine::Vec3> vertices);
    void RepairWheelsPartsAndLights();
    static float Falloff(float squaredDistance, float squaredRadius);

    bool _hasCancellationSource = false;
};
