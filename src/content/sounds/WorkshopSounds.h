#pragma once

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace Tavrin::Content {

enum class WorkshopSound { Footstep, Latch, PickUp, Ratchet };

/// A silent source with that sound, on a new child.
engine::AudioSource& AddWorkshopSound(engine::Object& parent, WorkshopSound sound);

/// Gives the work on the car its sounds: picking up, fitting and taking off.
void AddHandlingSounds(engine::Object& player);

}  // namespace Tavrin::Content
