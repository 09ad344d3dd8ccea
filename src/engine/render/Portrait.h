#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Surfaces.h"

namespace engine {

/// What an icon shows, kept for as long as its texture lives so that it can be drawn when it is first needed.
struct Portrait {
    std::vector<ShownSurface> surfaces;
    View view;
    Atmosphere studio;

    /// None when the texture is no icon.
    static const Portrait* Of(const std::shared_ptr<Texture>& texture);
};

}  // namespace engine
