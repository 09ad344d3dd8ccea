/*
 * Checks how components are made from templates, through a pool, a factory and the asset loader,
 * and which registered types are picked for automatic binding. The fixture registers one template
 * with the expected component and one without it, then builds a scene in which the pool and the
 * factory both point to the good one. Spawning is asynchronous, so the tests run frames until a
 * task is done and then look at the result, the scene and the log.
 */
#include "foundation/commons/di/DiHelper.h"
#include "foundation/commons/pools/BaseFactory.h"
#include "foundation/commons/pools/BasePool.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using namespace BrellumCommons;

namespace {

/// Notes the state in which it came to life.
struct Crate : Component {
    void Inject(Container&) override { injected = true; }
    // Stays empty if the crate was not injected yet or had no parent yet, so a single comparison
    // with the parent's name proves that both came before OnCreate.
    void OnCreate() override { bornUnder = injected && Owner().Parent() ? Owner().Parent()->Name() : ""; }

    bool injected = false;
    std::string bornUnder;
};

struct CratePool : Pools::BasePool<Crate> {
    using BasePool::Spawn;
    using BasePool::SpawnItems;
};

struct CrateFactory : Factories::BaseFactory<Crate> {
    using BaseFactory::Create;
};

struct Spawning : EngineTest {
    Spawning() {
        Resources::RegisterTemplate("Crate", [](Object& root) { root.Add<Crate>(); });
        Resources::RegisterTemplate("Empty", [](Object&) {});
        LoadScene("Yard", [&] {
            pool = Object::Create("Pool").Add<CratePool>();
            pool->_assetReference = "Crate";
            factory = Object::Create("Factory").Add<CrateFactory>();
            factory->_assetReference = "Crate";
        });
    }

    // Runs frames until the task is done and hands out its result. Result() throws for a task that
    // failed, which the tests of wrong templates rely on.
    template <class T>
    T Await(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    engine::Ref<CratePool> pool;
    engine::Ref<CrateFactory> factory;
};

struct IGadget : Tracked {};
struct Lamp : IGadget {};
struct EarlyHorn : IGadget {};
struct ForeignFan : IGadget {};
struct Abstract : IGadget {
    virtual void Work() = 0;
};
template <class T>
struct Generic : IGadget {};
// The mark is inherited, so BelowManual carries it as well without naming it.
struct Manual : IGadget, DisableAutoBindAttribute {};
struct BelowManual : Manual {};

}  // namespace

TEST_F(Spawning, AnItemIsInjectedAndInPlaceBeforeItComesToLife) {
    EXPECT_EQ(Await(pool->Spawn({}))->bornUnder, "Pool");
    EXPECT_EQ(Await(factory->Create({}))->bornUnder, "Factory");
}

TEST_F(Spawning, APoolReusesTheLatestLivingItemAndOrdersABatch) {
    const auto crates = Await(pool->SpawnItems(3, {}));
    pool->Despawn(crates);
    // Destroyed while it lies in the pool, so the pool still has to notice that its latest item is
    // dead.
    crates[2]->Owner().DestroyNow();

    const auto again = Await(pool->SpawnItems(3, {}));
    // The dead crate 2 is skipped, then crate 1 and crate 0 come back, latest first, and a new one
    // fills the gap. The children must stand in the order of the batch, not in that of their
    // creation.
    EXPECT_THAT(pool->Owner().Children(), ElementsAre(&crates[1]->Owner(), &crates[0]->Owner(), &again[2]->Owner()));
    EXPECT_TRUE(crates[0]->Owner().ActiveSelf());
    EXPECT_THROW(pool->Despawn(*factory), std::bad_cast);
}

TEST_F(Spawning, ACancelledBatchDestroysWhatItHadAlready) {
    const engine::Ref<Crate> reused = Await(pool->Spawn({}));
    pool->Despawn(*reused);
    CancelSource source;
    // One idle crate is at hand, so a batch of two needs that one and a new one. The cancel comes
    // before a frame has run, and no crate may be found afterwards, the reused one included.
    const auto batch = pool->SpawnItems(2, source.Token());
    source.Cancel();
    RunFrames(3);
    EXPECT_TRUE(batch.IsCancelled());
    EXPECT_THAT(Scene::FindAll<Crate>(), IsEmpty());
}

TEST_F(Spawning, AWrongTemplateLeavesNothingBehind) {
    factory->_assetReference = "Empty";
    EXPECT_THAT([&] { Await(factory->Create({})); },
                ThrowsMessage<std::runtime_error>(StartsWith("Failed to spawn item: 'Empty' hasn't ")));
    // The same mistake is milder here than in the factory: the task ends with null and a logged
    // error instead of an exception. Only an unknown name throws.
    EXPECT_FALSE(Await(AssetLoader::InstantiatePrefabAsync<Crate>("Empty", nullptr, {})));
    EXPECT_TRUE(log.TakeError("'Empty': it has no Crate"));
    EXPECT_THROW(Await(AssetLoader::InstantiateAsync("Unknown", nullptr, {})), AssetError);
    // Looks among inactive objects too, since a rejected copy that was merely switched off would
    // be a leftover as well.
    EXPECT_EQ(Scene::FindObject("Empty(Clone)", Inactive::Include), nullptr);
}

TEST_F(Spawning, CallsWithoutAParentShareOneHolder) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Await(pool->Spawn(false, {}))->Owner().Parent(), nullptr);
    // Three calls, yet one root of this name: the holder is made once and then reused.
    EXPECT_EQ(std::ranges::count(Scene::Roots(), "Disabled", &Object::Name), 1);
}

TEST_F(Spawning, AGroupLoadsInOrderWithAGapForATemplateWithoutTheComponent) {
    for (const char* name : {"Crate", "Empty", "Crate"})
        KeyedAssets::AddToGroup("Cargo", name);
    EXPECT_THAT(Await(AssetLoader::LoadPrefabsAsync<Crate>("Cargo", {})), ElementsAre(IsTrue(), IsFalse(), IsTrue()));

    Resources::Register<std::string>("Note", [] { return std::make_shared<std::string>("text"); });
    EXPECT_EQ(*Await(AssetLoader::LoadAssetAsync<std::string>("Note", {})), "text");
    // The asset exists but holds a string, so asking for another type has to fail.
    EXPECT_THROW(Await(AssetLoader::LoadAssetAsync<int>("Note", {})), AssetError);
}

TEST_F(Spawning, OnlyConcreteUnmarkedClassesOfTheGameAreBoundAutomatically) {
    TypeRegistry::Add<EarlyHorn>("GameFirstPass");
    TypeRegistry::Add<ForeignFan>("Plugin");
    TypeRegistry::Add<IGadget>();
    TypeRegistry::Add<Abstract>();
    TypeRegistry::Add<Generic<int>>();
    TypeRegistry::Add<BelowManual>();
    TypeRegistry::Add<Crate>();
    TypeRegistry::Add<Lamp>();

    // Lamp comes first though EarlyHorn was registered earlier, so the order is not that of
    // registration. The interface itself, the abstract class, the generic one, the marked one and
    // the unrelated Crate are left out; ForeignFan is left out too, but with an error in the log.
    EXPECT_THAT(Di::DiHelper::GetTypesFromAssemblies<IGadget>(),
                ElementsAre(Property(&RegisteredType::Name, "Lamp"), Property(&RegisteredType::Name, "EarlyHorn")));
    EXPECT_TRUE(log.TakeError("Type ForeignFan found in assembly Plugin"));
}
