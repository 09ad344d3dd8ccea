#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace Tavrin::Car {

/// Named flags for a warm zone to switch. Of two with one name the first counts; a blank name never does.
class WarmZoneFlagTarget : public engine::Component {
public:
    struct Flag {
        std::string Name;
        bool Value = false;
        FIELDS(Flag, Name, Value)
    };

    std::vector<Flag> _flags;
    FIELDS(WarmZoneFlagTarget, _flags)

    /// An unknown name is ignored.
    void SetBool(std::string_view flagName, bool value);
    /// None for an unknown name.
    std::optional<bool> TryGetBool(std::string_view flagName);

private:
    Flag* Find(std::string_view flagName);
};

}  // namespace Tavrin::Car
