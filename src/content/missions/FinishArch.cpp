/*
 * Builds the finish of a race: a trigger, a chequered line on the road and an arch with a banner
 * over it. The shapes are put together round the origin by small functions, and only
 * BuildRaceFinisher and AddFadingModel move them to the line's place on the root. Both models get
 * blended materials so that they can fade.
 */
#include "content/missions/FinishArch.h"

#include "content/models/Lettering.h"
#include "content/models/Model.h"
#include "content/town/RoadNetwork.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace Tavrin::Models;

namespace Tavrin::Content {
namespace {

// The line lies 45 metres before the root's origin, as seen by racers who come from -z.
constexpr float LineZ = -45;
constexpr Vec3 TriggerSize{Town::RoadWidth + 8, 10, 30};

constexpr float HalfSpan = Town::RoadWidth / 2 + 0.4f;
constexpr float BannerY = 6.6f;
constexpr Vec2 BannerSize{2 * HalfSpan, 2.1f};
constexpr float BannerDepth = 0.5f;

constexpr Surface Light = Coat(0xf7f4ea, Finish::Glow);
constexpr Surface Dark = Coat(0x171c28, Finish::Glow);
constexpr Surface Scarlet = Coat(0xd8382c, Finish::Glow);

/// Upright, centred and facing -z.
Shape Chequers(int columns, int rows, float side) {
    Shape board;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Taking off half the grid's extent centres it: with 5 columns the first sits at -2
            // squares and the last at +2.
            const Vec2 place = (Vec2(column, row) - Vec2(columns - 1, rows - 1) / 2.f) * side;
            board.Add(Shapes::Card(Vec2(side)).Paint((row + column) % 2 ? Dark : Light), Vec3(place, 0));
        }
    }
    return board;
}

/// A striped column with a lamp on top.
Shape Pylon() {
    constexpr int Stripes = 8;
    // 6.6 + 1.05 + 0.3 = 7.95, so the column ends 0.3 above the banner's upper edge.
    constexpr float Height = BannerY + BannerSize.y / 2 + 0.3f;
    constexpr float Stripe = Height / Stripes;
    Shape pylon;
    for (int stripe = 0; stripe < Stripes; ++stripe) {
        const float bottom = float(stripe) * Stripe;
        const auto radiusAt = [](float y) { return Lerp(0.8f, 0.5f, y / Height); };
        // Both ends take their radius from the same taper, so each stripe meets the next without a
        // step.
        pylon += Shapes::Lathe({{radiusAt(bottom), bottom}, {radiusAt(bottom + Stripe), bottom + Stripe}}, 14)
                     .Paint(stripe % 2 ? Coat(0xf7f4ea) : Coat(0xd8382c));
    }
    return pylon += Shapes::Sphere(0.55f).Move(0, Height + 0.2f, 0).Paint(Palette::WarmLight);
}

/// The side that the racers see. Blended faces are drawn in the order in which they are added.
Shape BannerFace() {
    constexpr int Rows = 3;
    constexpr int Columns = 5;
    // 2.1 / 3 = 0.7, so three rows fill the banner's height exactly.
    constexpr float Square = BannerSize.y / Rows;
    Shape face = Shapes::Card(BannerSize).Paint(Scarlet);
    // Leaves 0.5 of scarlet at the banner's end, and sits 0.02 in front of the card.
    face += Chequers(Columns, Rows, Square).Move(HalfSpan - 0.5f - Square * Columns / 2, 0, -0.02f).MirrorCopyX();
    face += Lettering("FINISH", 1.3f, 0.2f).Move(0, 0, -0.02f).Paint(Light);
    // Fifteen lamps one metre apart run from -7 to +7, just below the banner.
    face += Shapes::Sphere(0.12f, 6).Paint(Palette::WarmLight).Row(15, {1, 0, 0}).Move(-7, -BannerSize.y / 2 - 0.1f, 0);
    // The box's front is at 0.23, so the face at 0.25 stays clear of it.
    return face.Move(0, BannerY, -BannerDepth / 2);
}

Shape Arch() {
    Shape arch = Shapes::Box(Vec3(BannerSize, BannerDepth - 0.04f)).Move(0, BannerY, 0).Paint(Scarlet.Shaded(0.5f));
    // The second copy is turned half round, so the banner can also be read from behind. The face
    // must already be moved off the axis, or both copies would share one plane.
    arch += BannerFace().Ring(2);
    return arch += Pylon().Move(HalfSpan, 0, 0).MirrorCopyX();
}

Shape FinishLine() {
    constexpr float Square = 0.8f;
    // Rounds down to whole squares, so the line is never wider than the road. The turn lays it
    // flat, face up.
    return Chequers(int(Town::RoadWidth / Square), 3, Square).Turn(90, 0, 0).Tint(Colors::White.Shaded(0.8f));
}

/// With materials of its own, which follow the alpha of their colour.
void AddFadingModel(Object& root, std::string name, const Shape& shape, bool onGround) {
    Model model(shape);
    for (std::shared_ptr<Material>& material : model.materials) {
        // Copied before it is changed, since other models may share the original and would turn
        // blended too.
        material = MakeMaterial(*material);
        material->blending = Blending::Alpha;
        material->onGround = onGround;
    }
    // The line floats 0.03 above the road so that the two surfaces do not flicker.
    AddModel(root, std::move(name), model, {.position = {0, onGround ? 0.03f : 0, LineZ}}).castShadows = false;
}

}  // namespace

Pelto_MissionObjective_Race_Finisher& BuildRaceFinisher(Object& root) {
    root.SetLayer(Layers::IgnoreRaycast);
    // The trigger starts at the line and reaches 30 metres past it, from z = -45 to -15, and from
    // the ground up to 10.
    AddBoxCollider(root, TriggerSize, {0, TriggerSize.y / 2, LineZ + TriggerSize.z / 2}).SetTrigger(true);
    AddFadingModel(root, "Finish Line", FinishLine(), true);
    AddFadingModel(root, "Arch", Arch(), false);
    return root.Add<Pelto_MissionObjective_Race_Finisher>();
}

}  // namespace Tavrin::Content
