/*
 * Turns the front and back lids together, then the left and right ones, and ends by announcing it
 * and destroying the box. The two steps of 0.3 seconds take 0.6 in all.
 */
#include "workshop/assembly/FurnitureBox.h"

using namespace engine;

namespace Lumaro::Bastel {
namespace {

constexpr float LidDegrees = 250;
constexpr float LidSeconds = 0.3f;

Tween Fold(Object& lid, Vec3 axis) {
    return Tween::TurnBy(lid, axis * LidDegrees, LidSeconds);
}

}  // namespace

void FurnitureBox::Open() {
    if (lidSequence.IsRunning())
        return;
    lidSequence = Fold(*lidFront, Axis::Right)
                      .With(Fold(*lidBack, Axis::Left))
                      .Then(Fold(*lidLeft, Axis::Back))
                      .With(Fold(*lidRight, Axis::Forward))
                      .OnComplete([box = Ref(this)] {
                          // Must come before Destroy, so that a listener can still take the
                          // contents out.
                          box->Opened();
                          box->Owner().Destroy();
                      });
}

}  // namespace Lumaro::Bastel
