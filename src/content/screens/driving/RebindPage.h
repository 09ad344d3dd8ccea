#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Content {

/// A window, hidden at first, in which the player chooses the key and the pad control of each driving action.
engine::Object& AddRebindPage(engine::Object& screen);

}  // namespace Tavrin::Content
