/*
 * Moves a screw between its out and screwed poses, either at once or, through Screw, as a timed
 * turn that ends in SetScrewedState and raises VisualScrewed.
 */
#include "workshop/assembly/ScrewView.h"

#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"

using namespace engine;

namespace Tavrin::Car {

void ScrewView::Screw() {
    if (_isInstalled)
        return;
    // Set before the turn begins, so that a second call during it is ignored.
    _isInstalled = true;
    _turning = Tween::MoveTo(*_body, _screwedPositionTransform->Position(), _screwingSpeed)
                   .With(Tween::TurnTo(*_body, _screwedPositionTransform->Rotation(), _screwingSpeed))
                   .OnComplete([screw = Ref(this)] {
                       screw->SetScrewedState();
                       screw->VisualScrewed(*screw);
                   });
}

void ScrewView::SetScrewedState() {
    _isInstalled = true;
    _body->SetPose(_screwedPositionTransform->Position(), _screwedPositionTransform->Rotation());
    _collider->SetEnabled(false);
    HighlightOff();
}

void ScrewView::SetUnscrewedState() {
    // Stopped first, because a turn still running would go on moving the body away from the pose
    // set below.
    _turning.Stop();
    _isInstalled = false;
    _body->SetLocalPose({}, {});
    _collider->SetEnabled(true);
    VisualUnscrewed(*this);
}

void ScrewView::HighlightOn() {
    if (_effect)
        _effect->highlighted = true;
}

void ScrewView::HighlightOff() {
    if (_effect)
        _effect->highlighted = false;
}

}  // namespace Tavrin::Car
