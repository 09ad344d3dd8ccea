/*
 * Covers the foundation classes a game starts from: the boot sequence, the dependency container,
 * the state machine, the frame hub, reactive values, disposables and a few helpers. The small
 * types at the top log or count what is done to them, and the tests read those traces.
 */
#include "foundation/boot/EntryPoint.h"
#include "foundation/boot/GameEntryPoint.h"
#include "foundation/boot/ScenesService.h"
#include "foundation/infrastructure/CentralUpdater.h"
#include "foundation/infrastructure/ReactiveProperty.h"
#include "foundation/states/StateBase.h"
#include "foundation/states/StateMachine.h"
#include "foundation/utils/Disposables.h"
#include "foundation/utils/Extensions.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using Tavrin::DI::DIContainer;
using Tavrin::Infrastructure::CentralUpdater;

namespace {

using Foundation = EngineTest;

struct LoggingEntryPoint : Tavrin::Game::EntryPoint {
    void Init(DIContainer& parent) override {
        // Init logs only if the container it was given can resolve the scenes service, so the log
        // line also proves that the container was filled beforehand.
        if (parent.Resolve<Tavrin::Services::ScenesService>())
            Log::Info("Init " + Name());
    }
};

struct Walking : Infrastructure::StateBase {
    explicit Walking(Infrastructure::IStateMachine& machine) : StateBase(machine) {}
};

struct GettingOut : Infrastructure::StateBase {
    explicit GettingOut(Infrastructure::IStateMachine& machine) : StateBase(machine) {}
    void Enter() override {
        StateBase::Enter();
        // Switches state from inside its own Enter, so the machine is asked for a change while
        // another is still under way.
        _stateMachine->SetState<Walking>();
    }
};

// Doubles as a type that was never registered as a state in the state machine test.
struct Counter : Disposable {
    int disposals = 0;
    void Dispose() override { ++disposals; }
};

}  // namespace

TEST_F(Foundation, BootLoadsGameplayOnceAndInitialisesItsFirstRootEntryPoint) {
    Scene::Register("Gameplay", [] {
        // This entry point sits on a nested object, so it is passed over. Of the two on root
        // objects, only the first is initialised.
        Object::Create("Plain").AddChild("Nested").Add<LoggingEntryPoint>();
        Object::Create("First").Add<LoggingEntryPoint>();
        Object::Create("Second").Add<LoggingEntryPoint>();
    });
    LoadScene("Boot", [] { Object::Create("Boot").Add<Tavrin::Game::GameEntryPoint>(); });
    RunFrames(2);
    EXPECT_EQ(Scene::ActiveName(), "Gameplay");
    EXPECT_EQ(log.Count("Init "), 1);
    EXPECT_TRUE(log.Has("Init First"));

    // After a second load of Boot the game stays there: Gameplay is not loaded again, and one
    // GameEntryPoint exists.
    Scene::Load("Boot");
    RunFrames(3);
    EXPECT_EQ(Scene::ActiveName(), "Boot");
    EXPECT_EQ(Scene::FindAll<Tavrin::Game::GameEntryPoint>().size(), 1u);
}

TEST_F(Foundation, TheOwnContainerResolvesByTypeAndTagThroughItsParent) {
    DIContainer root;
    DIContainer child(&root);
    int made = 0;
    // A factory receives the container it was registered in, not the one that was asked. The
    // root's factories therefore give 1, 2, 3 and so on, and the child's gives -1.
    const auto count = [&](DIContainer& owner) { return std::make_shared<int>(&owner == &root ? ++made : -1); };
    root.RegisterSingleton<int>(count);
    root.RegisterInstance<int>("fresh", count);

    EXPECT_EQ(child.Resolve<int>(), root.Resolve<int>());
    // The singleton already took 1. An instance registration runs its factory at each Resolve,
    // hence 2 and then 3.
    EXPECT_EQ(*child.Resolve<int>("fresh"), 2);
    EXPECT_EQ(*child.Resolve<int>("fresh"), 3);
    // The child's own registration hides the parent's for the same type and tag.
    child.RegisterSingleton<int>(count);
    EXPECT_EQ(*child.Resolve<int>(), -1);

    // Singletons and instances share one set of type and tag pairs, so this clashes with the
    // singleton above. The refused call leaves the earlier registration working.
    EXPECT_THAT([&] { root.RegisterInstance<int>(count); },
                ThrowsMessage<std::logic_error>("DIContainer: already registered factory for type int and tag "));
    EXPECT_EQ(*root.Resolve<int>(), 1);
    EXPECT_THAT(
        [&] { child.Resolve<Vec2>("x"); },
        ThrowsMessage<std::logic_error>(AllOf(HasSubstr("couldn't find factory for type glm::"), EndsWith("tag x"))));
}

TEST_F(Foundation, AStateMaySwitchOnWhileItIsEnteredAndAnUnknownOneChangesNothing) {
    Infrastructure::StateMachine machine;
    machine.RegisterState(std::make_shared<Walking>(machine)).RegisterState(std::make_shared<GettingOut>(machine));
    // Update has to cope with there being no current state yet.
    machine.Update();

    machine.SetState<GettingOut>();
    EXPECT_TRUE(log.Has("Exit State GettingOut"));
    // The unknown type is refused before the current state is left, so Walking has not been
    // exited.
    EXPECT_THROW(machine.SetState<Counter>(), std::invalid_argument);
    EXPECT_FALSE(log.Has("Exit State Walking"));
    EXPECT_NE(dynamic_cast<Walking*>(machine.CurrentState()), nullptr);

    // Setting the current state again exits and re-enters it. The other entry was made by
    // GettingOut.
    machine.SetState<Walking>();
    EXPECT_EQ(log.Count("Exit State Walking"), 1);
    EXPECT_EQ(log.Count("Enter State Walking"), 2);
}

TEST_F(Foundation, TheFirstFrameHubStaysAndRaisesItsEventsInFrameOrder) {
    CentralUpdater& hub = Object::Create("Hub").Add<CentralUpdater>();
    const engine::Ref<CentralUpdater> second = Object::Create("Second").Add<CentralUpdater>();
    std::string heard;
    // The handlers are added in the reverse of the order expected below, so that order comes from
    // the hub and not from subscription.
    hub.OnLateUpdate.Add([&](float seconds) { heard += Format("late {0}", seconds); });
    hub.OnUpdate.Add([&] { heard += "frame, "; });
    hub.OnFixedUpdate.Add([&](float seconds) { heard += Format("step {0}, ", seconds); });

    // A frame of 0.03 seconds holds one fixed step of 0.02; the remaining 0.01 is too short for
    // another.
    RunFrames(1, 0.03f);
    EXPECT_EQ(heard, "step 0.02, frame, late 0.03");
    EXPECT_FALSE(second);
    EXPECT_EQ(CentralUpdater::Instance(), &hub);
}

TEST_F(Foundation, AReactiveValueAnnouncesEqualValuesToo) {
    Tavrin::ReactiveProperty<bool> seated;
    int announcements = 0;
    // Counts only if the property already holds the new value when it announces it.
    seated.OnChanged.Add([&](bool value) { announcements += value && seated.Value(); });
    seated.SetValue(true);
    seated.SetValue(true);
    EXPECT_EQ(announcements, 2);
}

TEST_F(Foundation, DisposablesKeepOneEntryForEachAndStayAfterDisposal) {
    const auto counter = std::make_shared<Counter>();
    Utils::Disposables list;
    list.Add(counter);
    list.Add(counter);
    list.Dispose();
    list.Dispose();
    list.Remove(counter);
    list.Dispose();
    // Two entries for the counter would have given 4. The entry survives the first Dispose, and
    // after Remove the third one no longer reaches it.
    EXPECT_EQ(counter->disposals, 2);
}

TEST(Extensions, AnglesLoseOneTurnAndLayersWrap) {
    using namespace Tavrin::Extensions;
    // Only one turn is taken off: -800 becomes -440 and is clamped to -90, whereas full
    // normalisation would give -80.
    for (const auto [angle, clamped] : {std::pair{-400.f, -40.f}, {400, 40}, {-800, -90}})
        EXPECT_EQ(ClampAngle(angle, -90, 90), clamped);
    // Layer numbers wrap at 32, so 33 is the same layer as 1.
    EXPECT_TRUE(IsOnLayer(LayerMask::Of(1), 33));
    EXPECT_FALSE(IsOnLayer(LayerMask::Of(1), 2));
}
