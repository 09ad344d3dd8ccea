#pragma once

#include "engine/scene/Object.h"
#include "workshop/player/IInteractiveObject.h"

namespace Tavrin::NPC {

/// A person in the world. Talking to them opens their screen.
class NPCView : public engine::Component, public IInteractiveObject {
public:
    engine::Ref<engine::Object> _npcUI;
    FIELDS(NPCView, _npcUI)

    void Interact() override {
        Interacted();
        _npcUI->SetActive(true);
    }
};

}  // namespace Tavrin::NPC
