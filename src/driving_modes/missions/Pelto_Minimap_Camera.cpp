/*
 * Looks up the camera component on first use, and holds each minimap icon at a fixed world offset
 * from its root, with no rotation.
 */
#include "driving_modes/missions/Pelto_Minimap_Camera.h"

#include "engine/render/Camera.h"

using namespace engine;

Camera* Pelto_Minimap_Camera::Cam() {
    if (!cam)
        cam = Owner().Get<Camera>();
    return cam;
}

void Pelto_MinimapItem::OnFrame() {
    if (!root)
        root = Owner().Root();
    if (!root) {
        Log::Error("Root couldn't found for this " + Name() + ", please select root of this minimap item!");
        return;
    }
    Owner().SetPose(root->Position() + offset, {});
}
