#pragma once

#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"

namespace Tavrin::Content {

/// Makes `root` a race's finish: a trigger, with an arch and a chequered line where a car meets it. These stand well
/// before the origin, because a computer driver starts to brake some 40 m short of its route's end.
Pelto_MissionObjective_Race_Finisher& BuildRaceFinisher(engine::Object& root);

}  // namespace Tavrin::Content
