#pragma once

#include "engine/math/Math.h"

class Zelk_CarController;

/// For a stage: the town, and the player in a finished saloon with its camera and controls.
Zelk_CarController& AddTownAndSaloon(engine::Pose start);
