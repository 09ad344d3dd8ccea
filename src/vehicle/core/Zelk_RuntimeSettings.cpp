/*
 * Gives the game private, changeable copies of three assets, so that changes at run time never
 * reach the stored ones. Each accessor copies on first use and returns the same object until the
 * copies are dropped.
 */
#include "vehicle/core/Zelk_RuntimeSettings.h"

#include "vehicle/core/Zelk_ChangableWheels.h"
#include "vehicle/core/Zelk_GroundMaterials.h"
#include "vehicle/core/Zelk_Settings.h"

#include "engine/scene/Loop.h"

namespace Zelk_RuntimeSettings {
namespace {

std::unique_ptr<Zelk_Settings> settings;
std::unique_ptr<Zelk_GroundMaterials> groundMaterials;
std::unique_ptr<Zelk_ChangableWheels> changableWheels;

/// The copies belong to one run of the engine: the next start copies the assets afresh.
void DropOnStop() {
    static const bool hooked = [] {
        // The static's initialiser runs once, so repeated requests add a single hook.
        engine::Loop::Hook(engine::Loop::Stage::Shutdown, Clear);
        return true;
    }();
    (void)hooked;
}

template <class Asset>
Asset* CopyOnFirstUse(std::unique_ptr<Asset>& copy) {
    DropOnStop();
    if (!copy) {
        // A missing asset leaves the copy empty, and the next request tries again.
        if (const Asset* stored = Asset::Instance())
            copy = std::make_unique<Asset>(*stored);
    }
    return copy.get();
}

}  // namespace

Zelk_Settings* ZelkSettingsInstance() {
    return CopyOnFirstUse(settings);
}

Zelk_GroundMaterials* ZelkGroundMaterialsInstance() {
    return CopyOnFirstUse(groundMaterials);
}

Zelk_ChangableWheels* ZelkChangableWheelsInstance() {
    return CopyOnFirstUse(changableWheels);
}

// Pointers handed out earlier dangle after this, so fetch them anew rather than keep them.
void Clear() {
    settings.reset();
    groundMaterials.reset();
    changableWheels.reset();
}

}  // namespace Zelk_RuntimeSettings
