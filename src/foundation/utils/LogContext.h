#pragma once

#include "engine/scene/Object.h"

namespace Utils {

/// A log line that ends with the path of the object that it is about, when there is one.
inline std::string WithContext(std::string message, const engine::Component* context) {
    return context ? message + " (" + context->Owner().Path() + ")" : message;
}

}  // namespace Utils
