#pragma once

#include <map>
#include <memory>

namespace Tavrin {

enum class InputCommandTypes {
    Empty,
    Grab,
    Drop,
    Install,
    OpenClose,
    OpenBox,
    EnterScrewing,
    EnterCar,
    Uninstall,
    Seat,
    StandUp,
    NPCInteraction
};

/// What one of the on-foot player's two buttons does.
class IInputCommand {
public:
    virtual ~IInputCommand() = default;

    virtual InputCommandTypes Type() const = 0;
    virtual void Execute() = 0;
};

using InputCommandMap = std::map<InputCommandTypes, std::shared_ptr<IInputCommand>>;

}  // namespace Tavrin
