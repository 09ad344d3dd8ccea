/*
 * Registers the driving settings as a named resource, with a function that builds them from a JSON
 * file and from templates made in code.
 */
#include "content/missions/DrivingSettings.h"

#include "content/missions/DrivingTemplates.h"
#include "content/missions/FinishArch.h"
#include "content/missions/RaceSigns.h"
#include "content/missions/RaceTracks.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_MissionObjective_Free.h"
#include "engine/storage/AssetFiles.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

std::shared_ptr<Pelto_Settings> MakeSettings() {
    auto settings = std::make_shared<Pelto_Settings>();
    // Read first, so that the templates assigned below replace whatever the file may hold for
    // those fields.
    AssetFiles::ReadInto("missions/settings.json", *settings);
    settings->defaultMission = Object::CreateTemplate("Free Roam").Add<Pelto_MissionObjective_Free>();
    settings->raceFinisher = BuildRaceFinisher(Object::CreateTemplate("Finisher"));
    settings->racerVehicle = BuildRacer(Object::CreateTemplate("Racer"), {});
    settings->raceChevronPathIndicatorConfig = MakeChevronConfig();
    FillDrivingTemplates(*settings);
    return settings;
}

}  // namespace

void RegisterDrivingSettings() {
    // Hands over the function itself, not a finished object: nothing is built on this line.
    Resources::Register<Pelto_Settings>(Pelto_Settings::ResourceName, MakeSettings);
}

}  // namespace Tavrin::Content
