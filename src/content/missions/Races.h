#pragma once

namespace Tavrin::Content {

class MissionBoard;

/// The town's races, as missions/races.json lists them, each with its marker.
void AddRaces(const MissionBoard& board);

}  // namespace Tavrin::Content
