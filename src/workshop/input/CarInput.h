#pragma once

#include "workshop/input/InputInterfaces.h"

#include <stdexcept>

namespace Tavrin::Input {

/// Holds the place of a driving input other than the touch panel. The game builds none, and using one is an error.
class CarInput : public engine::Tracked, public ICarInput {
public:
    explicit CarInput(ICarInput& customUIPanel) : _customUIPanel(customUIPanel) {}

    void Enable() override { Refuse(); }
    void Disable() override { Refuse(); }
    void ExitPossible(bool) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("CarInput: the operation is not implemented"); }

    engine::Ref<ICarInput> _customUIPanel;
};

}  // namespace Tavrin::Input
