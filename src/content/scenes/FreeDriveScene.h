#pragma once

namespace Tavrin::Content {

/// The town at night with the car chosen in the showroom, its missions, and a tuning bay for its handling.
void BuildFreeDriveScene();

}  // namespace Tavrin::Content
