#pragma once

#include "engine/scene/Object.h"
#include "workshop/player/RayCastConfig.h"
#include "workshop/player/RayCastParsedData.h"

#include <unordered_map>

namespace engine {
class Collider;
struct RaycastHit;
}  // namespace engine

namespace Tavrin::Characters {

/// Casts the player's look through the centre of the screen every frame, and publishes what it finds.
class RayCaster : public engine::Component {
public:
    void Setup(std::shared_ptr<const RayCastConfig> config, RayCastParsedData& data);
    /// In target mode, for carrying a detail, the ray sees only the car and the ghost. Either switch clears the
    /// results.
    void TargetModeEnable(bool isEnable);
    /// Clears the results, once for each run of misses.
    void HandleMiss();
    /// The colliders of the loose details in a sphere ahead of the player.
    std::vector<engine::Collider*> GetDetachedDetailOnFront() const;

private:
    /// Remembers, for each object that was hit, the T among its parents.
    template <class T>
    class ParentCache {
    public:
        T* Find(engine::Object& object);
        void Clear() { _entries.clear(); }

    private:
        struct Entry {
            engine::Ref<engine::Object> object;  ///< tells a new object from a dead one at the same address
            engine::Ref<T> found;
        };
        std::unordered_map<const engine::Object*, Entry> _entries;
    };

    void OnFrame() override;
    void OnDisable() override;

    void RayCast();
    bool TakeHit(const engine::RaycastHit& hit);
    void ParseFullMask(engine::Object& hit);
    void ParseTarget(engine::Object& hit);
    void TryParseDetached(engine::Object& hit);
    bool TryParseInstalled(engine::Object& hit);
    void TryParseTarget(engine::Object& hit);
    void TryParseNPC(engine::Object& hit);

    std::shared_ptr<const RayCastConfig> _config;
    engine::Ref<RayCastParsedData> _data;
    engine::LayerMask _fullMask;
    engine::LayerMask _targetModeMask;
    engine::Ref<engine::Collider> _cashedCollider;  ///< of the last hit that was parsed
    bool _isMissEarly = false;                      ///< the results stand cleared
    bool _targetModeIsActive = false;
    ParentCache<Car::DetachedDetailView> _detachedCache;
    ParentCache<Car::InstalledDetail> _installedCache;
    ParentCache<NPC::NPCView> _npcCache;
};

}  // namespace Tavrin::Characters
