/*
 * Drives the customizer of a showroom hatchback and checks each choice in three places: on the
 * car's parts, in the managers' own state and in the loadout stored as JSON. The fixture registers
 * the resources and a floor; a test then calls AddCar, optionally with a stored loadout, before it
 * touches the car. As autosave is on, a test can change something through a manager and read the
 * preferences straight afterwards. The first test needs no car and covers the stored format alone.
 */
#include "content/vehicles/Grounds.h"
#include "content/vehicles/ShowroomCars.h"
#include "content/vehicles/VehicleResources.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Decal.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

using namespace engine;
using namespace Tavrin::Content;
using Kind = Tavrin::Models::CarKind;

namespace {

/// A showroom hatchback on a floor, whose customizer saves every change as it comes.
class Customization : public EngineTest {
protected:
    // Registration comes first because AddCar loads its template by name. The floor's box is 2 m
    // thick and centred 1 m down, which puts its surface at y = 0, just under the height of 0.3 m
    // where the car is dropped.
    Customization() {
        RegisterVehicleResources();
        Showroom::RegisterCatalogue();
        Zelk_SceneManager::Instance();
        AddBoxCollider(Object::Create("Floor"), {200, 2, 200}, {0, -1, 0}).SetMaterial(GroundMaterial(Ground::Asphalt));
    }

    /// `stored` is the loadout waiting in the preferences.
    void AddCar(std::optional<std::string> stored = {}) {
        // The loadout has to be in the preferences before the template is instantiated, so that
        // the car finds it when it comes up. The three frames at the end let that happen before a
        // test looks.
        if (stored)
            Preferences::SetString(Showroom::SaveName(Kind::Hatchback), *stored);
        Object& root = Resources::LoadTemplate(Showroom::TemplateName(Kind::Hatchback))->Instantiate({0, 0.3f, 0}, {});
        car = root.Require<Zelk_CarController>();
        customizer = car->Customizer();
        customizer->autoSave = true;
        RunFrames(3);
    }

    // Reads the saved text itself and not the customizer's loadout in memory, so a change that was
    // applied but not saved shows up as a difference.
    std::string Stored() const { return Preferences::GetString(customizer->saveFileName); }
    Zelk_VehicleUpgrade_UpgradeManager& Upgrades() { return *customizer->UpgradeManager(); }

    // Both references are empty until AddCar has run.
    Ref<Zelk_CarController> car;
    Ref<Zelk_Customizer> customizer;
};

// Compares only the start of the text, which pins the names, the order and the defaults of the
// fields up to the first suspension distance. Renaming or moving one of them would break the match
// with loadouts already stored.
TEST(CustomizationLoadout, IsStoredWithItsFieldsInOrderAndReadBack) {
    const std::string stored = ToJson(Zelk_CustomizationLoadout{});
    EXPECT_THAT(stored,
                testing::StartsWith(R"({"paint":{"r":1.0,"g":1.0,"b":1.0,"a":0.0},"spoiler":-1,"siren":-1,"wheel":-1,)"
                                    R"("engineLevel":0,"handlingLevel":0,"brakeLevel":0,"speedLevel":0,)"
                                    R"("decalIndexFront":-1,"decalIndexBack":-1,"decalIndexLeft":-1,)"
                                    R"("decalIndexRight":-1,"neonIndex":-1,"customizationData":{)"
                                    R"("initialized":false,"suspensionDistanceFront":0.2)"));

    Zelk_CustomizationLoadout changed;
    changed.wheel = 2;
    // A field of the nested set is changed as well, to show that reading back reaches below the
    // top level. The paint is left alone and must return as the unset colour, white with an alpha
    // of 0.
    changed.customizationData.cambersRear = -3;
    const Zelk_CustomizationLoadout read = FromJson<Zelk_CustomizationLoadout>(ToJson(changed)).value();
    EXPECT_EQ(read.wheel, 2);
    EXPECT_EQ(read.customizationData.cambersRear, -3);
    EXPECT_EQ(read.paint, Zelk_CustomizationLoadout::UnsetPaint);
}

// The figures are read once, before the first step, so each level must be worked out from the
// car's own value and not from the level before. At level 2 the step is 0.4: torque is multiplied
// by 1.06, the helpers and brakes by 1.08 and the top speed by 1.04.
TEST_F(Customization, EachUpgradeStepAddsAFifthOfTheEfficiencyToTheCarsOwnFigure) {
    AddCar();
    Zelk_Engine& engine = *car->Engine();
    Zelk_Stability& stability = *car->Stability();
    const float torque = engine.maximumTorqueAsNM;
    const float help = stability.tractionHelperStrength;
    const float brake = car->FrontAxle()->maxBrakeTorque;
    const float topSpeed = engine.maximumSpeed;
    for (int level = 1; level <= 5; ++level) {
        Upgrades().UpgradeEngine();
        Upgrades().UpgradeHandling();
        Upgrades().UpgradeBrake();
        Upgrades().UpgradeSpeed();
        const float step = level / 5.f;
        EXPECT_FLOAT_EQ(engine.maximumTorqueAsNM, torque * (1 + 0.15f * step)) << level;
        EXPECT_FLOAT_EQ(stability.tractionHelperStrength, help * (1 + 0.2f * step)) << level;
        EXPECT_FLOAT_EQ(stability.steerHelperStrength, stability.tractionHelperStrength) << level;
        // The rear axle is held against the figure read from the front one, so both must end up
        // with the same brake torque.
        EXPECT_FLOAT_EQ(car->RearAxle()->maxBrakeTorque, brake * (1 + 0.2f * step)) << level;
        EXPECT_FLOAT_EQ(engine.maximumSpeed, topSpeed * (1 + 0.1f * step)) << level;
    }
    EXPECT_EQ(FromJson<Zelk_CustomizationLoadout>(Stored())->engineLevel, 5);

    // With the key deleted, any save would bring it back, so its absence proves that the refused
    // step wrote nothing.
    Preferences::Delete(customizer->saveFileName);
    Upgrades().UpgradeEngine();
    EXPECT_EQ(Upgrades().EngineLevel(), 5);
    EXPECT_FALSE(Preferences::Has(customizer->saveFileName)) << "a sixth step saves nothing";
}

TEST_F(Customization, RestoringPutsTheOwnFigureBackOnEveryAxle) {
    AddCar();
    // This axle joins the list after the car has been set up, and the test gives it no brake
    // torque. One brake step must still bring it to the front axle's figure times 1 + 0.2 / 5 =
    // 1.04.
    Zelk_Axle& middle = car->FrontAxle()->Owner().Parent()->AddChild("Middle Axle").Add<Zelk_Axle>();
    car->AxleManager()->Axles().push_back(middle);
    const float brake = car->FrontAxle()->maxBrakeTorque;
    Upgrades().UpgradeBrake();
    EXPECT_FLOAT_EQ(middle.maxBrakeTorque, brake * 1.04f);

    car->FrontAxle()->maxBrakeTorque = 1;  // changed meanwhile by someone else
    // Restoring has to use the figure remembered from before the upgrade. If it read the front
    // axle now, all three axles would be left with a torque of 1.
    Upgrades().Restore();
    for (const Zelk_Axle* axle : {car->FrontAxle(), &middle, car->RearAxle()})
        EXPECT_FLOAT_EQ(axle->maxBrakeTorque, brake);
    EXPECT_EQ(Upgrades().BrakeLevel(), 0);
}

TEST_F(Customization, StoredChoicesThatNameNothingGiveTheStockItem) {
    // Each number lies outside its list or range. An engine level of 8 falls back to 0 and is not
    // cut to the highest level, 5, just as a siren of -3 becomes -1, the value for none.
    AddCar(R"({"spoiler":7,"siren":-3,"wheel":9,"engineLevel":8,"decalIndexBack":12,"neonIndex":4})");
    EXPECT_EQ(customizer->SpoilerManager()->spoilerIndex, -1);
    for (const auto& spoiler : customizer->SpoilerManager()->spoilers)
        EXPECT_FALSE(spoiler->Owner().ActiveSelf());
    EXPECT_EQ(customizer->SirenManager()->sirenIndex, -1);
    EXPECT_EQ(customizer->WheelManager()->wheelIndex, -1);
    EXPECT_TRUE(customizer->WheelManager()->instantiatedWheels.empty());
    EXPECT_EQ(Upgrades().EngineLevel(), 0);
    // An exact comparison is possible because level 0 leaves the remembered figure as it is.
    EXPECT_EQ(car->Engine()->maximumTorqueAsNM, Upgrades().Engine().defEngine);
    EXPECT_EQ(customizer->DecalManager()->index_decalBack, -1);
    EXPECT_FALSE(customizer->DecalManager()->decalBack->Owner().ActiveSelf());
    EXPECT_EQ(customizer->NeonManager()->index, -1);
    EXPECT_FALSE(customizer->NeonManager()->Neon().Owner().ActiveSelf());

    // Asked for by a control, such a choice changes nothing.
    customizer->SpoilerManager()->Upgrade(1);
    // A valid choice is made first so that the two outcomes can be told apart: a refused 7 leaves
    // index 1, whereas a fall back to stock would give -1.
    customizer->SpoilerManager()->Upgrade(7);
    EXPECT_EQ(customizer->SpoilerManager()->spoilerIndex, 1);
    customizer->WheelManager()->UpdateWheel(2);
    customizer->WheelManager()->UpdateWheel(9);
    EXPECT_TRUE(log.TakeError("Zelk_ChangableWheels doesn't have wheelIndex 9"));
    EXPECT_EQ(customizer->WheelManager()->wheelIndex, 2);
    EXPECT_EQ(FromJson<Zelk_CustomizationLoadout>(Stored())->wheel, 2);
}

TEST_F(Customization, PaintReachesTheBodyAndTheSpoilerOnShow) {
    AddCar();
    // The spoiler is put on before painting, since the paint is expected on the one that is
    // showing.
    customizer->SpoilerManager()->Upgrade(0);
    const Zelk_VehicleUpgrade_Spoiler& spoiler = *customizer->SpoilerManager()->spoilers[0];
    // Looks the material up again on each call, at the slot given by the spoiler's index, so it
    // also sees a material that has been replaced since.
    const auto spoilerColor = [&] { return spoiler.bodyRenderer->SharedMaterial(spoiler.index)->color; };

    customizer->PaintManager()->Paint(Colors::Red);
    const Zelk_VehicleUpgrade_Paint& painter = *customizer->PaintManager()->paints.front();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(painter.instanceMaterials.empty());
    for (const auto& material : painter.instanceMaterials)
        EXPECT_EQ(material->color, Colors::Red);
    EXPECT_NE(painter.paintMaterial->color, Colors::Red) << "the shared material keeps the stock colour";
    EXPECT_EQ(spoilerColor(), Colors::Red);
    EXPECT_EQ(FromJson<Zelk_CustomizationLoadout>(Stored())->paint, Colors::Red);

    customizer->PaintManager()->Paint(Zelk_CustomizationLoadout::UnsetPaint);
    EXPECT_EQ(spoilerColor(), Colors::Red) << "the unset colour leaves spoilers alone";
}

TEST_F(Customization, FittedWheelsAreMirroredOnTheRight) {
    AddCar();
    customizer->WheelManager()->UpdateWheel(1);
    ASSERT_EQ(customizer->WheelManager()->instantiatedWheels.size(), 4u);
    for (const Ref<Object>& fitted : customizer->WheelManager()->instantiatedWheels) {
        // World x tells right from left only while the car faces along z, as it does where AddCar
        // puts it.
        const bool right = fitted->Position().x > car->Owner().Position().x;
        // A negative x scale is what mirrors the wheel, so the same model can serve both sides.
        EXPECT_EQ(fitted->LocalScale().x < 0, right);
    }
    customizer->WheelManager()->UpdateWheel(-1);
    RunFrames();
    EXPECT_TRUE(customizer->WheelManager()->instantiatedWheels.empty());
    EXPECT_EQ(FromJson<Zelk_CustomizationLoadout>(Stored())->wheel, 1) << "going back to stock is not stored";
}

// The later back decal triggers another save. If the delete had cleared only the stored text and
// not the loadout in memory, that save would write the front decal's index 2 back again.
TEST_F(Customization, ADeleteForgetsTheDecalsForGood) {
    AddCar();
    auto& decals = *customizer->DecalManager();
    decals.Upgrade(Zelk_VehicleUpgrade_DecalManager::Front, decals.decals[2]);
    customizer->Delete();
    EXPECT_FALSE(decals.decalFront->Owner().ActiveSelf());
    decals.Upgrade(Zelk_VehicleUpgrade_DecalManager::Back, decals.decals[1]);
    const Zelk_CustomizationLoadout stored = FromJson<Zelk_CustomizationLoadout>(Stored()).value();
    EXPECT_EQ(stored.decalIndexFront, -1);
    EXPECT_EQ(stored.decalIndexBack, 1);
}

TEST_F(Customization, TheHandlingSetTakenFromTheCarLeavesItAsItWas) {
    Object& stock = *Resources::LoadTemplate(Showroom::TemplateName(Kind::Hatchback));
    // The template is changed before the car is made from it, so 0.3 counts as the car's own
    // setting. Inactive children are included so that no wheel is passed over.
    for (Zelk_WheelCollider* wheel : stock.GetAllInChildren<Zelk_WheelCollider>(Inactive::Include))
        wheel->SetUpCollider().suspensionSpring.targetPosition = 0.3f;
    AddCar();
    auto& handling = *customizer->CustomizationManager();
    Zelk_WheelCollider& frontLeft = *car->FrontAxle()->leftWheelCollider;
    EXPECT_FLOAT_EQ(frontLeft.WheelCollider()->suspensionSpring.targetPosition, 0.3f);
    // The loadout holds the target the other way round from the spring: 1 - 0.3 = 0.7.
    EXPECT_FLOAT_EQ(customizer->GetLoadout().customizationData.suspensionTargetFront, 0.7f);

    // The value is first limited to 1 and then turned round, so 1.4 is kept as 1 and reaches the
    // spring as 0. The rear distance has a lower limit in the same way: 0.01 becomes 0.05, both on
    // the wheel and in the store.
    handling.SetFrontSuspensionsTargetPos(1.4f);
    EXPECT_FLOAT_EQ(frontLeft.WheelCollider()->suspensionSpring.targetPosition, 0);
    EXPECT_FLOAT_EQ(handling.CustomizationData().suspensionTargetFront, 1);
    handling.SetRearSuspensionsDistances(0.01f);
    EXPECT_FLOAT_EQ(car->RearAxle()->rightWheelCollider->WheelCollider()->suspensionDistance, 0.05f);
    EXPECT_FLOAT_EQ(FromJson<Zelk_CustomizationLoadout>(Stored())->customizationData.suspensionDistanceRear, 0.05f);
    handling.SetSmokeColor(Colors::Red);
    // Red was passed in opaque, but the smoke keeps an alpha of 0.35.
    EXPECT_EQ(handling.CustomizationData().wheelSmokeColor, Colors::Red.WithAlpha(0.35f));
}

}  // namespace
