#pragma once

namespace BrellumCommons {

/// As a base, keeps a registered class and all that derive from it from being bound automatically.
struct DisableAutoBindAttribute {};

}  // namespace BrellumCommons
