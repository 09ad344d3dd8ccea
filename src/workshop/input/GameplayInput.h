/*
 * Presents a list of on-foot inputs through the interface of a single one.
 */
#pragma once

#include "workshop/input/InputInterfaces.h"

#include <vector>

namespace Tavrin::Input {

/// Merges several on-foot inputs into one.
class GameplayInput : public engine::Tracked, public IFPSInput {
public:
    explicit GameplayInput(std::vector<engine::Ref<IFPSInput>> inputs) : _inputs(std::move(inputs)) {}

    void Enable() override;
    void Disable() override;
    void ApplyCommands(const IInputCommand& mainInteraction, const IInputCommand& altInteraction) override;

private:
    // Order matters where inputs set shared state: the cursor lock is left as the last one enabled
    // set it.
    std::vector<engine::Ref<IFPSInput>> _inputs;
};

}  // namespace Tavrin::Input
