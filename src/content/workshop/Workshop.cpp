/*
 * Assembles the playable garage. AddWorkshop makes the car and the player, then the screens on the
 * player, and gathers them with a new entry point in a Workshop. WireEntryPoint fills the entry
 * point from these and from JSON files. AddInstaller must come after it, because the installer
 * takes its ray configuration from the entry point.
 */
#include "content/workshop/Workshop.h"

#include "content/sounds/WorkshopSounds.h"
#include "content/town/GarageLayout.h"
#include "content/workshop/GarageFittings.h"
#include "content/workshop/OnFootPlayer.h"
#include "content/workshop/SaloonDetails.h"
#include "content/workshop/WorkshopCar.h"
#include "engine/storage/AssetFiles.h"
#include "gameplay/CoreInstaller.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

template <class Config>
std::shared_ptr<Config> ReadConfig(std::string_view path) {
    return std::make_shared<Config>(AssetFiles::Read<Config>(path));
}

// The rim is set to 0.9 alpha however faint the body is, so the edges still show on a ghost at
// 0.35.
std::shared_ptr<Material> GhostMaterial(Color color) {
    return MakeMaterial({.name = "Ghost",
                         .blending = Blending::Alpha,
                         .color = color,
                         .emission = color.Shaded(0.55f),
                         .rim = color.WithAlpha(0.9f)});
}

std::shared_ptr<Car::HighlightConfiguration> Highlights() {
    auto looks = ReadConfig<Car::HighlightConfiguration>("workshop/highlights.json");
    // Both ghosts are built from colours just read from the file, so they cannot be made before it
    // is loaded.
    looks->PossibleMaterial = GhostMaterial(looks->Possible.color.WithAlpha(0.35f));
    looks->HoverMaterial = GhostMaterial(looks->Hover.color.WithAlpha(0.6f));
    return looks;
}

void AddInstaller(const Workshop& workshop) {
    auto& installer = workshop.entryPoint.Owner().Add<Game::CoreInstaller>();
    installer._playerView = workshop.player;
    installer._fpsHud = workshop.screens.hud;
    installer._uiInput = workshop.screens.onFoot;
    installer._screwInput = workshop.screens.screwing;
    installer._carInput = workshop.screens.driving;
    installer._screwWidget = workshop.screens.screwIcons;
    installer._raycastConfig = workshop.entryPoint._raycastConfig;
}

void WireEntryPoint(const Workshop& workshop) {
    Game::GameplayEntryPoint& entryPoint = workshop.entryPoint;
    entryPoint._playerConfig = ReadConfig<Characters::PlayerConfig>("workshop/player.json");
    entryPoint._highlightConfiguration = Highlights();
    // Asks for the loose template of every detail, which registers those not yet made. Those of
    // the lamps and the carburettor already exist, since building the car changed them.
    entryPoint._carData = SaloonMetaData();
    entryPoint._carData->View = workshop.car;
    entryPoint._carRotateConfig = ReadConfig<Car::CarRotationConfig>("workshop/cabin_look.json");
    entryPoint._carStateConfig = SaloonStateConfig();
    entryPoint._raycastConfig = LookRayConfig();
    entryPoint._playerView = workshop.player;
    entryPoint._fpsHud = workshop.screens.hud;
    entryPoint._carView = workshop.car;
    entryPoint._detachedDetailsContainer = Object::Create("Loose Details");
    // Dereferences the container created just above, so the two steps cannot be swapped.
    entryPoint._preparedDetails = LayOutDetails(*entryPoint._detachedDetailsContainer);
}

}  // namespace

Workshop AddWorkshop(const Town::Garage& garage) {
    using namespace Town::GarageLayout;
    AddGarageHeating(garage);
    AddRollerDrive(garage.door);
    Car::CarView& car = AddWorkshopCar({CarPlace, {}});
    Characters::PlayerView& player = AddPlayer({PlayerStart, Euler(0, PlayerStartYaw, 0)});
    AddHandlingSounds(player.Owner());
    // Braced values are evaluated left to right, so the screens are added before the entry point's
    // object is made. The struct holds references, so a returned copy still means the same car,
    // player and entry point.
    const Workshop workshop{car, player, AddWorkshopScreens(player.Owner()),
                            Object::Create("Gameplay").Add<Game::GameplayEntryPoint>()};
    WireEntryPoint(workshop);
    AddInstaller(workshop);
    return workshop;
}

}  // namespace Tavrin::Content
