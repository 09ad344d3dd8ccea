#pragma once

#include "content/models/Model.h"

namespace Tavrin::Models {

/// What a person wears against the cold.
struct PersonLook {
    engine::Color coat{0.35f, 0.22f, 0.16f};
    engine::Color trousers{0.16f, 0.17f, 0.2f};
    engine::Color hat{0.5f, 0.42f, 0.34f};
    engine::Color scarf{0.72f, 0.2f, 0.16f};
    engine::Color skin{0.86f, 0.66f, 0.52f};
    bool apron = false;  ///< over the coat, for one who sells
};

/// Standing, about 1.75 m tall, with the feet at y = 0 and the face towards +z.
Model Person(const PersonLook& look);

}  // namespace Tavrin::Models
