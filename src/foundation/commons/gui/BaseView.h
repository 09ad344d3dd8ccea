#pragma once

#include "engine/scene/Object.h"

namespace BrellumCommons::GuiSystem {

/// Marks a component that a presenter can show.
struct IWindow {};

/// The base of window views. A view's template is registered under the plain name of its class.
class BaseView : public engine::Component, public IWindow {};

}  // namespace BrellumCommons::GuiSystem
