#include "content/workshop/SaloonDetails.h"

#include "content/GameLayers.h"
#include "content/models/DeliveryBox.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Icon.h"
#include "workshop/assembly/FurnitureBox.h"
#include "workshop/assembly/FurnitureBoxItem.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

using Models::Saloon::Detail;

constexpr const char* BoxResource = "Details/Delivery Box";

std::string ResourceOf(std::string_view id) {
    return "Details/" + std::string(id);
}

/// Metres ahead of the eyes at the most. Held further out, a panel as large as the hood sinks into the floor while the
/// player still looks down at where it lay.
constexpr float MostReach = 1.25f;

/// Low and to the right, clear of the crosshair. The larger it is, the further out and down it goes.
Vec3 HoldOffsetFor(Vec3 size, Vec3 shownAngle) {
    const Vec3 shown = Bounds::Around({}, size).Transformed(Compose({}, Euler(shownAngle))).Size();
    const float reach = 0.42f + 0.5f * shown.z + 0.55f * Max(shown.x, shown.y);
    return {0.12f + 0.4f * shown.x, -0.1f - 0.45f * shown.y, Min(reach, MostReach)};
}

void MakeCarriable(Car::DetachedDetailView& view, Vec3 size, float mass, Vec3 shownAngle) {
    Object& root = view.Owner();
    root.SetLayerWithChildren(GameLayers::Detail);
    view._colliders = {AddBoxCollider(root, size)};
    view._rigidbody = root.Add<Rigidbody>();
    view._rigidbody->mass = mass;
    view._rigidbody->angularDamping = 1;
    view._holdOffset = HoldOffsetFor(size, shownAngle);
    view._angleOffset = shownAngle;
}

void BuildDeliveryBox(Object& root) {
    const Models::DeliveryBox model = Models::ShowDeliveryBox(root);
    auto& lids = root.Add<Lumaro::Bastel::FurnitureBox>();
    lids.lidFront = model.lidFront;
    lids.lidBack = model.lidBack;
    lids.lidLeft = model.lidLeft;
    lids.lidRight = model.lidRight;

    auto& box = root.Add<Car::FurnitureBoxItem>();
    box.ID = "Delivery Box";  // An event without an id would count for every detail.
    box.VisualCenter = root;
    box._isInstallable = false;
    MakeCarriable(box, Models::DeliveryBox::Size, 3, {-20, 15, 0});
}

Car::DetailCategory CategoryOf(const Detail& detail) {
    // Fitting anything of the engine category overwrites the engine's figures, which is the carburettor's job alone.
    if (detail.id == Models::Saloon::Ids::Carburettor)
        return Car::DetailCategory::Engine;
    switch (detail.category) {
    case Models::Saloon::Category::Wheels:
        return Car::DetailCategory::Wheels;
    case Models::Saloon::Category::Battery:
        return Car::DetailCategory::Battery;
    default:
        return Car::DetailCategory::Tuning;
    }
}

}  // namespace

void RegisterSaloonDetails() {
    Resources::RegisterTemplate(BoxResource, BuildDeliveryBox);
}

std::shared_ptr<Car::CarStateConfig> SaloonStateConfig() {
    auto config = std::make_shared<Car::CarStateConfig>();
    config->ID = SaloonId;
    for (const Detail& detail : Models::Saloon::Details()) {
        config->DetailConfigs.push_back({.ID = detail.id,
                                         .AmountOfInteractionForAssemble = static_cast<int>(detail.screws.size()),
                                         .IsInstalled = !detail.missingAtFirst,
                                         .IsAssembled = !detail.missingAtFirst,
                                         .CanDriveWithout = !detail.required,
                                         .ParentsIDs = detail.parents});
    }
    return config;
}

std::shared_ptr<Car::CarMetaData> SaloonMetaData() {
    auto metaData = std::make_shared<Car::CarMetaData>();
    metaData->ID = SaloonId;
    for (const Detail& detail : Models::Saloon::Details())
        metaData->DetachedDetails.emplace_back(LooseDetailTemplate(detail.id));
    return metaData;
}

Car::DetachedDetailView& LooseDetailTemplate(std::string_view id) {
    // Registered on first use, so that the models are not made for scenes without the workshop.
    const Detail& detail = Models::Saloon::DetailNamed(id);
    if (!Resources::LoadTemplate(ResourceOf(id)))
        Resources::RegisterTemplate(ResourceOf(id),
                                    [&detail](Object& root) { BuildLooseDetail(root, detail, detail.model); });
    return Resources::LoadTemplate(ResourceOf(id))->Require<Car::DetachedDetailView>();
}

Car::FurnitureBoxItem& DeliveryBoxTemplate() {
    return Resources::LoadTemplate(BoxResource)->Require<Car::FurnitureBoxItem>();
}

Car::DetachedDetailView& BuildLooseDetail(Object& root, const Detail& detail, const Models::Model& model) {
    Models::Show(root, model);
    auto& view = root.Add<Car::DetachedDetailView>();
    Identify(view, detail);
    MakeCarriable(view, detail.size, detail.mass, detail.shownAngle);
    const Vec3 look = EulerAngles(LookRotation(Inverse(Euler(detail.shownAngle)) * Axis::Forward));
    view._icon.texture = MakeIcon(root, {.yaw = look.y, .pitch = look.x});
    return view;
}

void Identify(Car::DetailViewBase& view, const Detail& detail) {
    view.ID = detail.id;
    view.Category = CategoryOf(detail);
    view.VisualCenter = view.Owner();
}

}  // namespace Tavrin::Content
