#pragma once

#include "content/town/Town.h"

namespace engine {
class Camera;
}

namespace Tavrin::Town {

/// Lanes both ways along every road, with turns at the junctions, paired traffic lights where three or four roads
/// meet, and the pool of cars, vans and a bus that the spawner keeps around `camera`.
void AddTraffic(engine::Camera* camera, Hour hour);

}  // namespace Tavrin::Town
