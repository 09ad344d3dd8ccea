#pragma once

#include "content/town/props/Kit.h"

/// What hangs on the garage's walls, centred on the origin with its back at z = 0, and what hangs from its roof.
namespace Tavrin::Town::Props {

/// A board full of tools.
engine::Shape ToolBoard();
/// A plank on brackets, with a radio among the tins.
engine::Shape WallShelf(float length);
/// Tyres that stand in a row on two rails.
engine::Shape TyreRail(int count);
engine::Shape RallyPoster();
engine::Shape OilPoster();
engine::Shape Blueprint();
engine::Shape Calendar();
engine::Shape NumberPlates();
engine::Shape Clock();
engine::Shape FuseBox();
engine::Shape Extinguisher();
engine::Shape HoseCoil();
engine::Shape CoatOnHook();

engine::Shape FanHousing();
/// They turn about z.
engine::Shape FanBlades();

/// Its bulb is at the origin, `drop` below where it is fixed.
engine::Shape PendantLamp(float drop);
/// Hangs from the origin.
engine::Shape ChainHoist();
/// Small bulbs on a sagging wire.
engine::Shape Festoon(engine::Vec3 from, engine::Vec3 to, float sag, float bulbRadius);

}  // namespace Tavrin::Town::Props
