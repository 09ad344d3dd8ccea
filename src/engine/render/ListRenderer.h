#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace engine {

/// The base of what is made anew for each picture of the world: particles, lines, flares, text, canvases. It is drawn
/// among the see-through things, from back to front, and fogged.
class ListRenderer : public Component {
public:
    float drawDistance = Infinity;  ///< metres from the camera to the bounds
    FIELDS(ListRenderer, drawDistance)

    /// For culling and sorting. None when there is nothing to draw.
    virtual std::optional<Bounds> DrawnBounds(const View& view) = 0;
    /// Adds triangles, in world space unless it sets a transform. Called only when a picture is drawn.
    virtual void Fill(DrawList& list, const View& view) = 0;
};

/// A white sprite whose opacity is a function of the place, which runs from -1 to 1 both ways.
std::shared_ptr<Texture> MakeSpriteTexture(int size, float (*opacityAt)(Vec2 place));
/// A white disc that fades towards its rim.
std::shared_ptr<Texture> SoftDotTexture();

}  // namespace engine
