#pragma once

#include "quests/taxi/TaxiManager.h"

namespace Tavrin::Content {

/// The taxi job: its routes along the town's roads, the passenger, the ring and the time window.
Quests::TaxiManager& AddTaxiJob();

}  // namespace Tavrin::Content
