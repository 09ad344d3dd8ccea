#pragma once

#include "engine/scene/Object.h"

/// Spins its object about its own forward axis.
class Rotate : public engine::Component {
public:
    float rotateZSpeed = 100;  ///< degrees per second
    FIELDS(Rotate, rotateZSpeed)

private:
    void OnFrame() override { Owner().Rotate({0, 0, rotateZSpeed * engine::Time::Delta()}); }
};
