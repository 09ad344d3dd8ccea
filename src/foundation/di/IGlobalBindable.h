#pragma once

namespace Pendra::Di {

/// Marks a registered class that is bound once for the whole run.
struct IGlobalBindable {
    virtual ~IGlobalBindable() = default;
};

}  // namespace Pendra::Di
