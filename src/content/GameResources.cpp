/*
 * Calls the registration functions of the vehicles, the workshop, the driving missions, the
 * showroom and the demos in one place. InstallGame runs it before it registers the scenes, and
 * BootGame loads the first scene only after that.
 */
#include "content/GameResources.h"

#include "content/missions/DrivingSettings.h"
#include "content/scenes/DemoScenes.h"
#include "content/screens/driving/VehicleScreen.h"
#include "content/vehicles/CatalogueCars.h"
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/ShowroomCars.h"
#include "content/vehicles/VehicleResources.h"
#include "content/workshop/SaloonDetails.h"

namespace Tavrin::Content {

void RegisterGameResources() {
    RegisterVehicleResources();
    RegisterSaloonTemplate();
    RegisterCatalogueTemplates();
    RegisterVehicleControlResources();
    RegisterSaloonDetails();
    RegisterDrivingSettings();
    Showroom::RegisterCatalogue();
    Demos::RegisterDemoScenes();
}

}  // namespace Tavrin::Content
