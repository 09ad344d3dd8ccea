#pragma once

#include "engine/render/MeshRenderer.h"

namespace engine {

/// A space walled in on every side but its underside, such as an engine bay under its hood. While every cover is in
/// its shut place and opaque, a viewer outside the walls and above the open underside sees nothing of what lies in
/// the space, and the renderers enclosed by it are left out. Where the walls do not close the space, leave it out.
class Enclosure : public Component {
public:
    /// A moving part of the walls, and where it lies when shut, in the enclosure's object's space. It is shut while it
    /// shows something, and all that it shows is opaque and lies there.
    struct Cover {
        Ref<Object> object;
        Mat4 shut;
        FIELDS(Cover, object, shut)
    };

    /// In the object's space: around the walls and all that they close in, such as a whole car, and the height of the
    /// open underside or below it.
    Bounds walls;
    float underside = 0;
    std::vector<Cover> covers;
    FIELDS(Enclosure, walls, underside, covers)

    /// Every cover is shut.
    bool IsShut() const;
    /// Nothing inside shows to a viewer there, in the world.
    bool HidesFrom(Vec3 eye) const;
    /// Nothing inside shows in the light that comes from that way, or casts a shadow where it could be seen.
    bool HidesFromDirection(Vec3 towards) const;

    /// Leaves the renderers out while the enclosure hides them.
    void Enclose(MeshRenderer& renderer) { renderer.enclosedBy = *this; }
};

/// Whether an enclosure hides the renderer from that viewer.
bool IsEnclosedFrom(const MeshRenderer& renderer, Vec3 eye);

}  // namespace engine
