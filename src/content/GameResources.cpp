#include "content/GameResources.h"

#include "content/screens/driving/VehicleScreen.h"
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/VehicleResources.h"

namespace Tavrin::Content {

void RegisterGameResources() {
    RegisterVehicleResources();
    RegisterSaloonTemplate();
    RegisterVehicleControlResources();
}

}  // namespace Tavrin::Content
