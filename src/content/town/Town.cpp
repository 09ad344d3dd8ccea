/*
 * Builds the town under one root object, from weather and landscape to banks, blocks and streets,
 * and answers the garage, which is added last and not handed that root. The hour reaches only the
 * weather and the blocks.
 */
#include "content/town/Town.h"

#include "content/town/Blocks.h"
#include "content/town/GarageLayout.h"
#include "content/town/Landscape.h"
#include "content/town/SnowBanks.h"
#include "content/town/Streets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Environment.h"
#include "engine/render/Snowfall.h"
#include "foundation/visuals/FullscreenSnowController.h"

using namespace engine;

namespace Tavrin::Town {
namespace {

void AddWeather(Object& town, Hour hour) {
    Object& weather = town.AddChild("Weather");
    weather.Add<Environment>().atmosphere = hour == Hour::Night ? Atmosphere::Night() : Atmosphere();

    const std::shared_ptr<Material> flakes = MakeMaterial({.name = "Snowflakes"});
    // The snowfall and the controller share one material, so a change to it shows in both.
    weather.Add<Snowfall>().material = flakes;
    weather.Add<Rendering::FullscreenSnowController>().material = flakes;
}

}  // namespace

Garage AddTown(Hour hour) {
    Object& town = Object::Create("Town");
    AddWeather(town, hour);
    AddLandscape(town);
    AddSnowBanks(town);
    AddBlocks(town, hour);
    town.AddChild("Navigation").Add<NavMesh>([&](NavMesh& navigation) {
        // Set before AddStreets enters its floors.
        navigation.cellSize = 1;
        AddStreets(town, navigation);
    });
    return AddGarage();
}

}  // namespace Tavrin::Town
