/*
 * Walks a character controller over a flat mesh floor and past blocks, and compares where its feet
 * end up with the geometry. The constructor builds the floor and lets the character settle; Walk
 * then drives it frame by frame, keeping the falling speed in fall from one call to the next.
 * Expected places allow for the radius of 0.35 and a gap of 0.02 that the controller keeps to what
 * it touches.
 */
#include "engine/physics/CharacterController.h"

#include "engine/geometry/TerrainData.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class CharacterControllerTest : public PhysicsTest {
protected:
    // The members have initialisers of their own, so player, character and fall are ready before
    // this body uses them.
    CharacterControllerTest() {
        auto floor = std::make_shared<TerrainData>();
        floor->size = {40, 0, 40};
        floor->Sculpt(21, [](float, float) { return 0.f; });
        Object& ground = Object::Create("Floor");
        // The mesh begins at its corner, so half its size is taken off to centre it on the origin.
        ground.SetPosition({-20, 0, -20});
        ground.Add<MeshCollider>().SetSharedMesh(std::make_shared<Mesh>(floor->BuildMesh()));
        character.SetCenter({0, 1, 0});
        character.SetRadius(0.35f);
        Walk({}, 0.5f);
    }

    /// As a player does: one move along the ground and one for gravity in each frame.
    void Walk(Vec3 velocity, float seconds, float frameTime = 1 / 60.f) {
        // Starting half a frame in keeps rounding from adding or losing a frame: 0.5 s at 1/60
        // gives 30 frames.
        for (float time = frameTime / 2; time < seconds; time += frameTime) {
            RunFrames(1, frameTime);
            // On the ground the fall starts over with one frame's gravity, so the character is
            // still pressed down and remains grounded.
            fall = (character.IsGrounded() ? 0 : fall) + G * frameTime;
            character.Move(velocity * frameTime);
            character.Move(Axis::Down * fall * frameTime);
        }
    }
    Vec3 Feet() const { return player.Position(); }

    Object& player = Object::Create("Player");
    CharacterController& character = player.Add<CharacterController>();
    float fall = 0;
};

TEST_F(CharacterControllerTest, ItWalksAtItsSpeedAndStandsExactlyStill) {
    Walk({1, 0, 2}, 2);
    EXPECT_THAT(Feet(), IsNear(Vec3(2, 0.02f, 4), 0.005f));
    // The last move of a frame goes straight down, so this speed has to cover both moves.
    EXPECT_THAT(character.Velocity(), IsNear(Vec3(1, 0, 2), 0.01f));
    const Vec3 stopped = Feet();
    for (float frameTime : {1 / 30.f, 1 / 240.f}) {
        Walk({}, 1, frameTime);
        EXPECT_EQ(Feet(), stopped);
        EXPECT_EQ(character.Velocity(), Vec3());
        EXPECT_TRUE(character.IsGrounded());
    }
}

TEST_F(CharacterControllerTest, ItClimbsStepsUpToItsOffset) {
    for (const auto& [height, climbs] : {std::pair(0.05f, true), {0.28f, true}, {0.36f, false}, {0.5f, false}})
        for (float speed : {0.5f, 4.f}) {
            Object& step = AddBlock({0, height / 2, 3}, {4, height, 4}).Owner();
            player.SetPosition({});
            // This is 3 m at either speed. A step that is climbed lets the character reach about z
            // 3; the others hold it in front of their face at z 1.
            Walk({0, 0, speed}, 3 / speed);
            EXPECT_NEAR(Feet().y, (climbs ? height : 0) + 0.02f, 0.005f) << height << " at " << speed;
            EXPECT_EQ(Feet().z > 2.5f, climbs) << height << " at " << speed;
            step.DestroyNow();
        }
}

TEST_F(CharacterControllerTest, ItSlidesAlongAWallAndRestsInACorner) {
    // Three blocks form one wall with its face at z 1, and their seams must not catch the
    // character. It slides at z 1 - 0.35 - 0.02 = 0.63.
    for (float x : {0.f, 2.f, 4.f})
        AddBlock({x, 2, 1.5f}, {2, 4, 1});
    AddBlock({5, 2, 0}, {1, 4, 4});
    Walk({2, 0, 2}, 1.5f);
    EXPECT_THAT(Feet(), IsNear(Vec3(3, 0.02f, 0.63f), 0.01f));
    // Unhindered it would reach x 7, but the side wall's face at 4.5 stops it at 4.5 - 0.35 - 0.02
    // = 4.13.
    Walk({2, 0, 2}, 2);
    EXPECT_THAT(Feet(), IsNear(Vec3(4.13f, 0.02f, 0.63f), 0.01f));
    EXPECT_EQ(character.Velocity(), Vec3());
}

TEST_F(CharacterControllerTest, ItStandsOnGentleSlopesAndCannotClimbSteepOnes) {
    // The ground rises by 30 degrees ahead and by 60 degrees behind.
    AddBlock({0, 0, 1}, {4, 0.01f, 20}, Euler(-30, 0, 0));
    AddBlock({0, 0, -2}, {4, 0.01f, 20}, Euler(60, 0, 0));
    Walk({0, 0, 2}, 2);
    EXPECT_GT(Feet().y, 1);
    const Vec3 onSlope = Feet();
    Walk({}, 1);
    EXPECT_EQ(Feet(), onSlope);
    Walk({0, 0, -2}, 6);
    EXPECT_NEAR(Feet().y, 0.02f, 0.005f);
    EXPECT_EQ(character.Velocity(), Vec3());
}

TEST_F(CharacterControllerTest, ItPassesALowDoorFallsOffALedgeAndMakesRoom) {
    AddBlock({0, 1, 0}, {2, 2, 4});
    // The underside is at 4.1, which leaves 2.1 m above the block's top.
    AddBlock({0, 4.6f, 1}, {2, 1, 0.2f});
    player.SetPosition({0, 2, 0});
    Walk({0, 0, 2}, 1.4f);
    EXPECT_FALSE(character.IsGrounded());
    Walk({}, 1);
    EXPECT_NEAR(Feet().y, 0.02f, 0.005f);

    // The new block's face is 0.1 m from the character's axis, so it must give way to 0.1 - 0.35 -
    // 0.02 = -0.27 without walking.
    AddBlock(Feet() + Vec3(0.6f, 0, 0), {1, 4, 1});
    Walk({}, 0.1f);
    EXPECT_NEAR(Feet().x, -0.27f, 0.005f);
    character.Move({NAN, 0, 0});
    EXPECT_TRUE(log.TakeError("Player"));
}

}  // namespace
