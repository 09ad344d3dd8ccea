#pragma once

namespace Pelto_GameStates {

/// Only a countdown moves the state: it stays Started after a mission, and pausing changes the time scale alone.
enum class GameState { Stopped, Countdown, Paused, Started };

}  // namespace Pelto_GameStates

namespace Pelto_GameModes {

/// The kinds of mission objective.
enum class Mode { Race, Trailblazer, Pursuit, Checkpoint };

}  // namespace Pelto_GameModes
