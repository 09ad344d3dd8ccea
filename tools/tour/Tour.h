#pragma once

#include "autoplay/Player.h"

namespace tour {

/// The player of one chapter, with a camera.
class Tourist : public autoplay::Player {
public:
    Tourist(std::string dataFolder, std::string picturePrefix);

    /// Writes "<chapter>-<name>.png", and says what drawing it took.
    void Photograph(std::string_view name);
    /// Takes a picture from a free camera placed in the frame of the player's car, then hands the view back to the
    /// car's camera.
    void PhotographFromCar(std::string_view name, engine::Vec3 eyeOnCar, engine::Vec3 lookAtOnCar);
    /// Where this chapter's files go: "DIR/<chapter>-".
    const std::string& Prefix() const { return _picturePrefix; }

private:
    std::string _picturePrefix;
};

/// Starts a new game, builds the car by hand as a player would, so that the quests move on with it, and gets in.
void BuildTheCarAndGetIn(Tourist& player, const autoplay::Launch& launch = {});
/// As a player on a touch screen would: builds the car, gets in and drives that far ahead, out of the garage.
void DriveOutOfTheGarage(Tourist& player, float metres = 20);

/// From the showroom's drive page: starts a free drive and photographs "night-drive" a few seconds in, gas down.
void FreeDriveAtNight(Tourist& player);

/// A stretch of the tour, played in a process and a data folder of its own. Define one at namespace scope:
///
///     const tour::Chapter Menu("menu", [](tour::Tourist& player) {
///         player.Start({.scene = "MainMenu"});
///         player.Photograph("title");
///     });
struct Chapter {
    Chapter(std::string name, std::function<void(Tourist& player)> play);
};

}  // namespace tour
