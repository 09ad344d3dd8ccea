#include "autoplay/Mechanic.h"
#include "content/town/RoadNetwork.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

/// The middle of the block between junction `corner` and the one north-east of it.
Vec3 BlockCenter(int corner) {
    const auto& junctions = Tavrin::Town::Junctions();
    return (junctions[corner].center + junctions[corner + 4].center) / 2.f;
}

/// The town from the car: out of the garage, then each of the four blocks from the road along its south side.
const tour::Chapter Town("town", [](tour::Tourist& player) {
    tour::DriveOutOfTheGarage(player);
    player.Photograph("leaving-the-garage");

    player.Tap("Pause");
    player.Wait(0.5f);
    player.Photograph("pause");
    player.Tap("Resume");

    const std::array<std::pair<int, const char*>, 4> blocks{
        {{0, "south-west"}, {1, "south-east"}, {3, "north-west"}, {4, "north-east"}}};
    for (const auto& [corner, name] : blocks) {
        const Vec3 center = BlockCenter(corner);
        const Vec3 from(center.x - 60, 0, Tavrin::Town::Junctions()[corner].center.z - Tavrin::Town::LaneOffset);
        const Vec3 towards = Normalized(Vec3(center.x - from.x, 0, center.z - from.z));
        Zelk::Transport(Mechanic::Car().Controller.Get(), from + Axis::Up * 0.5f, LookRotation(towards));
        player.Wait(1.5f);
        player.Photograph(std::string("block-") + name);
    }
});

}  // namespace
