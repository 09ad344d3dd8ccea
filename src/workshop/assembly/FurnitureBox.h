#pragma once

#include "engine/scene/Object.h"
#include "engine/services/Tween.h"

namespace Lumaro::Bastel {

/// Folds the four lids of a cardboard box away, and then destroys the box.
class FurnitureBox : public engine::Component {
public:
    engine::Ref<engine::Object> lidFront;
    engine::Ref<engine::Object> lidBack;
    engine::Ref<engine::Object> lidLeft;
    engine::Ref<engine::Object> lidRight;
    FIELDS(FurnitureBox, lidFront, lidBack, lidLeft, lidRight)

    engine::Event<> Opened;

    /// Ignored while the lids are moving.
    void Open();

private:
    engine::Tween lidSequence;
};

}  // namespace Lumaro::Bastel
