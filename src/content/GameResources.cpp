#include "content/GameResources.h"

#include "content/vehicles/VehicleResources.h"

namespace Tavrin::Content {

void RegisterGameResources() {
    RegisterVehicleResources();
}

}  // namespace Tavrin::Content
