#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "autoplay/RaceFollower.h"
#include "content/town/Places.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "tour/Tour.h"
#include "workshop/player/NPCView.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

/// A long phone, a common one and a tablet, each held in landscape with the notch on the left.
constexpr std::array<Vec2, 3> Sizes{Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}};
constexpr float NotchShare = 0.055f;  ///< of the width

/// Photographs the screen as it is now at each size, notched, as "<name>-<size>".
void Everywhere(tour::Tourist& player, std::string_view name) {
    for (const Vec2& size : Sizes) {
        player.Resize(size);
        const float notch = std::round(size.x * NotchShare);
        Screen::safeArea = {{notch, 0}, size};
        Screen::cutouts = {{{0, size.y * 0.3f}, {notch, size.y * 0.7f}}};
        player.RunFrames(2);
        player.Photograph(fmt::format("{}-{}x{}", name, size.x, size.y));
        Screen::cutouts.clear();
    }
    player.Resize({1280, 720});
}

/// The main screens, from the title to a race, at three sizes with a notch, in the language of `locale`: the game
/// takes it from the system at the start, as the screens take their texts.
void TheScreens(tour::Tourist& player, std::string locale) {
    Mechanic mechanic(player);
    player.Start({.scene = "MainMenu", .input = autoplay::Input::Touch, .locale = std::move(locale)});
    player.AwaitControl("Continue");
    Everywhere(player, "title");

    Scene::Load("ProvingGround");
    player.AwaitScene("ProvingGround", 30);
    player.Wait(1);
    player.Tap("Options");
    player.AwaitControl("Keys");
    Everywhere(player, "options");

    Scene::Load("Garage");
    player.AwaitScene("Garage", 30);
    player.AwaitControl("OK");
    player.Tap("OK");
    player.Wait(0.5f);
    Everywhere(player, "showroom");

    Scene::Load("Gameplay");
    player.AwaitScene("Gameplay", 30);
    player.AwaitControl("Quest Badge");
    player.Wait(1);
    Everywhere(player, "garage");
    player.Tap("Quest Badge");
    player.Wait(0.5f);
    Everywhere(player, "quests");
    player.Tap("Close");

    mechanic.FitAll();
    mechanic.GetIn();
    mechanic.DriveAhead(14);
    Everywhere(player, "driving");
    player.Tap("Pause");
    player.AwaitControl("Resume");
    player.Wait(0.5f);  // for the panel's fade to end
    Everywhere(player, "pause");
    player.Tap("Resume");

    autoplay::Driver(player).DriveTo(Tavrin::Town::Places::SellerParking().position);
    mechanic.GetOut();
    mechanic.Approach(Scene::Find<Tavrin::NPC::NPCView>()->Owner());
    mechanic.Use(Tavrin::InputCommandTypes::NPCInteraction);
    player.Wait(0.5f);
    Everywhere(player, "market");
    player.Tap("Close");
    player.Wait(0.5f);

    mechanic.GetIn();
    autoplay::StartFirstRace(player);
    player.Wait(3);
    Everywhere(player, "race");
}

const tour::Chapter English("screens-en", [](tour::Tourist& player) { TheScreens(player, "en_US"); });
const tour::Chapter Russian("screens-ru", [](tour::Tourist& player) { TheScreens(player, "ru_RU"); });
const tour::Chapter Ukrainian("screens-uk", [](tour::Tourist& player) { TheScreens(player, "uk_UA"); });
const tour::Chapter Turkish("screens-tr", [](tour::Tourist& player) { TheScreens(player, "tr_TR"); });
const tour::Chapter Portuguese("screens-pt", [](tour::Tourist& player) { TheScreens(player, "pt_BR"); });

}  // namespace
