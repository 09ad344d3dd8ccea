#pragma once

#include "engine/ui/Image.h"

namespace Tavrin::Kit {

namespace ui = engine::ui;
namespace Anchor = engine::ui::Anchor;

/// Night blue, snow and lamp light.
namespace Palette {
inline constexpr engine::Color Night = engine::Color::Hex(0x0B1322);
inline constexpr engine::Color Slate = engine::Color::Hex(0x1B2940);
inline constexpr engine::Color Steel = engine::Color::Hex(0x344A6B);
inline constexpr engine::Color Mist = engine::Color::Hex(0xA3B5CE);
inline constexpr engine::Color Snow = engine::Color::Hex(0xF4F8FD);
inline constexpr engine::Color Ice = engine::Color::Hex(0x7CCBFF);
inline constexpr engine::Color Amber = engine::Color::Hex(0xFFB840);
inline constexpr engine::Color Pine = engine::Color::Hex(0x58D68F);
inline constexpr engine::Color Ember = engine::Color::Hex(0xF2604F);
}  // namespace Palette

namespace Metrics {
inline constexpr float Touch = 90;   ///< the least side of what a thumb must hit
inline constexpr float Margin = 24;  ///< from the safe area's edge, and inside a panel
inline constexpr float Gap = 12;     ///< between neighbours
inline constexpr float Radius = 18;
}  // namespace Metrics

/// What a surface is for.
enum class Tone {
    Panel,    ///< a window's ground
    Card,     ///< a row or tile on a panel
    Well,     ///< sunk into a panel: a track, a text field
    Glass,    ///< see-through, over the world
    Plain,    ///< an ordinary button
    Primary,  ///< the one thing to do next
    Good,
    Danger,
};

/// Gives an object with a box the surface of that tone.
ui::Image& AddSurface(engine::Object& object, Tone tone, float radius = Metrics::Radius);
/// A child that is a plain shape; by default a disc or a pill.
ui::Image& AddShape(engine::Object& parent, std::string name, const ui::Placement& at, engine::Color color,
                    const ui::Shape& shape = {.radius = ui::Shape::Round});
/// The colour of text and icons on a surface.
engine::Color InkOn(Tone tone);

/// The placement, with a piece's own size along each axis that it neither sizes nor stretches.
ui::Placement Sized(ui::Placement at, engine::Vec2 size);
/// In a corner or at the middle of an edge, a margin away from it; `shift` moves it further inwards.
ui::Placement Inset(engine::Rect anchor, engine::Vec2 shift = {}, engine::Vec2 size = {});

/// Lets an object fade and slide in each time that it is shown.
ui::Animator& AddEntrance(engine::Object& object, engine::Vec2 from = {0, -24});

}  // namespace Tavrin::Kit
