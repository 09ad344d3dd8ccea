/*
 * Hands out the text in VERSION as a fresh string.
 */
#include "engine/core/Application.h"

namespace engine {

std::string Application::Version() {
    return VERSION;
}

}  // namespace engine
