/*
 * Photographs the demo menu and then each demo scene reached from it. Every pass taps a button,
 * waits for its scene, takes the picture under the scene's name and returns to the menu, where the
 * next pass expects to find its own button.
 */
#include "tour/Tour.h"

namespace {

const tour::Chapter Demos("demos", [](tour::Tourist& player) {
    player.Start({.scene = "DemoMenu"});
    player.Wait(1);
    player.Photograph("menu");
    for (const auto& [button, scene] :
         {std::pair{"Demo Car Selection", "DemoCarSelection"}, std::pair{"Demo API", "DemoAPI"},
          std::pair{"Demo Customization", "DemoCustomization"}, std::pair{"Demo City AI", "DemoCityAI"},
          std::pair{"Demo City Traffic", "DemoCityTraffic"}}) {
        player.AwaitControl(button);
        player.Tap(button);
        player.AwaitScene(scene, 30);
        player.Wait(2);
        // Tapped only where it is shown, as not every scene need have it.
        if (player.Sees("Demo Commands"))
            player.Tap("Demo Commands");
        player.Photograph(scene);
        // The two computer drivers wait behind the player's car, with their names over them.
        if (std::string_view(scene) == "DemoCityAI")
            player.PhotographFromCar("DemoCityAI-behind", {-2.5f, 3, 6}, {-2.5f, 1.5f, -22});
        if (std::string_view(scene) == "DemoCityTraffic") {
            player.Tap("Traffic View");
            player.Tap("Demo Commands");
            player.Wait(3);
            player.Photograph("DemoCityTraffic-watching");
        }
        player.Tap("Demo Back");
        // Waits for the menu itself, so that the next button is not looked for in the scene being
        // left.
        player.AwaitScene("DemoMenu", 30);
    }
});

}  // namespace
