/*
 * Builds the child objects and components that the town's parts are put together from. The
 * overload of AddStill for a plain shape turns it into a one-material model and passes it to the
 * overload for models. AddSolid and MakeDrivable add collision only, so whatever should be seen
 * there needs a renderer of its own.
 */
#include "content/town/Placing.h"

#include "content/GameLayers.h"
#include "engine/physics/Colliders.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace Tavrin::Town {

MeshRenderer& AddStill(Object& parent, std::string name, const Models::Model& model) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = model.mesh;
        renderer.materials = model.materials;
        renderer.detailLevels = model.detailLevels;
        renderer.isStatic = true;
    });
}

MeshRenderer& AddStill(Object& parent, std::string name, Shape shape, std::shared_ptr<Material> material) {
    // Every face must point at the slot that is filled below, whatever finish it had before. The
    // shape is taken by value, so the caller's own keeps its finishes.
    for (Shape::Face& face : shape.faces)
        face.material = int(Models::Finish::Matte);
    return AddStill(parent, std::move(name), Models::Model(shape).With(Models::Finish::Matte, std::move(material)));
}

Object& AddSolid(Object& parent, Bounds box, Pose pose) {
    Object& solid = parent.AddChild("Solid", pose.position, pose.rotation);
    solid.SetLayer(GameLayers::Obstacle);
    AddBoxCollider(solid, box.Size(), box.Center()).SetMaterial(GroundMaterial(Content::Ground::Concrete));
    return solid;
}

void MakeDrivable(Object& object, const Shape& shape, Content::Ground ground) {
    object.Add<MeshCollider>([&](MeshCollider& collider) {
        // Collision needs only the corners and the triangles; the rest would stay in memory for nothing.
        auto solid = std::make_shared<Mesh>(shape.Build());
        solid->normals = {};
        solid->uvs = {};
        solid->colors = {};
        collider.SetSharedMesh(std::move(solid));
        collider.SetMaterial(GroundMaterial(ground));
    });
}

Light& AddLamp(Object& parent, Vec3 position, LampLook look) {
    return parent.AddChild("Lamp", position).Add<Light>([&](Light& light) {
        light.color = look.color;
        light.intensity = look.intensity;
        light.range = look.range;
        light.drawDistance = look.drawDistance;
    });
}

void AddSmoke(Object& parent, Vec3 position, float size) {
    // The emitter's forward axis is turned upwards, so the cone opens towards the sky; Back serves
    // as the up hint because Up would be parallel to it.
    parent.AddChild("Smoke", position, LookRotation(Axis::Up, Axis::Back))
        .Add<ParticleSystem>([&](ParticleSystem& smoke) {
            smoke.emissionRate = 2.5f;
            smoke.lifetime = 7;
            smoke.startSpeed = 1.3f * size;
            smoke.startSize = size;
            smoke.startColor = Colors::White.WithAlpha(0.45f);
            smoke.coneAngle = 8;
            smoke.growth = 4.5f;
            // Scaling speed and acceleration alike keeps the plume's proportions. At size 1, a
            // puff sent straight up climbs 1.3 * 7 - 0.02 * 49, about 8 m, in its lifetime, and
            // drifts 4.9 m along x.
            smoke.acceleration = Vec3(0.2f, -0.04f, 0.1f) * size;
            smoke.drawDistance = 150 * size;
        });
}

}  // namespace Tavrin::Town
