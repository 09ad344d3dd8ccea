#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Infrastructure {

/// Turns the frame callbacks into events, so that plain classes can tick. One hub lives for the whole run.
class CentralUpdater : public engine::Component {
public:
    static CentralUpdater* Instance() { return _instance; }

    // Each carries its duration in seconds.
    engine::Event<float> OnFixedUpdate;
    engine::Event<float> OnUpdate;
    engine::Event<float> OnLateUpdate;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    static inline engine::Ref<CentralUpdater> _instance;
};

}  // namespace Tavrin::Infrastructure
