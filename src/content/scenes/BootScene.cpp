/*
 * Prepares what the first scene relies on and then builds that scene. InstallProject fixes the
 * culture, registers the resources and installs the services in the project container;
 * BuildBootScene then creates the objects that start and serve the run.
 */
#include "content/scenes/BootScene.h"

#include "content/screens/MainMenuScreen.h"
#include "content/screens/RewardedCard.h"
#include "engine/services/LocalAdvertisements.h"
#include "engine/services/TypeRegistry.h"
#include "engine/storage/AssetFiles.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/analytics/FirebaseManager.h"
#include "foundation/boot/AssetProviderService.h"
#include "foundation/boot/FixCultureRuntime.h"
#include "foundation/boot/GameEntryPoint.h"
#include "foundation/di/ProjectInstaller.h"
#include "foundation/infrastructure/CentralUpdater.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/main_menu/MainMenuView.h"

using namespace engine;

namespace Tavrin::Content {

using Localization::LocalizationService;

namespace {

void RegisterResources() {
    // The path serves as the resource's key, while the file on disk has ".json" added. The loader
    // captures its own copy of the string, since it can run after this function has returned.
    const std::string texts(LocalizationService::LocalizationRelativePath);
    Resources::Register<std::string>(
        texts, [texts] { return std::make_shared<std::string>(AssetFiles::ReadText(texts + ".json")); });
    Resources::RegisterTemplate(Services::AssetProviderService::UiPath<UI::MainMenuView>(), BuildMainMenuScreen);
    Resources::RegisterTemplate(std::string(LocalAdvertisements::CardTemplate), BuildRewardedCard);
}

}  // namespace

void InstallProject() {
    Game::FixCultureRuntime::FixCulture();
    // Resources come before the services, so that the localized texts can already be found when a
    // service asks for them.
    RegisterResources();
    TypeRegistry::Add<LocalizationService>();
    Pendra::Di::ProjectInstaller::InstallBindings(Container::Project());
}

void BuildBootScene() {
    Object::Create("GameEntryPoint").Add<Game::GameEntryPoint>();
    Object::Create("CentralUpdater").Add<Infrastructure::CentralUpdater>();
    Object::Create("FirebaseManager").Add<Analytics::FirebaseManager>();
    Object::Create("AdsManager").Add<Ads::AdsManager>();
}

}  // namespace Tavrin::Content
