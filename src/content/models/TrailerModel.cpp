/*
 * Assembles the trailer from a bed, a pile of logs, the running gear and the lamps, which become
 * one body, and from a leg and two wheels that stay separate models. The parts of the body are
 * built directly in the trailer's space from the constants of TrailerModel, so they fit together
 * without further placing. Trailer() puts them together once and hands out the same object
 * afterwards.
 */
#include "content/models/TrailerModel.h"

#include "content/models/Wheels.h"
#include "content/models/car/BodyStyle.h"
#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

constexpr Bounds Hull = TrailerModel::Hull;
constexpr float BoardHeight = 0.115f;
constexpr int BoardCount = 3;

// Built around the middle of the bed's underside, then moved to the hull's lower edge by the last
// line.
Shape Bed() {
    const Vec3 size = Hull.Size(), center(0, Hull.min.y, Hull.Center().z);
    // Each board is 8 mm lower than BoardHeight, the pitch of the rows, which leaves a visible gap
    // between them.
    Shape boards = Box({0.03f, BoardHeight - 0.008f, size.z}, 0.006f).Move(size.x / 2 - 0.015f, 0, 0).MirrorCopyX();
    boards += Box({size.x - 0.06f, BoardHeight - 0.008f, 0.03f}, 0.006f).Move(0, 0, size.z / 2 - 0.015f).MirrorCopyZ();
    Shape bed = boards.Move(0, 0.06f + BoardHeight / 2, 0)
                    .Row(BoardCount, {0, BoardHeight, 0})
                    .Paint(Palette::Green)
                    .Mottle(0.12f, 0.3f);
    bed += Box({size.x + 0.01f, 0.06f, size.z + 0.01f}, 0.008f).Move(0, 0.03f, 0).Paint(Palette::Iron);
    // Three boards of 0.115 plus 0.07 give 0.415, so the posts end at 0.42 above the underside,
    // just over the top board at 0.401.
    const float postHeight = BoardCount * BoardHeight + 0.07f;
    bed += Box({0.05f, postHeight, 0.05f}, 0.006f)
               .Move(size.x / 2 - 0.01f, postHeight / 2 + 0.005f, 0.01f - size.z / 2)
               .Row(4, {0, 0, (size.z - 0.02f) / 3})
               .MirrorCopyX()
               .Paint(Palette::Steel);
    return bed.Move(center);
}

// The fixed seed gives the same pile on each run. All draws come from one sequence, so an extra
// call to random changes every log after it.
Shape Firewood() {
    constexpr float Radius = 0.095f;
    Random random(7);
    Shape pile;
    for (int layer = 0; layer < 3; ++layer) {
        const int count = 6 - layer;
        for (int log = 0; log < count; ++log) {
            // Layers hold 6, 5 and 4 logs. The first has centres at -5, -3 ... 5 radii and the
            // second at -4, -2 ... 4, so each upper log lies over the gap between two lower ones.
            const Vec3 center((2 * log - count + 1) * Radius, Hull.min.y + 0.22f + layer * Radius * 1.7f,
                              Hull.Center().z);
            const Vec3 from(0, 0, -random.Range(0.8f, 0.95f)), to(0, 0, random.Range(0.8f, 0.95f));
            pile +=
                Rod(center + from, center + to, Radius * random.Range(0.95f, 1.08f), 9)
                    .Paint(Palette::Bark.Shaded(random.Range(0.9f, 1.4f)))
                    .PaintWhere(Palette::Timber.Shaded(1.2f), [](Vec3, Vec3 normal) { return Abs(normal.z) > 0.9f; })
                    .PaintWhere(Palette::Snow, [&](Vec3, Vec3 normal) { return layer == 2 && normal.y > 0.6f; });
        }
    }
    return pile;
}

// Only the right half is drawn, from the centre line outward, and mirrored at the end. The
// coupling head sits on the centre line, so it is added after the mirroring and is not doubled.
Shape Undercarriage() {
    const Vec3 coupling = TrailerModel::Coupling, wheel = TrailerModel::Wheels[1];
    Shape frame = Beam({0.4f, Hull.min.y, 0.6f}, coupling - Vec3(0, 0, 0.15f), {0.06f, 0.06f}, 0.006f);
    frame += Rod({0, wheel.y, 0}, wheel, 0.03f);
    frame += Sweep(Rectangle({0.05f, 0.025f}),
                   Spline({{0.5f, Hull.min.y, -0.4f}, {0.5f, wheel.y + 0.03f, 0}, {0.5f, Hull.min.y, 0.4f}}, 3));
    frame.Paint(Palette::Iron);

    Path mudguard;
    // The arc is drawn in the side view, so its x becomes z here and its y stays the height.
    for (Vec2 point : Arc({0, wheel.y}, TrailerModel::WheelRadius + 0.09f, 15, 170, 8))
        mudguard.emplace_back(wheel.x - 0.01f, point.y, point.x);
    frame += Sweep(Rectangle({0.23f, 0.02f}, 0.008f, 1), mudguard).Paint(Palette::Aluminium);
    return frame.MirrorCopyX().Add(Box({0.085f, 0.08f, 0.3f}, 0.025f).Paint(Palette::Steel),
                                   coupling - Vec3(0, 0, 0.1f));
}

Shape LampBoard() {
    Shape cluster = Box({0.25f, 0.1f, 0.06f}, 0.01f).Move(0, 0, 0.03f).Paint(Palette::Black);
    float x = -0.075f;
    // From the inside out on the right: tail, brake, indicator. Only the right indicator's finish
    // is needed, since OnBothSides changes it on the mirrored copy.
    for (Surface lens : {Coat(0x8f1414, Finish::TailLamp), Coat(0xb81c18, Finish::BrakeLamp),
                         Coat(0xe88a1c, Finish::RightIndicator)}) {
        cluster += Box({0.068f, 0.075f, 0.02f}, 0.006f).Move(x, 0, 0).Paint(lens);
        x += 0.075f;
    }
    return OnBothSides(cluster.Move(TrailerModel::TailLamp));
}

Shape Leg() {
    const float height = TrailerModel::LegTop.y;
    Shape leg = Rod({0, 0.08f, 0}, {0, 0.01f - height, 0}, 0.022f).Paint(Palette::Steel);
    return leg += Box({0.12f, 0.014f, 0.12f}, 0.004f).Move(0, 0.007f - height, 0).Paint(Palette::Iron);
}

}  // namespace

const TrailerModel& Trailer() {
    static const TrailerModel trailer = [] {
        const Shape wheel =
            WheelShape({.style = WheelStyle::Steel, .radius = TrailerModel::WheelRadius, .width = 0.17f});
        // The order left, right matches TrailerModel::Wheels. WheelShape gives a right wheel, so
        // the first is the mirrored one.
        return TrailerModel{.body = Bed().Add(Firewood()).Add(Undercarriage()).Add(LampBoard()),
                            .leg = Leg(),
                            .wheel = {OnSide(Side::Left, wheel), wheel}};
    }();
    return trailer;
}

}  // namespace Tavrin::Models
