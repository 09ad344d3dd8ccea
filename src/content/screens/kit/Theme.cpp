/*
 * Holds the look that the kit's pieces share: the surface of a tone, the ink that goes on it,
 * placements and the entrance. SurfaceOf pairs a fill with a shape, and AddSurface puts both on an
 * object's image with the caller's radius. Sized and Inset answer a placement by value, so they
 * can be nested in the calls that add boxes.
 */
#include "content/screens/kit/Theme.h"

using namespace engine;

namespace Tavrin::Kit {
namespace {

struct Surface {
    Color color;
    ui::Shape shape;
};

// The button tones differ in colour and rim strength alone; shade, outline width and shadow are
// common to the four.
Surface Raised(Color color, float rim) {
    return {color,
            {.shade = 0.8f,
             .outlineWidth = 1.5f,
             .outline = Colors::White.WithAlpha(rim),
             .shadowBlur = 12,
             .shadow = Colors::Black.WithAlpha(0.35f)}};
}

Surface SurfaceOf(Tone tone) {
    switch (tone) {
    case Tone::Panel:
        return {Palette::Slate,
                {.shade = 0.68f,
                 .outlineWidth = 1.5f,
                 .outline = Palette::Ice.WithAlpha(0.2f),
                 .shadowBlur = 36,
                 .shadow = Colors::Black.WithAlpha(0.5f)}};
    case Tone::Card:
        return {Lerp(Palette::Slate, Palette::Steel, 0.4f),
                {.shade = 0.92f, .outlineWidth = 1, .outline = Palette::Ice.WithAlpha(0.08f)}};
    case Tone::Well:
        return {Palette::Night, {.outlineWidth = 1.5f, .outline = Palette::Ice.WithAlpha(0.16f)}};
    case Tone::Glass:
        return {Color::Hex(0x10203F, 0.76f),
                {.shade = 0.7f, .outlineWidth = 1.5f, .outline = Palette::Ice.WithAlpha(0.5f)}};
    case Tone::Plain:
        return Raised(Palette::Steel.Shaded(1.12f), 0.16f);
    case Tone::Primary:
        return Raised(Palette::Amber.Shaded(1.06f), 0.4f);
    case Tone::Good:
        return Raised(Palette::Pine, 0.4f);
    case Tone::Danger:
        return Raised(Palette::Ember.Shaded(0.92f), 0.28f);
    }
    return {};
}

}  // namespace

ui::Image& AddSurface(Object& object, Tone tone, float radius) {
    const Surface surface = SurfaceOf(tone);
    ui::Image& image = object.Add<ui::Image>();
    image.color = surface.color;
    image.shape = surface.shape;
    // Set last, since copying the shape would overwrite it.
    image.shape.radius = radius;
    return image;
}

ui::Image& AddShape(Object& parent, std::string name, const ui::Placement& at, Color color, const ui::Shape& shape) {
    ui::Image& image = ui::AddBox(parent, std::move(name), at).Add<ui::Image>();
    image.color = color;
    image.shape = shape;
    return image;
}

Color InkOn(Tone tone) {
    return tone == Tone::Primary || tone == Tone::Good ? Palette::Night : Palette::Snow;
}

ui::Placement Sized(ui::Placement at, Vec2 size) {
    at.anchor = at.anchor.value_or(Anchor::Center);
    for (int axis : {0, 1}) {
        // On a stretched axis a size of 0 means as long as the anchor's span, so it is kept. With
        // a piece's own size of {200, 200}, a size of {0, 300} at a point becomes {200, 300}.
        if (at.size[axis] == 0 && at.anchor->Size()[axis] == 0)
            at.size[axis] = size[axis];
    }
    return at;
}

ui::Placement Inset(Rect anchor, Vec2 shift, Vec2 size) {
    ui::Placement at{.anchor = anchor, .size = size};
    for (int axis : {0, 1}) {
        // 1 at the left or bottom, -1 at the right or top, 0 in the middle. A top right corner
        // with a shift of {10, 0} gets the offset {-34, -24}.
        const float inwards = 1 - 2 * anchor.Center()[axis];
        at.offset[axis] = inwards == 0 ? shift[axis] : inwards * (Metrics::Margin + shift[axis]);
        if (anchor.Size()[axis] == 1)
            at.size[axis] -= 2 * Metrics::Margin;
    }
    return at;
}

ui::Animator& AddEntrance(Object& object, Vec2 from) {
    constexpr float Seconds = 0.18f;
    const auto easeOut = [](float start, float end) {
        // Starting at twice the mean slope, about 11.1 per second for alpha, makes the change
        // quick at first and slower towards the end.
        return Curve{{.time = 0, .value = start, .outTangent = 2 * (end - start) / Seconds}, {Seconds, end}};
    };
    ui::Animator& animator = object.Add<ui::Animator>();
    animator.alpha = easeOut(0, 1);
    animator.offsetX = easeOut(from.x, 0);
    animator.offsetY = easeOut(from.y, 0);
    return animator;
}

}  // namespace Tavrin::Kit
