/*
 * Checks the order in which one frame, a scene change and a shutdown call into components, tasks
 * and services. Probes, services and small tasks all write into the one static journal, so a
 * single string shows how their calls interleave. Each test sets up objects, empties the journal,
 * runs frames of a chosen length and compares what was noted.
 */
#include "engine/scene/Probe.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class Frames : public EngineTest {
protected:
    // The journal is static and outlives each test, so whatever an earlier one left behind is
    // thrown away first.
    Frames() { Probe::Take(); }
};

Task<> NoteAfter(Wait wait, const char* note) {
    co_await wait;
    Probe::journal.push_back(note);
}

// The unused Probe parameter ties the task to that component: once the probe is destroyed, the
// task is cancelled instead of resumed.
Task<> NoteAfterOwned(const Probe&, Wait wait, const char* note) {
    co_await wait;
    Probe::journal.push_back(note);
}

struct IClock {
    virtual ~IClock() = default;
};

struct Clock : Tracked, IClock, Initializable, Tickable, Disposable {
    void Initialize() override { Probe::journal.push_back("Initialize"); }
    void Tick() override { Probe::journal.push_back("Tick"); }
    void Dispose() override { Probe::journal.push_back("Dispose"); }
};

struct Alarm : Tracked {
    explicit Alarm(IClock& clock) : clock(clock) {}
    IClock& clock;
};

class Installer : public SceneInstaller {
    void InstallBindings(Container& container) override {
        Probe::journal.push_back("Install");
        container.Bind<Clock, IClock>();
        // Alarm needs an IClock, which the container fills with the one Clock bound above.
        container.Bind<Alarm>().From<IClock>();
        container.Bind<EarlyProbe>().FromScene();
    }
};

}  // namespace

// A frame of 0.04 s holds two physics steps of 0.02 s, and the task waiting for a step resumes
// after the first of them. A comes before B although it was created later, because EarlyProbe has
// the lower ExecutionOrder.
TEST_F(Frames, RunTheirStepsInOrder) {
    Object::Create("B").Add<Probe>();
    Object::Create("A").Add<EarlyProbe>();
    NoteAfter(EndOfFrame(), "end");
    NoteAfter(NextFrame(), "task");
    NoteAfter(NextPhysicsStep(), "stepped");
    Probe::Take();
    RunFrames(1, 0.04f);
    EXPECT_EQ(Probe::Take(),
              "A.Start B.Start A.Step B.Step stepped A.Step B.Step A.Frame B.Frame task A.Late B.Late end");
}

TEST_F(Frames, LeaveOutAResterUntilItIsWokenAndTakeItBackInOrder) {
    Probe& a = Object::Create("A").Add<Probe>();
    Probe& b = Object::Create("B").Add<Probe>();
    // Gets the Start calls out of the way, so that the frames below show only the repeated steps.
    RunFrames(1, 0.02f);
    a.Rest();
    Probe::Take();
    RunFrames(1, 0.02f);
    EXPECT_EQ(Probe::Take(), "B.Step B.Frame B.Late");

    // Woken in the middle of the frames pass, it misses that one and joins the next.
    b.after = [&](std::string_view step) {
        if (step == "Frame")
            a.Wake();
    };
    RunFrames(1, 0.02f);
    EXPECT_EQ(Probe::Take(), "B.Step B.Frame A.Late B.Late");
    b.after = nullptr;
    RunFrames(1, 0.02f);
    EXPECT_EQ(Probe::Take(), "A.Step B.Step A.Frame B.Frame A.Late B.Late");
}

TEST_F(Frames, DropAWaitingTaskAtTheFirstPassAfterItsOwnerDies) {
    Probe& owner = Object::Create("Owner").Add<Probe>();
    const Task<> task = NoteAfterOwned(owner, EndOfFrame(), "end");
    // Stays empty if the Frame step is never reached, which then fails the comparison with true
    // just as false would.
    std::optional<bool> cancelledByFrame;
    Object::Create("A").Add<Probe>().after = [&](std::string_view step) {
        if (step == "Step" && owner.Life().IsAlive())
            owner.DestroyNow();
        if (step == "Frame")
            cancelledByFrame = task.IsCancelled();
    };
    RunFrames(1, 0.02f);
    EXPECT_EQ(cancelledByFrame, true);
    EXPECT_EQ(Probe::Take().find("end"), std::string::npos);
}

TEST_F(Frames, KeepThreeClocksAndClampALongFrame) {
    int steps = 0;
    Object::Create("A").Add<Probe>().after = [&](std::string_view step) {
        if (step == "Step") {
            ++steps;
            EXPECT_EQ(Time::Delta(), 0.02f);
        }
    };
    // Thirty frames of 1/30 s make one second, which is 50 steps of 0.02 s.
    RunFrames(30, 1.f / 30);
    EXPECT_EQ(steps, 50);
    // An hour in one frame may add fewer than 20 steps, or a long pause would be followed by an
    // endless catch-up.
    RunFrames(1, 3600);
    EXPECT_LT(steps, 70);

    // At scale 0 game time stands still: no physics step runs and the scaled wait goes on, while
    // the unscaled one ends within the 0.2 s frame.
    Time::SetScale(0);
    NoteAfter(Seconds(0.1f), "scaled");
    NoteAfter(UnscaledSeconds(0.1f), "unscaled");
    Probe::Take();
    RunFrames(1, 0.2f);
    EXPECT_EQ(Probe::Take(), "A.Frame unscaled A.Late");
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(Frames, GoOnAfterAnException) {
    Object::Create("A").Add<Probe>().after = [](std::string_view step) {
        if (step == "Frame")
            Ref<Object>()->Name();
    };
    Object::Create("B").Add<Probe>();
    RunFrames();
    EXPECT_THAT(Probe::Take(), testing::EndsWith("B.Frame A.Late B.Late"));
    EXPECT_TRUE(log.TakeError("in Probe on A"));
}

// Injection follows the order of creation and includes the inactive object, whereas Create, Enable
// and Start follow ExecutionOrder and leave it out. Services are initialized after Loaded but
// before the first Start.
TEST_F(Frames, LoadASceneInOrderAndKeepPersistentObjects) {
    const ListenerId loaded = Scene::Loaded.Add([] { Probe::journal.push_back("Loaded"); });
    LoadScene("First", [] {
        Object::Create("B").Add<Probe>();
        Object::Create("A").Add<EarlyProbe>().Owner().KeepAcrossScenes();
        Object::Create("Off").Add<Probe>().Owner().SetActive(false);
        Object::Create("Installer").Add<Installer>();
    });
    Scene::Loaded.Remove(loaded);
    EXPECT_THAT(Probe::Take(),
                testing::StrEq("Install B.Inject A.Inject Off.Inject A.Create A.Enable B.Create B.Enable "
                               "Loaded Initialize A.Start B.Start"));
    Container& services = *Container::OfScene();
    EXPECT_EQ(&services.Resolve<Alarm>().clock, &services.Resolve<Clock>());
    EXPECT_EQ(services.Resolve<EarlyProbe>().Name(), "A");
    // Probe itself was never bound, so resolving it throws even though the scene contains probes.
    EXPECT_THROW(services.Resolve<Probe>(), std::logic_error);

    RunFrames();
    EXPECT_EQ(Probe::Take(), "A.Step B.Step Tick A.Frame B.Frame A.Late B.Late");

    const Ref<IClock> clock = services.Resolve<IClock>();
    Scene::Register("Second", [] {});
    // The change waits for the end of the running frame, so B still gets its Late step. Its
    // objects go first and the services are disposed after them, so that a component can still use
    // a service in OnDestroy.
    Scene::Load("Second");
    RunFrames();
    EXPECT_THAT(Probe::Take(), testing::EndsWith("B.Late B.Disable B.Destroy Dispose"));
    RunFrames();
    EXPECT_EQ(Probe::Take(), "A.Step A.Frame A.Late");
    EXPECT_EQ(Scene::ActiveIndex(), 1);
    EXPECT_TRUE(Scene::FindObject("A"));
    EXPECT_FALSE(clock);
}

TEST_F(Frames, QuitRunsTheLastStepsAndThenFlushes) {
    // Every step overwrites the same key. Finding "Destroy" after the restart shows that the
    // preferences were saved after the very last callback.
    Object::Create("A").Add<Probe>().after = [](std::string_view step) { Preferences::SetString("last", step); };
    Probe::Take();
    Loop::Stop();
    EXPECT_EQ(Probe::Take(), "A.Quit A.Disable A.Destroy");
    Loop::Start({.dataFolder = dataFolder.Path()});
    EXPECT_EQ(Preferences::GetString("last"), "Destroy");
}
