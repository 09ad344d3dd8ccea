#pragma once

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Tavrin::Content {

using Tracks = std::vector<std::shared_ptr<engine::AudioClip>>;

/// Slow and warm, for the showroom.
const Tracks& GarageTracks();
/// Unhurried, for driving about the town.
const Tracks& CasualTracks();
/// Driving and tense, for a police chase.
const Tracks& PursuitTracks();

/// The music player, which stays across scenes; a scene that finds one already playing keeps it.
void AddSoundtrack();

}  // namespace Tavrin::Content
