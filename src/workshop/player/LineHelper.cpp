/*
 * Keeps a line stretched between the held detail's visual centre and a target object. Show picks
 * both ends and enables the renderer, and FollowEnds rewrites the points while it is enabled.
 * Setup has to come first, because Show reads the held detail from the player data.
 */
#include "workshop/player/LineHelper.h"

#include "engine/render/LineRenderer.h"
#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/player/PlayerData.h"

#include <stdexcept>

using namespace engine;

namespace Tavrin::Characters {

void LineHelper::Setup(PlayerData& playerData) {
    _playerData = playerData;
    Hide();
}

void LineHelper::Show(Object* target) {
    if (!target)
        throw std::invalid_argument("TargetTransform cannot be a null");
    const Car::DetachedDetailView* held = _playerData->HoldedDetail().Value();
    if (!held)
        throw std::invalid_argument("TakenDetail cannot be a null");
    _startTransform = held->VisualCenter;
    _targetTransform = target;
    _lineRenderer->SetEnabled(true);
    // Sets the points at once, so the line does not wait for the next late frame with old ones.
    FollowEnds();
}

void LineHelper::Hide() {
    _lineRenderer->SetEnabled(false);
}

void LineHelper::FollowEnds() {
    if (_lineRenderer->Enabled() && _startTransform && _targetTransform)
        _lineRenderer->positions.assign({_startTransform->Position(), _targetTransform->Position()});
}

}  // namespace Tavrin::Characters
