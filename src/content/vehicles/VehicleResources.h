#pragma once

namespace Tavrin::Content {

/// Defines the layers, and registers the vehicle family's settings and grounds. Once, at start.
void RegisterVehicleResources();

}  // namespace Tavrin::Content
