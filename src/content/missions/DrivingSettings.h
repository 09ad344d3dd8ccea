#pragma once

namespace Tavrin::Content {

/// Registers the resource "Pelto_Settings", with the templates that it names.
void RegisterDrivingSettings();

}  // namespace Tavrin::Content
