#pragma once

#include "engine/scene/Object.h"

#include <variant>

namespace autoplay {

/// The player could not do what was asked.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something on the screen to press: a canvas element by its name or the end of its path ("Pause Panel/Resume"), the
/// element itself, or a bare position in pixels from the lower left.
class Target {
public:
    Target(const char* name) : _what(std::string(name)) {}
    Target(std::string name) : _what(std::move(name)) {}
    Target(engine::Object& element) : _what(engine::Ref(element)) {}
    Target(engine::Vec2 position) : _what(position) {}

    bool IsVisible() const;
    bool IsReachable() const;
    /// Where a press reaches it. Throws, saying why, when it is missing, hidden or covered, or when several match.
    engine::Vec2 PressPoint() const;

private:
    std::vector<engine::Object*> Matches() const;
    [[noreturn]] void Refuse(const std::vector<engine::Object*>& matches) const;

    std::variant<std::string, engine::Ref<engine::Object>, engine::Vec2> _what;
};

}  // namespace autoplay
