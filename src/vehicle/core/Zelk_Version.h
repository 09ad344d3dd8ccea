#pragma once

#include <string_view>

/// The revision of the vehicle family.
struct Zelk_Version {
    static constexpr std::string_view version = "1.0";
};
