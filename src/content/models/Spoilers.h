#pragma once

#include "content/models/Model.h"

namespace Tavrin::Models {

enum class SpoilerStyle { Ducktail, Wing, RaceWing };
inline constexpr int SpoilerStyleCount = 3;

/// Stands on its origin, which goes at CarLayout::spoiler. Part of it has the Paint finish.
engine::Shape SpoilerShape(SpoilerStyle style, float width = 1.2f);

}  // namespace Tavrin::Models
