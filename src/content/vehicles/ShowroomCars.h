#pragma once

#include "content/models/CarModel.h"
#include "content/vehicles/VehicleBuilder.h"

namespace engine {
struct Material;
}

/// The cars that the showroom sells and the player takes for a free drive, each with its customization kit: paint,
/// wheels, upgrades, three spoilers, a light bar, the handling set, four decals and neon.
namespace Tavrin::Content::Showroom {

struct Look {
    std::string name;  ///< a localization key
    std::shared_ptr<engine::Material> material;
    engine::Color swatch;  ///< for its button
};

/// In the catalogue's order: the saloon, the hatchback and the coupe.
inline constexpr std::array Kinds{Models::CarKind::Saloon, Models::CarKind::Hatchback, Models::CarKind::Coupe};

const std::vector<Look>& Decals();
const std::vector<Look>& Neons();
/// The wheel models of the changeable-wheels asset, by index.
inline constexpr std::array WheelNames{"wheel_steel", "wheel_five_spoke", "wheel_rally", "wheel_wire"};
inline constexpr std::array SpoilerNames{"spoiler_ducktail", "spoiler_wing", "spoiler_race_wing"};

/// "Vehicles/Showroom/Coupe".
std::string TemplateName(Models::CarKind kind);
/// Its loadout's preference key, one for each car.
std::string SaveName(Models::CarKind kind);
/// The localization key of its name: "car_coupe".
std::string NameKey(Models::CarKind kind);

/// Makes `root` that car, kit and all.
BuiltVehicle BuildCar(engine::Object& root, Models::CarKind kind);

/// The templates, the catalogue "Pelto_PlayerVehicles" and the wheel assets.
void RegisterCatalogue();

}  // namespace Tavrin::Content::Showroom
