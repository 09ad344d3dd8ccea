#pragma once

#include "driving_modes/missions/APelto_Mission.h"

/// Free roaming: a mission with no objective, which never ends by itself.
class Pelto_MissionObjective_Free : public APelto_Mission {};
