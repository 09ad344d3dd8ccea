/*
 * Builds a standing figure from simple solids, with the colours of a PersonLook in its vertices.
 * Legs, Coat, Arms and Head return shapes already placed in the figure's space, so Person only has
 * to join them, shade the result and add simpler forms for distance. Paired parts are modelled at
 * +x and mirrored.
 */
#include "content/models/Person.h"

#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

// The colour goes into the vertices and not the material, so people in different clothes share one
// Matte material.
Surface Cloth(Color color) {
    return {color, int(Finish::Matte)};
}

Shape Legs(const PersonLook& look) {
    // The leg runs up to 0.86, well inside the coat, whose hem is at about 0.6, so its upper end
    // stays hidden.
    Shape legs = Rod({0.1f, 0.1f, 0}, {0.1f, 0.86f, 0}, 0.075f, 10).Paint(Cloth(look.trousers));
    legs += RoundedBox({0.13f, 0.11f, 0.27f}, 0.04f).Move(0.1f, 0.055f, 0.04f).Paint(Palette::Black);
    return legs.MirrorCopyX();
}

/// A quilted coat that flares below the waist.
Shape Coat(const PersonLook& look) {
    // Pairs of radius and height, from the hem up. The ends stop at a radius of 0.001, which
    // closes the coat to the eye.
    const Contour profile{{0.001f, 0.6f}, {0.25f, 0.62f}, {0.22f, 0.9f},  {0.2f, 1.05f},
                          {0.23f, 1.3f},  {0.2f, 1.42f},  {0.09f, 1.48f}, {0.001f, 1.49f}};
    Shape coat = Lathe(profile, 18).Scale({1, 1, 0.72f}).Paint(Cloth(look.coat)).DarkenBelow(0.75f, 0.85f);
    coat += Box({0.012f, 0.8f, 0.01f}).Move(0, 1.02f, 0.17f).Paint(Cloth(look.coat.Shaded(0.6f)));
    // Three buttons from one, each 0.16 below the last and slightly further forward.
    coat += Sphere(0.016f, 6).Move(0.035f, 1.25f, 0.17f).Row(3, {0, -0.16f, 0.005f}).Paint(Palette::Black);
    if (look.apron) {
        // A shell just outside the coat's front, from the chest to the knees.
        const Contour front{{0.001f, 0.66f}, {0.255f, 0.68f}, {0.225f, 0.9f},
                            {0.205f, 1.05f}, {0.215f, 1.22f}, {0.001f, 1.23f}};
        // Wider and less flattened than the coat, so the two surfaces do not coincide: near the
        // hem it is 0.255 * 0.74 = 0.189 deep against 0.25 * 0.72 = 0.18.
        Shape apron = Lathe(front, 18).Scale({1, 1, 0.74f});
        // Keeps only the faces that look forward, which leaves the sides and back of the coat
        // bare.
        coat += apron.Take([](Vec3, Vec3 normal) { return normal.z > 0.55f; }).Paint(Cloth({0.2f, 0.3f, 0.45f}));
    }
    return coat;
}

Shape Arms(const PersonLook& look) {
    Shape arm = Rod({0.24f, 1.36f, 0}, {0.3f, 1.05f, 0.04f}, 0.065f, 8).Paint(Cloth(look.coat));
    // Starts at the upper arm's end point; move both together, or the sleeve comes apart at the
    // elbow.
    arm += Rod({0.3f, 1.05f, 0.04f}, {0.27f, 0.82f, 0.12f}, 0.06f, 8).Paint(Cloth(look.coat));
    arm += Sphere(0.055f, 8).Move(0.27f, 0.78f, 0.13f).Paint(Cloth(look.scarf.Shaded(0.7f)));
    return arm.MirrorCopyX();
}

Shape Head(const PersonLook& look) {
    Shape head = Sphere(0.11f, 14).Scale({0.92f, 1.08f, 1}).Move(0, 1.62f, 0.01f).Paint(Cloth(look.skin));
    head += Sphere(0.022f, 6).Move(0, 1.6f, 0.115f).Paint(Cloth(look.skin.Shaded(0.92f)));
    head += Sphere(0.012f, 6).Move(0.04f, 1.65f, 0.095f).MirrorCopyX().Paint(Palette::Black);
    head += Torus(0.105f, 0.045f, 18, 8).Move(0, 1.49f, 0).Paint(Cloth(look.scarf));
    head += Box({0.07f, 0.24f, 0.02f}).Turn(0, 0, 8).Move(0.06f, 1.36f, 0.16f).Paint(Cloth(look.scarf.Shaded(0.9f)));
    // A fur cap with its flaps down.
    head += Cylinder(0.125f, 0.12f, 16, 0.03f).Move(0, 1.74f, 0).Paint(Cloth(look.hat));
    head += Sphere(0.118f, 14).Scale({1, 0.55f, 1}).Move(0, 1.8f, 0).Paint(Cloth(look.hat.Shaded(0.85f)));
    head += RoundedBox({0.05f, 0.13f, 0.1f}, 0.02f).Move(0.115f, 1.63f, 0).MirrorCopyX().Paint(Cloth(look.hat));
    return head;
}

}  // namespace

Model Person(const PersonLook& look) {
    Shape person = Legs(look);
    person += Coat(look);
    person += Arms(look);
    person += Head(look);
    // From afar, detail finer than the cell merges: a cell stays under a pixel at the medium quality.
    constexpr std::pair<float, float> DistantCells[] = {{30, 0.05f}, {70, 0.12f}};
    // Occlusion is baked once the parts are joined, so that they shade one another, and the
    // distant forms are then made from the shaded mesh.
    return Model(person.BakeOcclusion()).WithDistantForms(DistantCells);
}

}  // namespace Tavrin::Models
