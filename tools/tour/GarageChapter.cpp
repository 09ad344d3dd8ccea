/*
 * Walks the garage scene by taps: browses the cars, puts paint, wheels, a spoiler, a decal, neon
 * and an engine upgrade in the cart, pays, and leaves for a night drive.
 */
#include "tour/Tour.h"

namespace {

const tour::Chapter Garage("garage", [](tour::Tourist& player) {
    player.Start({.scene = "Garage"});
    player.Wait(1.5f);
    player.Photograph("welcome");
    player.Tap("OK");
    player.Wait(1);
    player.Photograph("showroom");
    player.Tap("Next");
    player.Wait(1);
    player.Photograph("hatchback");
    // Goes back from the hatchback first, so that the parts below are chosen for the car shown
    // before it.
    player.Tap("Previous");
    player.Tap("Customize");
    player.Tap("paint_red");
    player.Wait(0.5f);
    player.Photograph("paint");
    player.Tap("custom_wheels");
    player.Tap("wheel_rally");
    player.Tap("custom_spoilers");
    player.Tap("spoiler_wing");
    player.Tap("custom_decals");
    player.Tap("decal_front");
    player.Tap("decal_flames");
    player.Tap("custom_neon");
    player.Tap("neon_ice");
    player.Wait(0.5f);
    player.Photograph("cart");
    player.Tap("custom_upgrades");
    player.Tap("upgrade_engine");
    player.Wait(0.5f);
    player.Photograph("upgrades");
    player.Tap("Purchase");
    player.Wait(1);
    player.Photograph("paid");
    player.Tap("Back");
    player.Tap("Drive");
    player.Wait(0.5f);
    player.Photograph("drive");
    // Picks up from the drive page that the two taps above have opened.
    tour::FreeDriveAtNight(player);
});

}  // namespace
