/*
 * Puts the loadout's paint, wheels, spoiler, siren, decals and neon on the vehicle, and takes them
 * off again. Initialize reads the stored choice and applies it; the calls used by the panel change
 * the vehicle first and then record the choice, and their WithoutSave twins leave the loadout
 * alone. An index of -1 means nothing is fitted, and a stored index that names no entry is turned
 * into -1. Paint and spoilers depend on each other: a new body colour is passed on to the
 * spoilers, and a spoiler being shown takes the loadout's paint.
 */
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"

#include "engine/render/Decal.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_ChangableWheels.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

/// A stored or asked-for index that names no entry counts as none.
template <class List>
bool Names(const List& list, int index) {
    // For a list of three, 0 to 2 pass, while -1 and 3 fail.
    return index >= 0 && index < int(list.size());
}

// Guards against a loadout stored when the list was longer: index 4 on a list of three becomes -1.
template <class List>
int Checked(const List& list, int index) {
    return Names(list, index) ? index : -1;
}

// Switches the whole object, not just the component. Empty entries are skipped, so the lists may
// have gaps.
void SetShown(Component* item, bool shown) {
    if (item)
        item->Owner().SetActive(shown);
}

// Compares the pointers, not the contents: an equal-looking copy of a listed material is not found
// and gives -1.
int PositionOf(const std::vector<std::shared_ptr<Material>>& materials, const std::shared_ptr<Material>& material) {
    const auto found = std::ranges::find(materials, material);
    return found == materials.end() ? -1 : int(found - materials.begin());
}

}  // namespace

// Paint.

void Zelk_VehicleUpgrade_Paint::UpdatePaint(Color color) {
    if (!paintMaterial) {
        Log::Error("Body material is not selected for this painter, disabling this painter!");
        SetEnabled(false);
        return;
    }
    // Gathered on the first paint and reused. Renderers added later are not picked up, as the
    // search runs again only while the list is empty.
    if (instanceMaterials.empty()) {
        // The search starts from the whole car, or from the top of the hierarchy without a car
        // controller, so a painter on any child reaches every body part.
        const Object& root = CarController() ? CarController()->Owner() : Owner().Root();
        for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
                // Slots are matched by the shared material, but the renderer's own copy is kept,
                // so painting does not recolour other objects that use the same material.
                if (renderer->SharedMaterial(slot) == paintMaterial)
                    instanceMaterials.push_back(renderer->OwnMaterial(slot));
            }
        }
    }
    for (const std::shared_ptr<Material>& material : instanceMaterials) {
        if (material->HasProperty(id))
            material->SetColor(id, color);
        // The rim is 0.35 brighter in each channel, alpha included: a red of 0.2 gives 0.55. The
        // sum is not limited here, so 0.8 gives 1.15.
        if (material->HasProperty("_RimColor"))
            material->SetColor("_RimColor", color + Color{0.35f, 0.35f, 0.35f, 0.35f});
    }
}

void Zelk_VehicleUpgrade_PaintManager::Initialize() {
    if (paints.empty())
        return;
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (!loadout)
        return;
    color = loadout->paint;
    // UnsetPaint marks a vehicle that was never painted. On the first run `defaultColors` is still
    // empty, so Restore paints nothing and the body keeps the colours it came with.
    if (Zelk_SameColor(color, Zelk_CustomizationLoadout::UnsetPaint))
        Restore();
    else
        Paint(color);
    // Read from the shared materials, which painting leaves alone because it works on own copies.
    // That is why this can come after Paint.
    defaultColors.clear();
    for (const Ref<Zelk_VehicleUpgrade_Paint>& painter : paints) {
        if (painter && painter->paintMaterial)
            defaultColors.push_back(painter->paintMaterial->GetColor(painter->id));
    }
}

// The common part of Paint and PaintWithoutSave. It records nothing itself.
void Zelk_VehicleUpgrade_PaintManager::Apply(Color newColor) {
    color = newColor;
    for (const Ref<Zelk_VehicleUpgrade_Paint>& painter : paints) {
        if (painter)
            painter->UpdatePaint(newColor);
    }
    Zelk_Customizer* customizer = CarController() ? Car().Customizer() : nullptr;
    Zelk_VehicleUpgrade_SpoilerManager* spoilers = customizer ? customizer->SpoilerManager() : nullptr;
    // UnsetPaint is a marker and not a colour to show, so it is kept from the spoilers.
    if (spoilers && !Zelk_SameColor(newColor, Zelk_CustomizationLoadout::UnsetPaint))
        spoilers->Paint(newColor);
}

void Zelk_VehicleUpgrade_PaintManager::Paint(Color newColor) {
    if (paints.empty())
        return;
    // Apply has to come first: it sets `color`, which is what this manager then has to report to
    // the loadout.
    Apply(newColor);
    RecordAndSave();
}

void Zelk_VehicleUpgrade_PaintManager::PaintWithoutSave(Color newColor) {
    if (!paints.empty())
        Apply(newColor);
}

void Zelk_VehicleUpgrade_PaintManager::Restore() {
    if (const Zelk_CustomizationLoadout* loadout = Loadout())
        color = loadout->paint;
    // Bounded by both lists, as `defaultColors` is empty until Initialize has run.
    for (std::size_t i = 0; i < paints.size() && i < defaultColors.size(); ++i) {
        if (paints[i])
            paints[i]->UpdatePaint(defaultColors[i]);
    }
}

void Zelk_VehicleUpgrade_PaintManager::GetAllPainters() {
    paints = ToRefs(Owner().GetAllInChildren<Zelk_VehicleUpgrade_Paint>(Inactive::Include));
}

// Wheels.

Object* Zelk_VehicleUpgrade_WheelManager::DefaultWheelObj() {
    // Made once, on first request, from the first wheel that has a model.
    if (defaultWheelObj || !CarController())
        return defaultWheelObj;
    for (const Ref<Zelk_WheelCollider>& wheel : Car().AllWheelColliders()) {
        if (wheel && wheel->wheelModel) {
            Object& copy = wheel->wheelModel->Instantiate(&Owner());
            copy.SetName("Default Wheel");
            copy.SetActive(false);
            defaultWheelObj = copy;
            break;
        }
    }
    return defaultWheelObj;
}

void Zelk_VehicleUpgrade_WheelManager::Initialize() {
    // Asked for before any wheel is changed, so the copy is taken from the vehicle's own model and
    // not from one with a fitted wheel below it.
    if (Object* copy = DefaultWheelObj())
        copy->SetActive(false);
    defaultWheelIndex = -1;
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (!loadout)
        return;
    const Zelk_ChangableWheels* asset = ZelkChangableWheels();
    wheelIndex = asset ? Checked(asset->wheels, loadout->wheel) : -1;
    // `asset` is read only for an index of 0 or more, which Checked can give only when there is an
    // asset.
    const Object* model = wheelIndex < 0 ? nullptr : asset->wheels[wheelIndex].wheel.Get();
    // An entry whose model is empty counts as no choice, so the index is reset as well. Unlike
    // ModelAt, this path logs nothing.
    if (!model) {
        wheelIndex = -1;
        Restore();
    } else {
        ChangeWheels(model, true);
    }
}

const Object* Zelk_VehicleUpgrade_WheelManager::ModelAt(int index) {
    const Zelk_ChangableWheels* asset = ZelkChangableWheels();
    if (!asset || !Names(asset->wheels, index)) {
        Log::Error(Format("Zelk_ChangableWheels doesn't have wheelIndex {0}", index));
        return nullptr;
    }
    const Object* model = asset->wheels[index].wheel.Get();
    if (!model)
        Log::Error(Format("Zelk_ChangableWheels wheel at index {0} is null", index));
    return model;
}

void Zelk_VehicleUpgrade_WheelManager::UpdateWheel(int index) {
    // Handled before ModelAt, which would log -1 as an index that doesn't exist.
    if (index == -1) {
        wheelIndex = index;
        Restore();
        return;
    }
    const Object* model = ModelAt(index);
    // A failed lookup returns before `wheelIndex` is touched, so the fitted wheels and the stored
    // choice stay as they were.
    if (!model)
        return;
    wheelIndex = index;
    ChangeWheels(model, true);
    RecordAndSave();
}

void Zelk_VehicleUpgrade_WheelManager::UpdateWheelWithoutSave(int index) {
    if (index == -1) {
        wheelIndex = index;
        Restore();
        return;
    }
    if (const Object* model = ModelAt(index)) {
        wheelIndex = index;
        ChangeWheels(model, true);
    }
}

void Zelk_VehicleUpgrade_WheelManager::RemoveFitted() {
    for (const Ref<Object>& copy : instantiatedWheels) {
        if (copy)
            copy->Destroy();
    }
    instantiatedWheels.clear();
}

void Zelk_VehicleUpgrade_WheelManager::ChangeWheels(const Object* wheel, bool applyRadius) {
    if (!wheel || !wheel->ActiveSelf() || !CarController())
        return;
    const std::vector<Ref<Zelk_WheelCollider>>& wheels = Car().AllWheelColliders();
    if (wheels.empty())
        return;
    // The previous set is removed first, otherwise each change would leave another set of copies
    // below the wheel models.
    RemoveFitted();
    // Measured once, on the source model, and used for every wheel.
    const float radius = Zelk_GetBounds::MaxBoundsExtent(*wheel);
    for (const Ref<Zelk_WheelCollider>& collider : wheels) {
        if (!collider || !collider->wheelModel)
            continue;
        Object& model = *collider->wheelModel;
        for (Object* child : model.Children()) {
            // The vehicle's own parts are hidden and not destroyed, so Restore can show them
            // again. Copies already made in this pass are left visible, which matters if two
            // colliders share one wheel model.
            if (std::ranges::find(instantiatedWheels, Ref<Object>(child)) == instantiatedWheels.end())
                child->SetActive(false);
        }
        Object& copy = wheel->Instantiate(model.Position(), model.Rotation(), &model);
        // Local zero puts the copy exactly on the wheel model, whatever offset the source had.
        copy.SetLocalPose({}, {});
        copy.SetActive(true);
        instantiatedWheels.push_back(copy);
        // Wheels on the positive x side are mirrored, so one model serves both sides: a scale of
        // (1, 1, 1) becomes (-1, 1, 1).
        if (collider->Owner().LocalPosition().x > 0) {
            const Vec3 scale = copy.LocalScale();
            copy.SetLocalScale({-scale.x, scale.y, scale.z});
        }
        // The rolling radius follows the new model. A model without a measurable size gives 0 and
        // leaves the physics alone.
        if (applyRadius && radius > 0) {
            if (WheelCollider* physics = collider->WheelCollider())
                physics->radius = radius;
        }
    }
}

void Zelk_VehicleUpgrade_WheelManager::Restore() {
    wheelIndex = defaultWheelIndex;
    // The fitted copies go before the loop below, which shows every child it finds under the wheel
    // models.
    RemoveFitted();
    if (!CarController())
        return;
    for (const Ref<Zelk_WheelCollider>& collider : Car().AllWheelColliders()) {
        if (!collider || !collider->wheelModel)
            continue;
        for (Object* child : collider->wheelModel->Children())
            child->SetActive(true);
    }
}

void Zelk_VehicleUpgrade_WheelManager::OnDestroy() {
    RemoveFitted();
    // The hidden copy is not in `instantiatedWheels`, so RemoveFitted does not reach it.
    if (defaultWheelObj)
        defaultWheelObj->Destroy();
}

// Spoilers.

void Zelk_VehicleUpgrade_Spoiler::UpdatePaint(Color color) {
    // `index` is a material slot of `bodyRenderer` here, not a place in the manager's list; -1
    // marks a spoiler that is not painted.
    if (index == -1)
        return;
    if (!bodyRenderer) {
        Log::Error("Body renderer of this spoiler is not selected!");
        return;
    }
    if (std::shared_ptr<Material> material = bodyRenderer->OwnMaterial(index))
        material->SetColor(id, color);
}

void Zelk_VehicleUpgrade_SpoilerManager::DisableAll() {
    for (const Ref<Zelk_VehicleUpgrade_Spoiler>& spoiler : spoilers)
        SetShown(spoiler, false);
}

void Zelk_VehicleUpgrade_SpoilerManager::EnableAll() {
    for (const Ref<Zelk_VehicleUpgrade_Spoiler>& spoiler : spoilers)
        SetShown(spoiler, true);
}

// Callers must set `spoilerIndex` first, because Paint does nothing while it is -1. An index of -1
// is accepted and simply shows nothing.
bool Zelk_VehicleUpgrade_SpoilerManager::Show(int index) {
    if (!Names(spoilers, index))
        return false;
    SetShown(spoilers[index], true);
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (loadout && !Zelk_SameColor(loadout->paint, Zelk_CustomizationLoadout::UnsetPaint))
        Paint(loadout->paint);
    return true;
}

void Zelk_VehicleUpgrade_SpoilerManager::Initialize() {
    if (spoilers.empty())
        return;
    DisableAll();
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (!loadout)
        return;
    spoilerIndex = Checked(spoilers, loadout->spoiler);
    Show(spoilerIndex);
}

void Zelk_VehicleUpgrade_SpoilerManager::UpgradeWithoutSave(int index) {
    // -1 passes, as it removes the spoiler. Any other index without an entry is refused and the
    // current spoiler stays.
    if (spoilers.empty() || (index != -1 && !Names(spoilers, index)))
        return;
    spoilerIndex = index;
    DisableAll();
    Show(index);
}

void Zelk_VehicleUpgrade_SpoilerManager::Upgrade(int index) {
    // Repeats the test of UpgradeWithoutSave, which returns nothing to tell a refusal by; without
    // it a refused index would still be recorded.
    if (spoilers.empty() || (index != -1 && !Names(spoilers, index)))
        return;
    UpgradeWithoutSave(index);
    if (index != -1)
        RecordAndSave();
}

void Zelk_VehicleUpgrade_SpoilerManager::Paint(Color color) {
    if (spoilerIndex == -1)
        return;
    // Hidden spoilers are painted along with the shown one.
    for (const Ref<Zelk_VehicleUpgrade_Spoiler>& spoiler : spoilers) {
        if (spoiler)
            spoiler->UpdatePaint(color);
    }
}

void Zelk_VehicleUpgrade_SpoilerManager::Restore() {
    spoilerIndex = -1;
    DisableAll();
}

void Zelk_VehicleUpgrade_SpoilerManager::GetAllSpoilers() {
    spoilers = ToRefs(Owner().GetAllInChildren<Zelk_VehicleUpgrade_Spoiler>(Inactive::Include));
}

// Sirens.

void Zelk_VehicleUpgrade_SirenManager::DisableAll() {
    for (const Ref<Zelk_VehicleUpgrade_Siren>& siren : sirens)
        SetShown(siren, false);
}

void Zelk_VehicleUpgrade_SirenManager::EnableAll() {
    for (const Ref<Zelk_VehicleUpgrade_Siren>& siren : sirens)
        SetShown(siren, true);
}

// Hiding all of them before showing one keeps two sirens from being visible together. With -1 none
// is shown.
void Zelk_VehicleUpgrade_SirenManager::Choose(int index) {
    sirenIndex = index;
    DisableAll();
    if (Names(sirens, index))
        SetShown(sirens[index], true);
}

void Zelk_VehicleUpgrade_SirenManager::Initialize() {
    if (sirens.empty())
        return;
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (!loadout) {
        DisableAll();
        return;
    }
    Choose(Checked(sirens, loadout->siren));
}

void Zelk_VehicleUpgrade_SirenManager::UpgradeWithoutSave(int index) {
    if (!sirens.empty() && (index == -1 || Names(sirens, index)))
        Choose(index);
}

void Zelk_VehicleUpgrade_SirenManager::Upgrade(int index) {
    if (sirens.empty() || (index != -1 && !Names(sirens, index)))
        return;
    Choose(index);
    // Runs for -1 as well, so taking the siren off is also recorded.
    RecordAndSave();
}

void Zelk_VehicleUpgrade_SirenManager::Restore() {
    sirenIndex = -1;
    DisableAll();
}

void Zelk_VehicleUpgrade_SirenManager::GetAllSirens() {
    sirens = ToRefs(Owner().GetAllInChildren<Zelk_VehicleUpgrade_Siren>(Inactive::Include));
}

// Decals.

void Zelk_VehicleUpgrade_Decal::SetDecal(const std::shared_ptr<Material>& material) {
    // Looked up on first use. Inactive objects are included because a decal's object is hidden
    // until one is chosen.
    if (!decalRenderer)
        decalRenderer = Owner().GetInChildren<Decal>(Inactive::Include);
    if (decalRenderer)
        decalRenderer->material = material;
}

// Null for an unknown location as well as for one without a decal assigned, so callers need a
// single test.
Zelk_VehicleUpgrade_Decal* Zelk_VehicleUpgrade_DecalManager::DecalAt(int location) const {
    switch (location) {
    case Front:
        return decalFront;
    case Back:
        return decalBack;
    case Left:
        return decalLeft;
    case Right:
        return decalRight;
    default:
        return nullptr;
    }
}

// Has to know the same locations as DecalAt: the loops from Front to Right dereference the result
// without a test.
int* Zelk_VehicleUpgrade_DecalManager::IndexAt(int location) {
    switch (location) {
    case Front:
        return &index_decalFront;
    case Back:
        return &index_decalBack;
    case Left:
        return &index_decalLeft;
    case Right:
        return &index_decalRight;
    default:
        return nullptr;
    }
}

void Zelk_VehicleUpgrade_DecalManager::ShowAll(bool shown) {
    // Counts through the locations, so Front to Right must stay consecutive, with no gaps.
    for (int location = Front; location <= Right; ++location)
        SetShown(DecalAt(location), shown);
}

void Zelk_VehicleUpgrade_DecalManager::Initialize() {
    for (int location = Front; location <= Right; ++location) {
        if (decal_Null && DecalAt(location))
            DecalAt(location)->SetDecal(decal_Null);
    }
    const Zelk_CustomizationLoadout* loadout = Loadout();
    // Without a loadout the indexes keep the values they already had.
    if (loadout) {
        index_decalFront = Checked(decals, loadout->decalIndexFront);
        index_decalBack = Checked(decals, loadout->decalIndexBack);
        index_decalLeft = Checked(decals, loadout->decalIndexLeft);
        index_decalRight = Checked(decals, loadout->decalIndexRight);
    }
    // Everything is hidden first and only the chosen locations are shown again. With 2 stored for
    // the front and -1 elsewhere, just the front decal comes back.
    ShowAll(false);
    if (decals.empty())
        return;
    for (int location = Front; location <= Right; ++location) {
        const int index = *IndexAt(location);
        Zelk_VehicleUpgrade_Decal* decal = DecalAt(location);
        if (index == -1 || !decal)
            continue;
        SetShown(decal, true);
        decal->SetDecal(decals[index]);
    }
}

void Zelk_VehicleUpgrade_DecalManager::UpgradeWithoutSave(int location, const std::shared_ptr<Material>& material) {
    Zelk_VehicleUpgrade_Decal* decal = DecalAt(location);
    // Also protects the dereference at the end: a location that has a decal is one that IndexAt
    // knows.
    if (!decal)
        return;
    SetShown(decal, true);
    decal->SetDecal(material);
    *IndexAt(location) = PositionOf(decals, material);
}

void Zelk_VehicleUpgrade_DecalManager::Upgrade(int location, const std::shared_ptr<Material>& material) {
    UpgradeWithoutSave(location, material);
    RecordAndSave();
}

/// The indexes go too, so that a later change does not write the removed decals back.
void Zelk_VehicleUpgrade_DecalManager::Restore() {
    for (int location = Front; location <= Right; ++location) {
        if (decal_Null && DecalAt(location))
            DecalAt(location)->SetDecal(decal_Null);
        *IndexAt(location) = -1;
    }
    ShowAll(false);
}

// Unlike Restore, this keeps the indexes, so the choice is still there to be recorded.
void Zelk_VehicleUpgrade_DecalManager::DisableAll() {
    for (int location = Front; location <= Right; ++location) {
        if (decal_Null && DecalAt(location))
            DecalAt(location)->SetDecal(decal_Null);
    }
    ShowAll(false);
}

void Zelk_VehicleUpgrade_DecalManager::EnableAll() {
    for (int location = Front; location <= Right; ++location) {
        if (decal_Null && DecalAt(location))
            DecalAt(location)->SetDecal(decal_Null);
    }
    ShowAll(true);
}

// Neon.

void Zelk_VehicleUpgrade_Neon::SetNeonMaterial(const std::shared_ptr<Material>& material) {
    if (!neonRenderer)
        neonRenderer = Owner().GetInChildren<Decal>(Inactive::Include);
    if (neonRenderer)
        neonRenderer->material = material;
}

// Never none: it uses the neon found below this object, or else adds a child with one, and keeps
// it for later calls.
Zelk_VehicleUpgrade_Neon& Zelk_VehicleUpgrade_NeonManager::Neon() {
    if (!_neon)
        _neon = Owner().GetInChildren<Zelk_VehicleUpgrade_Neon>(Inactive::Include);
    if (!_neon)
        _neon = Owner().AddChild("Neon").Add<Zelk_VehicleUpgrade_Neon>();
    return *_neon;
}

void Zelk_VehicleUpgrade_NeonManager::Initialize() {
    // Cleared before the early returns, so without a usable stored choice no earlier neon material
    // remains.
    Neon().SetNeonMaterial(neon_Null);
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (!loadout)
        return;
    index = Checked(neons, loadout->neonIndex);
    if (index == -1)
        return;
    SetShown(&Neon(), true);
    Neon().SetNeonMaterial(neons[index]);
}

void Zelk_VehicleUpgrade_NeonManager::UpgradeWithoutSave(const std::shared_ptr<Material>& material) {
    SetShown(&Neon(), true);
    Neon().SetNeonMaterial(material);
    // A material that is not in `neons` is still shown, but its index is -1.
    index = PositionOf(neons, material);
}

void Zelk_VehicleUpgrade_NeonManager::Upgrade(const std::shared_ptr<Material>& material) {
    UpgradeWithoutSave(material);
    RecordAndSave();
}

void Zelk_VehicleUpgrade_NeonManager::Restore() {
    if (!neon_Null)
        return;
    Neon().SetNeonMaterial(neon_Null);
    SetShown(&Neon(), false);
}

// `index` is left alone, so hiding the neon does not forget which one was chosen.
void Zelk_VehicleUpgrade_NeonManager::DisableAll() {
    Neon().SetNeonMaterial(neon_Null);
    SetShown(&Neon(), false);
}

void Zelk_VehicleUpgrade_NeonManager::EnableAll() {
    Neon().SetNeonMaterial(neon_Null);
    SetShown(&Neon(), true);
}
