#pragma once

namespace Tavrin::Content {

class MissionBoard;

/// The missions besides the races: a run through checkpoint gates, a field of cones to knock over, and a car to
/// chase down and wreck. Each has a time limit and pays nothing.
void AddErrands(const MissionBoard& board);

}  // namespace Tavrin::Content
