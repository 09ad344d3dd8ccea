#pragma once

#include <string_view>

/// The version of the driving modes.
struct Pelto_Version {
    static constexpr std::string_view version = "V4.1.2";
};
