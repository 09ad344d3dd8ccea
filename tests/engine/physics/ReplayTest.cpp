#include "engine/core/Workers.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsTest.h"

#include "support/Program.h"

#include <filesystem>
#include <iostream>

using namespace engine;

namespace {

/// Pushes a crate of the heap at random each step, by the global source, and a while later by what a worker worked
/// out from where that crate was.
class Shaker : public Component {
public:
    std::vector<Ref<Rigidbody>> crates;
    FIELDS(Shaker, crates)

private:
    void OnPhysicsStep() override {
        Rigidbody& crate = *crates[Random::Global().Int(0, int(crates.size()))];
        crate.AddForce(Random::Global().InsideUnitSphere() * 4000.f);
        if (_thought.IsDone())
            _thought = PushAfterThought(crate, crate.Position());
    }

    Task<> PushAfterThought(Ref<Rigidbody> crate, Vec3 seen) {
        const Vec3 push = co_await RunOnWorker([seen] { return Normalized(-seen) * 600.f; });
        if (crate)
            crate->AddForce(push, ForceMode::Impulse);
    }

    Task<> _thought;
};

/// A game of its own in a process of its own: the same seed must give the same game there, whatever else differs.
struct ReplayTest : PhysicsTest {
    /// Every crate's pose after a few seconds, hashed.
    std::uint64_t Play() {
        AddGround();
        Shaker& shaker = Object::Create("Shaker").Add<Shaker>();
        for (int i = 0; i < 40; ++i) {
            const Vec3 at = Random::Global().InsideUnitSphere() * 3.f + Vec3(0, 4 + 0.6f * float(i), 0);
            shaker.crates.push_back(AddCrate(at, Random::Global().Range(0.3f, 0.9f)));
        }
        RunFor(4);

        std::uint64_t hash = 14695981039346656037u;
        for (const Ref<Rigidbody>& crate : shaker.crates) {
            const Pose pose{crate->Position(), crate->Rotation()};
            const auto* bytes = reinterpret_cast<const unsigned char*>(&pose);
            for (std::size_t i = 0; i < sizeof pose; ++i)
                hash = (hash ^ bytes[i]) * 1099511628211u;
        }
        return hash;
    }

    /// Plays in another process, whose heap has `clutter` blocks more before the game starts.
    static std::string PlayElsewhere(int seed, int clutter) {
        Program game({"env", "REPLAY_SEED=" + std::to_string(seed), "REPLAY_CLUTTER=" + std::to_string(clutter),
                      std::filesystem::read_symlink("/proc/self/exe"), "--gtest_also_run_disabled_tests",
                      "--gtest_filter=ReplayTest.DISABLED_OneGame"});
        EXPECT_EQ(game.Finish(), 0) << game.Output();
        const std::string output = game.Output();
        const std::size_t at = output.find("game ");
        return at == std::string::npos ? "none" : output.substr(at, output.find('\n', at) - at);
    }
};

TEST_F(ReplayTest, DISABLED_OneGame) {
    std::vector<std::unique_ptr<char[]>> clutter;
    for (int i = 0; i < std::atoi(std::getenv("REPLAY_CLUTTER")); ++i)
        clutter.push_back(std::make_unique<char[]>(std::size_t(16 + 24 * i)));
    Loop::Stop();
    Loop::Start({.dataFolder = dataFolder.Path(),
                 .seed = std::uint64_t(std::atoi(std::getenv("REPLAY_SEED"))),
                 .fixedFrames = true});
    std::cout << "game " << Play() << "\n";
}

TEST_F(ReplayTest, TheSameSeedAndInputsGiveTheSameGameBitForBit) {
    const std::string first = PlayElsewhere(7, 0);
    EXPECT_THAT(first, testing::StartsWith("game "));
    EXPECT_EQ(PlayElsewhere(7, 300), first);
    EXPECT_NE(PlayElsewhere(8, 0), first);
}

}  // namespace
