#pragma once

namespace engine {
class Camera;
}  // namespace engine

namespace Tavrin::Content {

/// Gives a camera that the player looks through the game's image effects: a soft glow on lamps and headlights, a
/// little more colour and a light vignette. They start on only when the player has switched them on; the options
/// panel switches them afterwards.
engine::Camera& AddImageEffects(engine::Camera& camera);

}  // namespace Tavrin::Content
