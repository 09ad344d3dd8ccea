#include "content/town/Garage.h"

#include "content/town/GarageBuilding.h"
#include "content/town/GarageLayout.h"
#include "content/town/Placing.h"
#include "engine/render/Environment.h"

using namespace engine;
using namespace Tavrin::Town::GarageLayout;

namespace Tavrin::Town {

Garage AddGarage() {
    Object& garage = Object::Create("Garage");
    AddGarageBuilding(garage);
    garage.Add<Interior>([](Interior& room) {
        room.center = {0, 2.6f, 0};
        room.size = {10.4f, 5.6f, 12.4f};
    });
    AddLamp(garage, {0, 3.1f, 1.4f}, {.intensity = 1.3f, .range = 8});
    AddSolid(garage, {{-5, BenchHeight - 0.06f, -2.4f}, {-4.1f, BenchHeight, 2.6f}});
    for (float height : {LowShelf, HighShelf})
        AddSolid(garage, {{-3.5f, height - 0.04f, -6}, {0.5f, height, -5.25f}});
    return {garage, AddRollerDoor(garage)};
}

}  // namespace Tavrin::Town
