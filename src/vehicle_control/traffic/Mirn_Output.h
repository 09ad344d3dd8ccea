#pragma once

#include "engine/core/Event.h"

/// What a traffic vehicle passes with its authored events: nothing but the moment.
struct Mirn_Output {};

using Mirn_Event_Output = engine::Event<const Mirn_Output&>;
