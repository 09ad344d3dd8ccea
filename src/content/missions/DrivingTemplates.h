#pragma once

struct Pelto_Settings;

namespace Tavrin::Content {

/// Gives the settings the templates of the arrow, the minimap's camera and icons, the health bar, the engine smoke,
/// the police light bar and siren, the checkpoint gate and the cone.
void FillDrivingTemplates(Pelto_Settings& settings);

}  // namespace Tavrin::Content
