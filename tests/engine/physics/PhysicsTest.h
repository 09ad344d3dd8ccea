/*
 * Gives physics tests a fixture with ready-made scenery and bodies: AddBlock makes a plain
 * collider, and the ground and crates are built on it.
 */
#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

/// An engine with the few props that physics tests are made of.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float G = 9.81f;

    static engine::BoxCollider& AddBlock(engine::Vec3 position, engine::Vec3 size, engine::Quat rotation = {}) {
        engine::Object& block = engine::Object::Create("Block");
        block.SetPose(position, rotation);
        return engine::AddBoxCollider(block, size);
    }
    /// Its top passes through the origin.
    static engine::BoxCollider& AddGround(engine::Quat tilt = {}) {
        // The centre is lowered by half the thickness along the tilted normal, so the top meets
        // the origin at any tilt.
        return AddBlock(tilt * engine::Vec3(0, -0.5f, 0), {6000, 1, 6000}, tilt);
    }
    static engine::Rigidbody& AddCrate(engine::Vec3 position, float size = 1) {
        engine::Object& crate = AddBlock(position, engine::Vec3(size)).Owner();
        // Its own name lets a test look for it in logged errors.
        crate.SetName("Crate");
        return crate.Add<engine::Rigidbody>();
    }
};
