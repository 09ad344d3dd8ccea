#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Content {

/// A hidden panel of small print on its own canvas, with the figures of the car that the player drives.
engine::Object& AddTelemetry();

}  // namespace Tavrin::Content
