/*
 * Declares the parts that change a vehicle's look: paint, wheels, spoilers, sirens, decals and
 * neon. The small components derive from Zelk_Component and, apart from the siren, hold what is to
 * be changed, such as a material or a renderer. The managers derive from Zelk_UpgradeComponent and
 * keep the current choice as an index or a colour. Each manager overrides Initialize and Restore,
 * and pairs its saving calls with twins ending in WithoutSave.
 */
#pragma once

#include "vehicle_control/customization/Zelk_Customizer.h"

namespace engine {
// Named here without their headers, which keeps those out of every file that includes this one. A
// source that uses their members has to include the full types itself.
class Decal;
class MeshRenderer;
struct Material;
}  // namespace engine

/// Recolours the vehicle's own copies of one body material. The shared material keeps its colour, the default.
class Zelk_VehicleUpgrade_Paint : public Zelk_Component {
public:
    std::shared_ptr<engine::Material> paintMaterial;
    // Starts with the same name as the id in Zelk_VehicleUpgrade_Spoiler, and can differ from one
    // component to the next.
    std::string id = "_BaseColor";
    FIELDS(Zelk_VehicleUpgrade_Paint, paintMaterial, id)

    std::vector<std::shared_ptr<engine::Material>> instanceMaterials;

    void UpdatePaint(engine::Color color);
};

class Zelk_VehicleUpgrade_PaintManager : public Zelk_UpgradeComponent {
public:
    std::vector<engine::Ref<Zelk_VehicleUpgrade_Paint>> paints;
    // One colour for the whole vehicle, while defaultColors is a list, so a single choice can
    // stand against several original colours.
    engine::Color color = engine::Colors::White;
    FIELDS(Zelk_VehicleUpgrade_PaintManager, paints, color)

    std::vector<engine::Color> defaultColors;

    using Zelk_UpgradeComponent::Initialize;
    // Declaring this override hides the other Initialize overloads of the base class; the using
    // line above keeps them callable on this type. The managers below need their using lines for
    // the same reason.
    void Initialize() override;
    void Paint(engine::Color newColor);
    void PaintWithoutSave(engine::Color newColor);
    void Restore() override;
    void GetAllPainters();

private:
    void Apply(engine::Color newColor);
};

/// Fits the wheel models of the changeable-wheels asset over the vehicle's own.
class Zelk_VehicleUpgrade_WheelManager : public Zelk_UpgradeComponent {
public:
    // Starts at -1, which is never a valid list index, so a new manager points at no wheel entry.
    int wheelIndex = -1;
    int defaultWheelIndex = -1;
    FIELDS(Zelk_VehicleUpgrade_WheelManager, wheelIndex, defaultWheelIndex)

    std::vector<engine::Ref<engine::Object>> instantiatedWheels;
    engine::Ref<engine::Object> defaultWheelObj;

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    void UpdateWheel(int index);
    void UpdateWheelWithoutSave(int index);
    void Restore() override;
    // Takes the model itself rather than an index, so it does not depend on wheelIndex.
    void ChangeWheels(const engine::Object* wheel, bool applyRadius);
    /// A hidden copy of the first wheel's model, made on first use.
    engine::Object* DefaultWheelObj();

private:
    /// The model of the entry, after logging when there is none.
    const engine::Object* ModelAt(int index);
    void RemoveFitted();
    void OnDestroy() override;
};

class Zelk_VehicleUpgrade_Spoiler : public Zelk_Component {
public:
    engine::Ref<engine::MeshRenderer> bodyRenderer;
    int index = -1;  ///< the material slot to paint; -1 never paints
    std::string id = "_BaseColor";
    FIELDS(Zelk_VehicleUpgrade_Spoiler, bodyRenderer, index, id)

    void UpdatePaint(engine::Color color);
};

class Zelk_VehicleUpgrade_SpoilerManager : public Zelk_UpgradeComponent {
public:
    std::vector<engine::Ref<Zelk_VehicleUpgrade_Spoiler>> spoilers;
    // Starts at -1, outside the spoilers list, so no spoiler counts as chosen at first.
    int spoilerIndex = -1;
    bool paintSpoilers = true;
    FIELDS(Zelk_VehicleUpgrade_SpoilerManager, spoilers, spoilerIndex, paintSpoilers)

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    void Paint(engine::Color color);
    void Restore() override;
    void DisableAll();
    void EnableAll();
    void GetAllSpoilers();

private:
    /// Shows the one chosen, if it is one of them.
    bool Show(int index);
};

// Has no data or methods of its own; the type alone marks an object as a siren, so that sirens can
// hold it.
class Zelk_VehicleUpgrade_Siren : public Zelk_Component {};

class Zelk_VehicleUpgrade_SirenManager : public Zelk_UpgradeComponent {
public:
    std::vector<engine::Ref<Zelk_VehicleUpgrade_Siren>> sirens;
    int sirenIndex = -1;
    FIELDS(Zelk_VehicleUpgrade_SirenManager, sirens, sirenIndex)

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    void Upgrade(int index);
    void UpgradeWithoutSave(int index);
    void Restore() override;
    void DisableAll();
    void EnableAll();
    void GetAllSirens();

private:
    // Returns nothing, unlike Show in the spoiler manager, so a caller cannot learn from it
    // whether the index matched a siren.
    void Choose(int index);
};

/// A sticker projected onto the body.
class Zelk_VehicleUpgrade_Decal : public Zelk_Component {
public:
    engine::Ref<engine::Decal> decalRenderer;
    FIELDS(Zelk_VehicleUpgrade_Decal, decalRenderer)

    void SetDecal(const std::shared_ptr<engine::Material>& material);

private:
    // Being private here does not stop the base class from calling it, because access is checked
    // against the type the call is made through.
    bool NeedsVehicle() const override { return false; }
};

class Zelk_VehicleUpgrade_DecalManager : public Zelk_UpgradeComponent {
public:
    // Counts up from 0, so Front is 0, Back 1, Left 2 and Right 3. The methods take a plain int
    // location, so changing the order changes what a stored or passed number means.
    enum Location { Front, Back, Left, Right };

    engine::Ref<Zelk_VehicleUpgrade_Decal> decalFront;
    engine::Ref<Zelk_VehicleUpgrade_Decal> decalBack;
    engine::Ref<Zelk_VehicleUpgrade_Decal> decalLeft;
    engine::Ref<Zelk_VehicleUpgrade_Decal> decalRight;
    // The four indices start at 0, a real position in decals once that list has entries, unlike
    // the -1 used by the other managers.
    int index_decalFront = 0;
    int index_decalBack = 0;
    int index_decalLeft = 0;
    int index_decalRight = 0;
    std::vector<std::shared_ptr<engine::Material>> decals;
    std::shared_ptr<engine::Material> decal_Null;
    FIELDS(Zelk_VehicleUpgrade_DecalManager, decalFront, decalBack, decalLeft, decalRight, index_decalFront,
           index_decalBack, index_decalLeft, index_decalRight, decals, decal_Null)

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    void Upgrade(int location, const std::shared_ptr<engine::Material>& material);
    void UpgradeWithoutSave(int location, const std::shared_ptr<engine::Material>& material);
    void Restore() override;
    void DisableAll();
    void EnableAll();

private:
    Zelk_VehicleUpgrade_Decal* DecalAt(int location) const;
    // Returns a pointer, so the caller can change the stored index of a location as well as read
    // it.
    int* IndexAt(int location);
    void ShowAll(bool shown);
};

/// The light under the body.
class Zelk_VehicleUpgrade_Neon : public Zelk_Component {
public:
    engine::Ref<engine::Decal> neonRenderer;
    FIELDS(Zelk_VehicleUpgrade_Neon, neonRenderer)

    void SetNeonMaterial(const std::shared_ptr<engine::Material>& material);

private:
    bool NeedsVehicle() const override { return false; }
};

class Zelk_VehicleUpgrade_NeonManager : public Zelk_UpgradeComponent {
public:
    engine::Ref<Zelk_VehicleUpgrade_Neon> _neon;
    int index = -1;
    std::vector<std::shared_ptr<engine::Material>> neons;
    std::shared_ptr<engine::Material> neon_Null;
    FIELDS(Zelk_VehicleUpgrade_NeonManager, _neon, index, neons, neon_Null)

    /// Made on a child "Neon" when there is none.
    Zelk_VehicleUpgrade_Neon& Neon();

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    // Takes the material itself, although the choice is kept in index as a number.
    void Upgrade(const std::shared_ptr<engine::Material>& material);
    void UpgradeWithoutSave(const std::shared_ptr<engine::Material>& material);
    void Restore() override;
    void DisableAll();
    void EnableAll();
};
