/*
 * Draws a fill and a pulsing line around the meshes of each highlighted object. DrawOutlines gives
 * every such object a stencil mark of its own, and DrawOutline then draws the visible parts two or
 * three times, where the order matters: whatever an earlier draw has marked, the later ones leave
 * alone.
 */
#include "engine/render/gl/OutlinePass.h"

#include "engine/render/LiveComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

namespace engine::gl {
namespace {

constexpr float ReferenceHeight = 720;
/// The line is the shape again, pushed this many ways; shaders/flat.vert spaces them.
constexpr int Pushes = 8;

std::vector<MeshRenderer*> ShownParts(const Outline& outline, const View& view, LayerMask layers) {
    std::vector<MeshRenderer*> parts = outline.Owner().GetAllInChildren<MeshRenderer>();
    std::erase_if(parts, [&](const MeshRenderer* part) {
        return !part->Enabled() || !part->mesh || !layers.Contains(part->Owner().Layer()) ||
               !view.Sees(part->WorldBounds());
    });
    return parts;
}

/// Each pixel that is drawn is marked in the stencil and not drawn again: the fill and the shape first, then the line.
void DrawOutline(Device& device, const View& view, const OutlineProfile& profile,
                 const std::vector<MeshRenderer*>& parts) {
    float beat = std::cos(2 * Pi * profile.pulseRate * Time::UnscaledNow());
    Program& program = device.Use({.vertex = "flat.vert", .fragment = "flat.frag", .spread = true});

    auto drawParts = [&](Color color, float width, bool depthTest) {
        device.SetState(
            {.blend = true, .depthTest = depthTest, .depthWrite = false, .cull = false, .pulledForward = true});
        program.Set("color", color.WithAlpha(color.a * (0.75f + 0.25f * beat)));
        // Clip space is 2 wide and 2 high, hence the factor. A width of 3 on a screen 1440 high
        // makes 6 pixels, which is 12 / 1440 of clip space upwards.
        program.Set("spread", 2 * width * view.PixelSize().y / ReferenceHeight / view.PixelSize());
        for (const MeshRenderer* part : parts) {
            program.Set("objectToClip", view.WorldToClip() * part->Owner().WorldMatrix());
            device.Draw(part->mesh, {0, std::uint32_t(part->mesh->triangles.size())}, width > 0 ? Pushes : 1);
        }
    };
    drawParts(profile.fill, 0, !profile.seeThrough);
    // The depth-tested fill marks no pixel where the shape is hidden. This invisible draw marks
    // those too, or the line would show inside the shape there.
    if (!profile.seeThrough)
        drawParts(Colors::Clear, 0, false);
    drawParts(profile.color, profile.width, !profile.seeThrough);
}

}  // namespace

void DrawOutlines(Device& device, const View& view, LayerMask layers) {
    glEnable(GL_STENCIL_TEST);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    int mark = 0;
    for (const Outline* outline : LiveComponents<Outline>()) {
        if (!outline->highlighted)
            continue;
        // Runs from 1 to 255 and then starts at 1 again. It skips 0, the cleared value, against
        // which the test would reject every untouched pixel.
        mark = mark % 255 + 1;
        glStencilFunc(GL_NOTEQUAL, mark, 255);
        DrawOutline(device, view, outline->profile, ShownParts(*outline, view, layers));
    }
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine::gl
