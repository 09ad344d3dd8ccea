#pragma once

#include "content/vehicles/Grounds.h"
#include "engine/audio/AudioClip.h"

struct Zelk_Settings;

namespace Tavrin::Content {

/// Gives the settings their mixer group and every clip. Each engine clip is that of one speed: see EngineSounds.h.
void FillVehicleSounds(Zelk_Settings& settings);

/// The loop of a tyre that slides on that ground.
std::shared_ptr<engine::AudioClip> TyreSound(Ground ground);

/// One short blast.
std::shared_ptr<engine::AudioClip> HornSound();
/// A loop.
std::shared_ptr<engine::AudioClip> SirenSound();

}  // namespace Tavrin::Content
