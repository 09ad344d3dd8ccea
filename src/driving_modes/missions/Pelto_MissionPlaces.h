#pragma once

#include "driving_modes/core/APelto_Component.h"

/// A named pose that a mission uses, such as its start.
class Pelto_MissionObjectivePosition : public APelto_Component {};

/// Where the player's car is spawned, and where a hard reset takes it.
class Pelto_SpawnPoint : public APelto_Component {
public:
    static constexpr engine::Vec3 DefaultPosition{0, 1.5f, 15};
};
