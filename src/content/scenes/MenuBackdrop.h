#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Content {

/// A timber garage in a forest clearing, with the saloon in front of it. It is made to be seen from -z.
void AddMenuBackdrop(engine::Object& root);

}  // namespace Tavrin::Content
