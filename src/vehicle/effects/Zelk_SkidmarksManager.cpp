/*
 * Routes each skid mark to the mark object of the ground it lies on. OnCreate makes one slot per
 * entry of the ground materials, and the other methods reach the slots through MarksOf, which
 * answers null for an index out of range or a ground without marks.
 */
#include "vehicle/effects/Zelk_SkidmarksManager.h"

#include "engine/physics/PhysicsMaterial.h"
#include "vehicle/core/Zelk_GroundMaterials.h"
#include "vehicle/effects/Zelk_Skidmarks.h"

using namespace engine;

void Zelk_SkidmarksManager::OnCreate() {
    if (!ZelkGroundMaterials())
        return;
    for (const auto& ground : ZelkGroundMaterials()->frictions) {
        Ref<Zelk_Skidmarks>& marks = skidmarks.emplace_back();
        // The empty slot stays in the list, since skipping it would shift the index of every later
        // ground.
        if (!ground.skidmark)
            continue;
        marks = Instantiate(*ground.skidmark, Vec3(), Quat(), &Owner());
        if (ground.groundMaterial)
            marks->Owner().SetName(marks->Name() + "_" + ground.groundMaterial->name);
    }
    skidmarksIndexes.resize(skidmarks.size());
}

Zelk_Skidmarks* Zelk_SkidmarksManager::MarksOf(int groundIndex) const {
    return groundIndex >= 0 && groundIndex < std::ssize(skidmarks) ? skidmarks[groundIndex].Get() : nullptr;
}

int Zelk_SkidmarksManager::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex,
                                       int groundIndex) {
    Zelk_Skidmarks* marks = MarksOf(groundIndex);
    // The exchange comes first so that the ground is remembered even when it has no marks. After a
    // call for ground 0, the first for ground 2 answers -1 and the next one can add a section.
    if (std::exchange(_lastGroundIndex, groundIndex) != groundIndex || !marks)
        return -1;
    return skidmarksIndexes[groundIndex] = marks->AddSkidMark(pos, normal, intensity, width, lastIndex);
}

void Zelk_SkidmarksManager::CleanSkidmarks() {
    for (int index = 0; index < std::ssize(skidmarks); ++index)
        CleanSkidmarks(index);
}

void Zelk_SkidmarksManager::CleanSkidmarks(int index) {
    if (Zelk_Skidmarks* marks = MarksOf(index))
        marks->Clean();
}
