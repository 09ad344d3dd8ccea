#pragma once

#include "engine/render/Surfaces.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Lamps.h"

namespace engine {
class Decal;
}

namespace engine::gl {

/// Draws surfaces in the light of one view, each with the least shader that it needs.
class SurfacePass {
public:
    /// `room` is where an Interior's light may count.
    SurfacePass(Device& device, Lamps lamps, std::optional<Bounds> room)
        : _device(device), _lamps(std::move(lamps)), _room(room) {}

    void Draw(const ShownSurface& surface);
    /// Draws again those of the opaque surfaces that reach into the decal's box, with its material.
    void Project(const Decal& decal, const View& view, std::span<const ShownSurface> opaque);

    static ShaderKey ShaderFor(const Material& material, int pixelLamps, int vertexLamps);
    static DrawState StateFor(const Material& material);

private:
    /// Without the lamps.
    static ShaderKey ShaderFor(const Material& material);
    ShaderKey ShaderFor(const Material& material, const Lamps::Choice& lamps, const Bounds& lit, bool decal) const;
    /// `lit` is the part of the surface whose lamps matter.
    Program& Prepare(const ShownSurface& surface, const Material& material, const Bounds& lit, bool decal);
    void Submit(const ShownSurface& surface);

    Device& _device;
    Lamps _lamps;
    std::optional<Bounds> _room;
};

}  // namespace engine::gl
