#pragma once

#include "content/models/Model.h"
#include "content/vehicles/Grounds.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

/// Small steps that all parts of the town share.
namespace Tavrin::Town {

inline engine::Pose At(float x, float y, float z, float yaw = 0) {
    return {{x, y, z}, engine::Euler(0, yaw, 0)};
}
/// `local`, which is given in the space of `frame`, in the space that `frame` itself is in.
inline engine::Pose Within(engine::Pose frame, engine::Pose local) {
    return {frame.position + frame.rotation * local.position, frame.rotation * local.rotation};
}

/// A child that draws a model which never moves.
engine::MeshRenderer& AddStill(engine::Object& parent, std::string name, const Models::Model& model);
/// As AddStill, with one material for all of the shape.
engine::MeshRenderer& AddStill(engine::Object& parent, std::string name, engine::Shape shape,
                               std::shared_ptr<engine::Material> material);

/// An unseen box on the Obstacle layer. `box` is in the space of `pose`.
engine::Object& AddSolid(engine::Object& parent, engine::Bounds box, engine::Pose pose = {});
/// Lets the object be driven on, over the shape's triangles.
void MakeDrivable(engine::Object& object, const engine::Shape& shape, Content::Ground ground);

struct LampLook {
    engine::Color color = engine::Color::Hex(0xffc98a);
    float intensity = 1;
    float range = 10;
    float drawDistance = 70;
};
engine::Light& AddLamp(engine::Object& parent, engine::Vec3 position, LampLook look);
/// What rises from a chimney. `size` is the width of a fresh puff in metres.
void AddSmoke(engine::Object& parent, engine::Vec3 position, float size);

}  // namespace Tavrin::Town
