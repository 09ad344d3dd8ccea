#include "autoplay/Mechanic.h"
#include "autoplay/RaceFollower.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "tour/Tour.h"

namespace {

void FollowFor(tour::Tourist& player, const Pelto_MissionObjective_Race& race, int frames) {
    for (int i = 0; i < frames; ++i) {
        autoplay::FollowLeader(race);
        player.RunFrames();
    }
}

/// The first race through the town as a follower sees it, with the sun's shadows, at the default quality and at the
/// lowest.
const tour::Chapter FollowRace("follow-race", [](tour::Tourist& player) {
    tour::BuildTheCarAndGetIn(player);
    const Pelto_MissionObjective_Race& race = autoplay::StartFirstRace(player);
    for (engine::Camera* camera : engine::Camera::Live())
        camera->renderShadows = true;
    for (const char* name : {"start", "town", "bend"}) {
        FollowFor(player, race, 150);
        player.Photograph(name);
    }
    engine::Quality::SetLevel(0);
    FollowFor(player, race, 10);
    player.Photograph("lowest");
});

}  // namespace
