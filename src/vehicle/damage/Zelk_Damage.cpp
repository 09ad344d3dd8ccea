/*
 * Collects a car's meshes, wheels, panels and lamps once, then turns each strong enough contact
 * into changes of them. Initialize has to come first: it fills the part lists and then the
 * original and damaged arrays, which are matched to meshes and wheels by index alone. Dents and
 * wheel shifts pile up in the damaged arrays until OnFrame starts an apply step, while panels and
 * lamps are told of the hit at once. Two flag pairs, one for repair and one for deforming, pass
 * work from contacts and requests to the frame step. A repair writes the originals back to both
 * the scene and the damaged arrays.
 */
#include "vehicle/damage/Zelk_Damage.h"

#include "engine/core/Workers.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_DamageData.h"
#include "vehicle/damage/Zelk_DetachablePart.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_Lights.h"

using namespace engine;

namespace {

constexpr float ImpulseScale = 7500;  ///< newton seconds for one unit of damage
// Upper limit in damage units, reached at 75,000 newton seconds; harder hits do no more than this.
constexpr float MostImpulse = 10;

template <class T>
bool Exists(const Ref<T>& part) {
    return part.Get() != nullptr;
}

/// What a worker makes of one mesh: the new positions, and whether any is still off its undamaged place.
struct RepairedMesh {
    std::vector<Vec3> vertices;
    bool stillDamaged = false;
};

// Works on values alone, so it can run on a worker. If the two lists differ in length, the
// vertices past the shorter one keep their current positions.
RepairedMesh Restore(std::vector<Vec3> current, const std::vector<Vec3>& original, float tolerance) {
    RepairedMesh repaired{std::move(current)};
    const std::size_t count = std::min(repaired.vertices.size(), original.size());
    for (std::size_t i = 0; i < count; ++i) {
        repaired.vertices[i] = original[i];
        if (SquaredLength(repaired.vertices[i] - original[i]) >= tolerance * tolerance)
            repaired.stillDamaged = true;
    }
    return repaired;
}

// Moves the current vertices onto the stored targets, as far as both lists reach. A cancelled run
// returns a mix of old and new positions; CheckDamage tests the same token afterwards and drops
// that result.
std::vector<Vec3> TakeTargets(std::vector<Vec3> current, const std::vector<Vec3>& targets, const CancelToken& token) {
    const std::size_t count = std::min(current.size(), targets.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (token.IsCancelled())
            break;
        current[i] = targets[i];
    }
    return current;
}

}  // namespace

bool Zelk_Damage::TakeSlot(Zelk_CarController& car) {
    car.SetDamage(this);
    return true;
}

void Zelk_Damage::OnStart() {
    Initialize();
}

void Zelk_Damage::OnDestroy() {
    // Makes sure a source exists before it is cancelled. The flag stays set, so a later Token()
    // returns the cancelled source's token instead of starting a fresh one.
    Token();
    cancellationTokenSource.Cancel();
}

// Creates the source on first use and again after Reload has cleared the flag. Steps should take
// their token here, since the member itself may still be the cancelled source.
CancelToken Zelk_Damage::Token() {
    if (!_hasCancellationSource) {
        cancellationTokenSource = CancelSource();
        _hasCancellationSource = true;
    }
    return cancellationTokenSource.Token();
}

void Zelk_Damage::Reload() {
    // A repair that was asked for or under way is given up, but the car is no less dented for that: `repaired` stays.
    repairNow = false;
    deformingNow = false;
    deformed = false;
    if (_hasCancellationSource)
        cancellationTokenSource.Cancel();
    // Forces the next Token() to build a new source; otherwise every later worker step would start
    // out cancelled.
    _hasCancellationSource = false;
    contactPoint = {};
}

// Without a car it returns with `initialized` still false, so a later call can try again. Once it
// has succeeded, further calls do nothing, which keeps a dented shape from being recorded as the
// original.
void Zelk_Damage::Initialize() {
    if (initialized || !CarController())
        return;
    // Must precede the two checks below, which size their arrays by the lists. Gathering clears
    // the four lists first, so entries set by hand survive only with automaticInstallation off.
    if (automaticInstallation)
        Gather();
    CheckMeshData();
    CheckWheelData();
    initialized = true;
}

void Zelk_Damage::Gather() {
    const Inactive inactive = processInactiveGameobjects ? Inactive::Include : Inactive::Skip;
    Object& root = Car().Owner();
    // Meshes at or below a wheel model are left out of the dent list, so body deformation does not
    // bend the wheels; those are displaced as a whole in DamageWheel.
    std::vector<Object*> wheelModels;
    for (const Ref<Zelk_WheelCollider>& wheel : Car().AllWheelColliders()) {
        if (wheel && wheel->wheelModel)
            wheelModels.push_back(wheel->wheelModel.Get());
    }
    meshFilters.clear();
    for (MeshRenderer* holder : root.GetAllInChildren<MeshRenderer>(inactive)) {
        const bool onWheel =
            std::ranges::any_of(wheelModels, [&](Object* model) { return holder->Owner().IsWithin(*model); });
        if (onWheel || std::ranges::count(meshFilters, holder, &Ref<MeshRenderer>::Get) > 0)
            continue;
        meshFilters.emplace_back(holder);
    }
    parts.clear();
    for (Zelk_DetachablePart* part : root.GetAllInChildren<Zelk_DetachablePart>(inactive))
        parts.emplace_back(part);
    lights.clear();
    for (Zelk_Light* light : root.GetAllInChildren<Zelk_Light>(inactive))
        lights.emplace_back(light);
    wheels.clear();
    for (Zelk_WheelCollider* wheel : root.GetAllInChildren<Zelk_WheelCollider>(inactive))
        wheels.emplace_back(wheel);
}

// Takes the meshes' present vertices as the undamaged shape, so it must run before any dent is
// written. A missing mesh keeps an empty entry, which holds the indexes in step with meshFilters
// and makes DamageMesh skip it.
void Zelk_Damage::CheckMeshData() {
    originalMeshData.assign(meshFilters.size(), {});
    damagedMeshData.assign(meshFilters.size(), {});
    for (std::size_t i = 0; i < meshFilters.size(); ++i) {
        if (!meshFilters[i] || !meshFilters[i]->mesh)
            continue;
        originalMeshData[i].meshVerts = meshFilters[i]->mesh->vertices;
        damagedMeshData[i].meshVerts = originalMeshData[i].meshVerts;
    }
}

// Entries follow the car's own wheel list, not `wheels`; a missing wheel keeps a default entry so
// that later indexes still match.
void Zelk_Damage::CheckWheelData() {
    if (!CarController())
        return;
    const auto& all = Car().AllWheelColliders();
    originalWheelData.assign(all.size(), {});
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i])
            originalWheelData[i] = {all[i]->Owner().LocalPosition(), all[i]->Owner().LocalRotation()};
    }
    damagedWheelData = originalWheelData;
}

void Zelk_Damage::OnCollision(const Collision& collision) {
    if (!Enabled() || !collision.object || !damageFilter.Contains(collision.object->Layer()) ||
        collision.contacts.empty())
        return;
    // With the defaults, 15,000 newton seconds gives 2 units, while 3,000 gives 0.4, which is
    // under the 0.5 minimum and is dropped. The minimum is tested before the cap.
    float impulse = Length(collision.impulse) / ImpulseScale;
    if (impulse < minimumCollisionImpulse)
        impulse = 0;
    impulse = Min(impulse, MostImpulse);
    if (impulse <= 0)
        return;

    // A new contact withdraws a repair that has not started yet and asks for an apply step. This
    // happens even if every kind of damage is switched off below.
    repairNow = false;
    repaired = false;
    deformingNow = true;
    deformed = false;
    // Only the first contact point counts. It is stored before the calls below because all four
    // damage methods read it from the member.
    contactPoint = collision.contacts.front();

    if (meshDeformation && !meshFilters.empty())
        DamageMesh(impulse);
    if (wheelDamage && !Car().AllWheelColliders().empty())
        DamageWheel(impulse);
    if (partDamage && !parts.empty())
        DamagePart(impulse);
    if (lightDamage && Car().Lights() && !Car().Lights()->lights.empty())
        DamageLight(impulse);
}

// Changes only the stored targets; the mesh itself is written by the next apply step. Targets are
// in mesh space, so the contact point is converted for each mesh.
void Zelk_Damage::DamageMesh(float impulse) {
    if (!CarController() || !initialized || meshFilters.empty())
        return;
    if (originalMeshData.empty())
        CheckMeshData();
    const Object& root = Car().Owner();
    // Points from the car's origin to the contact, in the car's space. Subtracting it from a
    // vertex pushes inwards for meshes whose axes match the car's.
    const Vec3 direction = Normalized(root.PointToLocal(contactPoint.point));
    if (octrees.size() != meshFilters.size())
        octrees.resize(meshFilters.size());
    const float radius = deformationRadius;
    for (std::size_t k = 0; k < meshFilters.size() && k < damagedMeshData.size(); ++k) {
        MeshRenderer* holder = meshFilters[k];
        if (!holder || !holder->mesh || !holder->Owner().ActiveSelf())
            continue;
        // Each tree is built at the first contact that reaches its mesh, so cars that are never
        // hit do not pay for it.
        if (!octrees[k]) {
            octrees[k] = std::make_unique<Zelk_Octree>(*holder);
            for (const Vec3& vertex : holder->mesh->vertices)
                octrees[k]->Insert(vertex);
        }
        const Vec3 point = holder->Owner().PointToLocal(contactPoint.point);
        const Vec3 nearest = NearestVertexWithOctree(int(k), point, holder);
        std::vector<Vec3>& targets = damagedMeshData[k].meshVerts;
        // A cheap way out: when even the nearest vertex lies beyond the radius, the loop over all
        // the targets is skipped.
        if (SquaredLength(nearest - point) > radius * radius || targets.empty())
            continue;
        const std::vector<Vec3>& originals = originalMeshData[k].meshVerts;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            Vec3& vertex = targets[i];
            // Distance is measured to the stored target, not to the visible vertex, so several
            // contacts before one apply step add up.
            if (SquaredLength(point - vertex) > radius * radius)
                continue;
            const float falloff = 1 - Clamp01(Length(point - vertex) / radius);
            // The push fades linearly to zero at the radius. With the defaults, an impulse of 2
            // and a vertex 0.375 m away, falloff is 0.5 and the vertex moves 0.5 * 2 * 0.1 = 0.1.
            vertex -= direction * (falloff * impulse * (deformationMultiplier / 10));
            // The cap is on total distance from the original, not on one hit: a target 0.9 away
            // with a cap of 0.75 is pulled back along the same line to 0.75.
            if (maximumDamage > 0 && i < originals.size() &&
                SquaredLength(vertex - originals[i]) > maximumDamage * maximumDamage)
                vertex = originals[i] + Normalized(vertex - originals[i]) * maximumDamage;
        }
    }
}

// Takes a point already in the mesh's space, unlike the two methods below, which take a world
// point. A bad index or an unbuilt tree logs a warning and gives the zero vector, which callers
// cannot tell from a real vertex there.
Vec3 Zelk_Damage::NearestVertexWithOctree(int meshIndex, Vec3 point, MeshRenderer* holder) {
    if (meshIndex < 0 || meshIndex >= int(octrees.size()) || !octrees[meshIndex]) {
        Log::Warning("Invalid Octree or mesh index.");
        return {};
    }
    return octrees[meshIndex]->FindNearestVertex(point, holder);
}

Vec3 Zelk_Damage::NearestVertex(Vec3 worldPoint, const MeshRenderer& holder) const {
    if (!holder.mesh)
        return {};
    return Zelk_NearestVertex(holder.mesh->vertices, holder.Owner().PointToLocal(worldPoint));
}

// The reference is taken by value because the coroutine can outlive the caller's arguments. The
// point is converted and the vertices copied before the worker starts, and no token is passed, so
// cancelling does not stop this search.
Task<Vec3> Zelk_Damage::NearestVertexAsync(Vec3 worldPoint, Ref<MeshRenderer> holder) {
    if (!holder || !holder->mesh)
        co_return Vec3();
    const Vec3 point = holder->Owner().PointToLocal(worldPoint);
    co_return co_await RunOnWorker(
        [point, vertices = holder->mesh->vertices] { return Zelk_NearestVertex(vertices, point); });
}

// Callers must have checked that the index is valid and its renderer and mesh are present.
void Zelk_Damage::WriteMesh(int index, std::vector<Vec3> vertices) {
    MeshRenderer* holder = meshFilters[index];
    Mesh& mesh = holder->OwnMesh();
    // A mesh whose vertex count no longer matches, for instance one swapped while a worker ran, is
    // left as it is.
    if (mesh.vertices.size() != vertices.size())
        return;
    mesh.vertices = std::move(vertices);
    if (recalculateNormals)
        mesh.RecalculateNormals();
    if (recalculateBounds)
        mesh.RecalculateBounds();
    mesh.MarkChanged();
}

void Zelk_Damage::CheckDamageRaw() {
    if (!CarController() || !initialized || deformed || !deformingNow)
        return;
    // Lowered before the work so that one request gives one pass; the next contact raises it
    // again.
    deformingNow = false;
    deformed = true;
    for (std::size_t k = 0; k < meshFilters.size() && k < damagedMeshData.size(); ++k) {
        if (meshFilters[k] && meshFilters[k]->mesh)
            WriteMesh(int(k), TakeTargets(meshFilters[k]->mesh->vertices, damagedMeshData[k].meshVerts, {}));
    }
    const auto& all = Car().AllWheelColliders();
    for (std::size_t i = 0; i < all.size() && i < damagedWheelData.size(); ++i) {
        if (all[i])
            all[i]->Owner().SetLocalPosition(damagedWheelData[i].wheelPosition);
    }
    deformingNow = false;
    deformed = true;
}

Task<> Zelk_Damage::CheckDamage() {
    if (!CarController() || !initialized || deformed || !deformingNow)
        co_return;
    // Both flags change before the first wait. Later frames therefore do not start a second pass
    // for the same contact, while a contact during the wait sets them anew and gets its own pass.
    deformingNow = false;
    deformed = true;
    const CancelToken token = Token();
    for (std::size_t k = 0; k < meshFilters.size() && k < damagedMeshData.size(); ++k) {
        if (!meshFilters[k] || !meshFilters[k]->mesh)
            continue;
        // The worker copies what the stored targets are now; a contact meanwhile is for the next apply step.
        std::vector<Vec3> written =
            co_await RunOnWorker([current = meshFilters[k]->mesh->vertices, targets = damagedMeshData[k].meshVerts,
                                  token] { return TakeTargets(current, targets, token); },
                                 token);
        if (token.IsCancelled())
            co_return;
        // Tested again because the list or the mesh may have changed while this step was waiting.
        if (k < meshFilters.size() && meshFilters[k] && meshFilters[k]->mesh)
            WriteMesh(int(k), std::move(written));
    }
    // Wheels move after the last mesh, so a pass cancelled earlier leaves them where they were.
    const auto& all = Car().AllWheelColliders();
    for (std::size_t i = 0; i < all.size() && i < damagedWheelData.size(); ++i) {
        if (all[i])
            all[i]->Owner().SetLocalPosition(damagedWheelData[i].wheelPosition);
    }
}

void Zelk_Damage::CheckRepairRaw() {
    if (!CarController() || !initialized || repaired || !repairNow)
        return;
    repairNow = false;
    repaired = true;
    for (std::size_t k = 0; k < meshFilters.size() && k < originalMeshData.size(); ++k) {
        if (!meshFilters[k] || !meshFilters[k]->mesh)
            continue;
        RepairedMesh mesh =
            Restore(meshFilters[k]->mesh->vertices, originalMeshData[k].meshVerts, minimumVertDistanceForDamagedMesh);
        if (mesh.stillDamaged)
            repaired = false;
        // The targets go back too, or the next contact would bring the old dents back with its
        // own. The copy must come before the vertices are moved into WriteMesh.
        damagedMeshData[k].meshVerts = mesh.vertices;
        WriteMesh(int(k), std::move(mesh.vertices));
    }
    RepairWheelsPartsAndLights();
}

Task<> Zelk_Damage::CheckRepair() {
    if (!CarController() || !initialized || repaired || !repairNow)
        co_return;
    repairNow = false;
    repaired = true;
    const CancelToken token = Token();
    try {
        for (std::size_t k = 0; k < meshFilters.size() && k < originalMeshData.size(); ++k) {
            if (!meshFilters[k] || !meshFilters[k]->mesh)
                continue;
            RepairedMesh mesh = co_await RunOnWorker(
                [current = meshFilters[k]->mesh->vertices, original = originalMeshData[k].meshVerts,
                 tolerance = minimumVertDistanceForDamagedMesh] { return Restore(current, original, tolerance); },
                token);
            // Uses the handler below as the one way out of a cancelled pass, which also skips the
            // wheels, panels and lamps.
            if (token.IsCancelled())
                throw Cancelled();
            if (k >= meshFilters.size() || !meshFilters[k] || !meshFilters[k]->mesh || k >= damagedMeshData.size())
                continue;
            if (mesh.stillDamaged)
                repaired = false;
            damagedMeshData[k].meshVerts = mesh.vertices;
            WriteMesh(int(k), std::move(mesh.vertices));
        }
    } catch (const Cancelled&) {
        // The pass stopped half way, so the car is not back in shape.
        repaired = false;
        co_return;
    }
    RepairWheelsPartsAndLights();
}

// Last stage of both repair paths, run on the objects directly after all meshes are done.
void Zelk_Damage::RepairWheelsPartsAndLights() {
    const auto& all = Car().AllWheelColliders();
    for (std::size_t i = 0; i < all.size() && i < originalWheelData.size(); ++i) {
        Zelk_WheelCollider* wheel = all[i];
        if (!wheel)
            continue;
        Object& object = wheel->Owner();
        object.SetLocalPosition(originalWheelData[i].wheelPosition);
        if (SquaredLength(object.LocalPosition() - originalWheelData[i].wheelPosition) >=
            minimumVertDistanceForDamagedMesh * minimumVertDistanceForDamagedMesh)
            repaired = false;
        // Resets the stored target as well, so the next hit pushes the wheel from its repaired
        // place.
        if (i < damagedWheelData.size())
            damagedWheelData[i].wheelPosition = object.LocalPosition();
        object.SetLocalRotation(Quat());
        wheel->OnRepair();
        wheel->Inflate();
    }
    for (const Ref<Zelk_DetachablePart>& part : parts) {
        if (part)
            part->OnRepair();
    }
    if (Zelk_Lights* switches = Car().Lights()) {
        for (const Ref<Zelk_Light>& light : switches->lights) {
            if (light)
                light->OnRepair();
        }
    }
}

// Strength by distance, from 1 at the contact to 0.5 at the radius, never lower. Both arguments
// are squared: 1 m within a radius of 2 m gives 1 - 0.5 * 1/4 = 0.875.
float Zelk_Damage::Falloff(float squaredDistance, float squaredRadius) {
    return 1 - 0.5f * Min(squaredDistance / squaredRadius, 1.f);
}

void Zelk_Damage::DamageWheel(float impulse) {
    if (!CarController() || !initialized)
        return;
    if (originalWheelData.empty())
        CheckWheelData();
    const Object& root = Car().Owner();
    const Vec3 point = contactPoint.point;
    // In world space, from the car's origin to the contact; the wheel is moved the opposite way.
    const Vec3 direction = Normalized(point - root.Position());
    const float squaredRadius = wheelDamageRadius * wheelDamageRadius;
    const auto& all = Car().AllWheelColliders();
    for (const Ref<Zelk_WheelCollider>& wheel : wheels) {
        if (!wheel || !wheel->Owner().ActiveInHierarchy() || !wheel->WheelCollider())
            continue;
        // Stored by the car's own list, which may be longer or ordered otherwise than `wheels`.
        const auto found = std::ranges::find(all, wheel.Get(), &Ref<Zelk_WheelCollider>::Get);
        const std::size_t index = std::size_t(found - all.begin());
        if (found == all.end() || index >= damagedWheelData.size() || index >= originalWheelData.size())
            continue;
        const Bounds bounds = wheel->WheelCollider()->WorldBounds();
        // Measured to the nearest point of the collider's bounds rather than to the wheel's
        // centre, so a hit on the tyre's edge counts as close.
        const float squaredDistance = SquaredLength(bounds.ClosestPoint(point) - point);
        if (squaredDistance >= squaredRadius)
            continue;
        // With the defaults, an impulse of 2 at 1 m gives 2 / 30 * 0.875, about 0.058 m.
        const float amount = (wheelDamageMultiplier * impulse / 30) * Falloff(squaredDistance, squaredRadius);
        const Vec3 moved =
            root.PointToLocal(root.PointToWorld(damagedWheelData[index].wheelPosition) - direction * amount);
        // For wheels the cap is the point of tearing off, compared with the total shift from the
        // original place. The new position is stored whether or not the wheel comes off.
        if (maximumDamage > 0 &&
            SquaredLength(moved - originalWheelData[index].wheelPosition) > maximumDamage * maximumDamage &&
            wheelDetachment && wheel->Owner().ActiveInHierarchy())
            DetachWheel(wheel);
        damagedWheelData[index].wheelPosition = moved;
    }
}

void Zelk_Damage::DetachWheel(Zelk_WheelCollider* wheel) {
    if (CarController() && initialized && wheel && wheel->Enabled())
        wheel->DetachWheel();
}

void Zelk_Damage::DamagePart(float impulse) {
    if (!CarController() || !initialized)
        return;
    const Vec3 point = contactPoint.point;
    const float squaredRadius = partDamageRadius * partDamageRadius;
    for (const Ref<Zelk_DetachablePart>& part : parts) {
        if (!part || !part->Owner().ActiveInHierarchy())
            continue;
        // A panel's first collider stands for the whole panel. Without one, distance is taken from
        // the panel's own position, and the plain impulse is passed on with neither multiplier nor
        // falloff.
        const Collider* first = part->partColliders.empty() ? nullptr : part->partColliders.front().Get();
        if (first) {
            const float squaredDistance = SquaredLength(first->WorldBounds().ClosestPoint(point) - point);
            if (squaredDistance <= squaredRadius)
                part->OnCollision(partDamageMultiplier * impulse * Falloff(squaredDistance, squaredRadius));
        } else if (SquaredLength(part->Owner().Position() - point) < squaredRadius) {
            part->OnCollision(impulse);
        }
    }
}

void Zelk_Damage::DamageLight(float impulse) {
    if (!CarController() || !initialized)
        return;
    const Vec3 point = contactPoint.point;
    const float squaredRadius = lightDamageRadius * lightDamageRadius;
    for (const Ref<Zelk_Light>& light : lights) {
        if (!light || !light->Owner().ActiveInHierarchy())
            continue;
        const float squaredDistance = SquaredLength(light->Owner().Position() - point);
        // With the defaults, an impulse of 2 at 0.375 m, half the radius, passes on 2 * 0.875 =
        // 1.75.
        if (squaredDistance < squaredRadius)
            light->OnCollision(lightDamageMultiplier * impulse * Falloff(squaredDistance, squaredRadius));
    }
}

void Zelk_Damage::OnFrame() {
    const bool workers = Zelk_SceneManager::multithreadingSupported;
    // A request made while `repaired` is true is not acted on, and the next contact withdraws it.
    // When repair and deforming are both pending on the main thread, the repair resets the targets
    // first, so the apply step then writes the undamaged shape.
    if (!repaired && repairNow) {
        if (workers)
            CheckRepair();
        else
            CheckRepairRaw();
    }
    if (!deformed && deformingNow) {
        if (workers)
            CheckDamage();
        else
            CheckDamageRaw();
    }
}

// Compares counts only, not positions. Both stored mesh lists are held against this car's
// originals, since they are used by index. Lamp data may be absent, but if present it must have
// one entry for each lamp.
bool Zelk_Damage::Fits(const DamageData& record) const {
    const auto sameCounts = [](const std::vector<OriginalMeshVerts>& stored,
                               const std::vector<OriginalMeshVerts>& ours) {
        if (stored.size() != ours.size())
            return false;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            if (stored[i].meshVerts.size() != ours[i].meshVerts.size())
                return false;
        }
        return true;
    };
    return sameCounts(record.originalMeshData, originalMeshData) &&
           sameCounts(record.damagedMeshData, originalMeshData) &&
           record.originalWheelData.size() == originalWheelData.size() &&
           record.damagedWheelData.size() == originalWheelData.size() &&
           (record.lightData.empty() || record.lightData.size() == lights.size());
}

void Zelk_Damage::Save() {
    // Before initialisation the arrays are not filled yet, so there is no state worth storing.
    if (!CarController() || !initialized)
        return;
    if (Zelk_SceneManager::multithreadingSupported)
        Zelk_DamageData::SaveDamage(Car(), saveName);
    else
        Zelk_DamageData::SaveDamageRaw(Car(), saveName);
}

void Zelk_Damage::Load() {
    if (!CarController() || !initialized)
        return;
    if (Zelk_SceneManager::multithreadingSupported)
        Zelk_DamageData::LoadDamage(Car(), saveName);
    else
        Zelk_DamageData::LoadDamageRaw(Car(), saveName);
}

void Zelk_Damage::Delete() {
    // Needs only the name, so it works without a car or initialisation. Cars with the same
    // saveName share one record, and this removes it for all of them.
    Zelk_DamageData::Delete(saveName);
}

// Takes a full copy, so later contacts do not alter the record. The originals go in as well
// because Fits compares their counts.
void Zelk_Damage::DamageData::Initialize(Zelk_Damage& damageComponent) {
    originalMeshData = damageComponent.originalMeshData;
    damagedMeshData = damageComponent.damagedMeshData;
    originalWheelData = damageComponent.originalWheelData;
    damagedWheelData = damageComponent.damagedWheelData;
    // Sized first because indexing does not grow the list.
    lightData.resize(damageComponent.lights.size());
    for (std::size_t i = 0; i < damageComponent.lights.size(); ++i)
        lightData[i] = damageComponent.lights[i] && damageComponent.lights[i]->broken;
}
