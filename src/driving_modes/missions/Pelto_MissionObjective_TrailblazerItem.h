#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

namespace engine {
class AudioClip;
class Rigidbody;
}  // namespace engine

/// A cone of a trailblazer mission. It waits as a trigger; the player's car knocks it flying, and it stays a loose
/// body until the mission restarts.
class Pelto_MissionObjective_TrailblazerItem : public APelto_Component, public engine::TriggerListener {
public:
    std::shared_ptr<engine::AudioClip> collisionClip;
    engine::Ref<engine::Rigidbody> rigid;
    engine::Ref<engine::Collider> col;
    bool addSeconds = true;
    int seconds = 1;
    FIELDS(Pelto_MissionObjective_TrailblazerItem, collisionClip, rigid, col, addSeconds, seconds)

    bool collided = false;

    void Collide(engine::Object& playerTransform);
    void Restart();

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnEnable() override { Restart(); }
    void FindParts();
};
