#pragma once

namespace engine {
class Camera;
}  // namespace engine

namespace Tavrin::Content {

/// Sets up a camera that the player looks through with the stored choices of the options panel, which switches them
/// afterwards: the real-time shadows, and the game's image effects (a soft glow on lamps and headlights, a little more
/// colour and a light vignette).
engine::Camera& TakeThePlayersOptions(engine::Camera& camera);

}  // namespace Tavrin::Content
