#pragma once

#include "engine/render/Material.h"

/// The materials of what lies underfoot. Each is made on first use and kept.
namespace Tavrin::Town::GroundLooks {

using Look = std::shared_ptr<engine::Material>;

inline constexpr engine::Color FreshSnow = engine::Color::Hex(0xf4f7fc);
inline constexpr engine::Color TroddenSnow = engine::Color::Hex(0xdfe2ea);
inline constexpr engine::Color Slush = engine::Color::Hex(0x85868f);
/// Metres of road to one repeat of its texture.
inline constexpr float RoadRepeat = 20;

// Across u lies the road's whole width.
Look ClearedRoad();
Look SnowyRoad();

// These are mapped by the world's axes, and take their colour from the vertices.
Look Drifts();
Look Trodden();
Look Ice();
Look Concrete();

/// The marks of a pair of wheels, see-through between them and beside them. Across u lie TracksWidth metres, and
/// each rut runs RutOffMiddle metres off the middle, fading out over RutHalfWidth on either side.
Look Tracks();
inline constexpr float TracksWidth = 2.4f;
inline constexpr float RutOffMiddle = 0.75f;
inline constexpr float RutHalfWidth = 0.3f;
/// The same look for a sheet that fades out over another by its vertices' alpha.
Look Fading(const Look& look);
/// The same look for a sheet cut to lie over a world-mapped one (Shape::CutOver) and drawn as one opaque surface with
/// it: `look` shows by the vertices' alpha, and `below` beneath.
Look LaidInto(const Look& look, const Look& below);

}  // namespace Tavrin::Town::GroundLooks
