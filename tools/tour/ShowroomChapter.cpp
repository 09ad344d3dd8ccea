// The showroom's pages on screens narrower and wider than the usual, where the panels leave the car another room.

#include "tour/Tour.h"

namespace {

void VisitThePages(tour::Tourist& player, engine::Vec2 size) {
    player.Start({.scene = "Garage", .size = size});
    player.Wait(1.5f);
    player.Tap("OK");
    player.Wait(1);
    player.Photograph("main");
    player.Tap("Customize");
    player.Wait(1);
    player.Photograph("customize");
    player.Tap("Back");
    player.Wait(0.5f);
    player.Tap("Drive");
    player.Wait(1);
    player.Photograph("drive");
}

const tour::Chapter Narrow("showroom-4x3", [](tour::Tourist& player) { VisitThePages(player, {1280, 960}); });
const tour::Chapter Wide("showroom-21x9", [](tour::Tourist& player) { VisitThePages(player, {1680, 720}); });

}  // namespace
