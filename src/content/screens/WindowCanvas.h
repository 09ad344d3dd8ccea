#pragma once

#include "foundation/commons/gui/GuiController.h"

namespace Tavrin::Content {

/// The canvas on which presenters show their windows: a root for each layer, the fader, the busy spinner, the window
/// manager and the common installer.
BrellumCommons::GuiSystem::GuiController& AddWindowCanvas(int order);

}  // namespace Tavrin::Content
