#pragma once

#include "engine/geometry/Shape.h"

/// The saloon's four-cylinder engine and what serves it, each part where it sits in car space.
namespace Tavrin::Models::EngineParts {

engine::Shape Block();
engine::Shape CylinderHead();
engine::Shape Carburettor();
engine::Shape SportCarburettor();
engine::Shape AirFilter();
engine::Shape Distributor();
engine::Shape Radiator();
engine::Shape RadiatorHose();
engine::Shape Battery();

/// The whole engine in a few faces, for a car that only shows it after a crash.
engine::Shape Summary();

}  // namespace Tavrin::Models::EngineParts
