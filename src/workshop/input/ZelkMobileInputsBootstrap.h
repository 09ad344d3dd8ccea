#pragma once

class Zelk_MobileInputs;

/// Connects the scene's on-screen pedals and steering to the vehicle family, by the names of their objects.
namespace Tavrin::Integrations::ZelkMobileInputsBootstrap {

/// Finds or makes the component that reads the controls, and wires it. What stands in the way is logged.
void Ensure();
/// Fills its empty slots, and warns when nothing to drive with is bound.
void ValidateAndWire(Zelk_MobileInputs* mobile);

}  // namespace Tavrin::Integrations::ZelkMobileInputsBootstrap
