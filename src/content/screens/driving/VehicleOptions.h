#pragma once

class Zelk_UIManager;

namespace Tavrin::Content {

/// Adds to a vehicle screen what a test driver wants: the nitrous and fuel bars, the record marks, and a button that
/// opens the car's options (steering, gearbox, handling, aids, and the page of key bindings).
void AddVehicleOptions(Zelk_UIManager& manager);

}  // namespace Tavrin::Content
