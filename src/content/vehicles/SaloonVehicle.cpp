/*
 * Builds the saloon in three layers that call one another. SaloonDescription gives the running
 * gear with its wheels, BuildSaloon adds the body, its details and a shadow, and the registered
 * template adds camera mounts, hitch, lamps, instruments and driving aids on top.
 */
#include "content/vehicles/SaloonVehicle.h"

#include "content/models/Saloon.h"
#include "content/vehicles/TrailerVehicle.h"
#include "content/vehicles/VehicleCamera.h"
#include "content/vehicles/VehicleEffects.h"
#include "engine/render/BlobShadow.h"
#include "engine/scene/Resources.h"
#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/aids/Zelk_Limiter.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle_control/input/Zelk_Recorder.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

namespace Saloon = Models::Saloon;

void AddBodywork(Object& root) {
    Object& bodywork = root.AddChild("Bodywork");
    Saloon::ShowBody(bodywork);
    for (const Saloon::Detail& detail : Saloon::Details()) {
        // The wheels are drawn by dressWheel in SaloonDescription, so drawing them here too would
        // leave a second, fixed set on the body.
        if (detail.category != Saloon::Category::Wheels)
            Models::AddModel(bodywork, detail.id, detail.model, detail.slot);
    }

    // Only width and length are used; the height has no part in a shadow on the ground.
    const Vec3 size = Saloon::Layout().bounds.Size();
    BlobShadow& shadow = root.AddChild("Shadow").Add<BlobShadow>();
    shadow.center = Saloon::Layout().centerOfMass;
    shadow.size = {size.x, size.z};
}

}  // namespace

VehicleDescription SaloonDescription() {
    VehicleDescription description = DescribeVehicle(Saloon::Layout(), {"vehicles/saloon.json"});
    description.dressWheel = [](Object& model, WheelPlace place) {
        // The wheel's place is an index into Ids::Wheels, so those ids must be in the order of the
        // WheelPlace values.
        Models::Show(model, Saloon::DetailNamed(Saloon::Ids::Wheels[int(place)]).model);
    };
    return description;
}

BuiltVehicle BuildSaloon(Object& root) {
    const BuiltVehicle saloon = BuildVehicle(root, SaloonDescription());
    AddBodywork(root);
    return saloon;
}

void RegisterSaloonTemplate() {
    Resources::RegisterTemplate(SaloonTemplate, [](Object& root) {
        const BuiltVehicle saloon = BuildSaloon(root);
        AddCameraMounts(saloon, Saloon::Layout());
        AddHitch(saloon, Saloon::Layout().hitch);
        saloon.AddAddon<Zelk_Recorder>("Recorder");
        BringToLife(saloon, Saloon::Layout());
        // Both objects are looked up by name. "Bodywork" and the steering wheel, which AddBodywork
        // names after its detail's id, exist only once BuildSaloon has run.
        AddInstruments(saloon, root.Descendant("Bodywork"), Saloon::Needles(),
                       &root.Descendant(Saloon::Ids::SteeringWheel));
        saloon.AddAddon<Zelk_FuelTank>("Fuel Tank");
        saloon.AddAddon<Zelk_Nos>("Nitrous");
        saloon.AddAddon<Zelk_Limiter>("Limiter").SetUpForGearbox();
    });
}

}  // namespace Tavrin::Content
