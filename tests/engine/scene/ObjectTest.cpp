/*
 * Checks the life of objects and components: activation, destruction, copying from templates,
 * searches, and poses down the tree. Probes record the callbacks, while the small component types
 * here give the copies and searches something to work on. Lamps are looked up through the ILamp
 * interface, and Switch carries fields of several kinds for a copy to carry over. Many tests hold
 * a Ref rather than a plain reference, because a Ref turns empty when its target is destroyed and
 * can therefore be checked afterwards.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Objects : public EngineTest {
protected:
    Objects() { Probe::Take(); }
};

struct ILamp {
    virtual ~ILamp() = default;
    bool lit = false;
};

class Lamp : public Component, public ILamp {
public:
    void Light() { lit = true; }
};

struct Circuit {
    std::vector<Ref<ILamp>> lamps;
    FIELDS(Circuit, lamps)
};

// A base class with a field of its own, so that copying a Switch also has to carry over inherited
// fields.
class Fitting : public Component {
public:
    bool fused = false;
    FIELDS(Fitting, fused)
};

// Holds a nested struct with references, a reference to another object, a shared asset and an
// event, since a copy treats them differently.
class Switch : public Fitting {
public:
    Circuit circuit;
    Ref<Object> mains;
    std::shared_ptr<Asset> sound;
    Event<> Flipped;
    FIELDS(Switch, circuit, mains, sound, Flipped)

    int flips = 0;
};

class MoveCounter : public Component {
public:
    void OnMoved() override { ++moves; }
    int moves = 0;
};

}  // namespace

// Nothing is created below an inactive parent. The first activation runs down the tree, so P comes
// before C in spite of C's lower ExecutionOrder, and the second call changes nothing. Once C is
// taken out from under the inactive P it is active again, and gets Enable but no second Create.
TEST_F(Objects, ActivateDownTheTreeAndAreCreatedOnFirstActivation) {
    Object& parent = Object::Create("P");
    parent.SetActive(false);
    Object& child = parent.AddChild("C");
    child.Add<EarlyProbe>();
    parent.Add<Probe>();
    EXPECT_TRUE(child.ActiveSelf() && !child.ActiveInHierarchy());

    parent.SetActive(true);
    parent.SetActive(true);
    EXPECT_EQ(Probe::Take(), "P.Create P.Enable C.Create C.Enable");
    parent.SetActive(false);
    child.SetParent(nullptr);
    EXPECT_EQ(Probe::Take(), "P.Disable C.Disable C.Enable");
}

TEST_F(Objects, AreDestroyedWithTheirChildrenAtTheFramesEnd) {
    Object& parent = Object::Create("P");
    const Ref<ILamp> lamp = parent.AddChild("C").Add<Lamp>();
    const Ref<Object> delayed = Object::Create("Delayed");
    parent.Destroy();
    delayed->Destroy(1);
    // Destroy only marks the object, so until the frame ends searches still find the lamp.
    EXPECT_EQ(Scene::Find<ILamp>(), lamp);
    RunFrames();
    // Should the new object take over the storage just freed, the old references must stay empty
    // and not point to it.
    Object::Create("Reuses the places").Add<Probe>();
    EXPECT_FALSE(lamp);
    EXPECT_FALSE(Scene::Find<ILamp>(Inactive::Include));
    EXPECT_TRUE(delayed);
    RunFor(1);
    EXPECT_FALSE(delayed);
}

TEST_F(Objects, MayDestroyThemselvesInAnyCallback) {
    for (const std::string fatal : {"Create", "Enable", "Start", "Step", "Frame", "Late", "Disable", "Destroy"}) {
        const Ref<Object> object = Object::Create("A");
        // The hook is set in the function handed to Add, which runs before OnCreate. Set
        // afterwards, it would miss the Create and Enable steps.
        object->Add<Probe>([&](Probe& probe) {
            probe.after = [&probe, fatal](std::string_view step) {
                if (step == fatal)
                    probe.Owner().DestroyNow();
            };
        });
        RunFrames();
        // Disable and Destroy do not come up by themselves, so in those two rounds the component
        // is removed to bring them about, and its hook then destroys the whole object.
        if (object)
            object->Require<Probe>().Destroy();
        RunFrames(2);
        EXPECT_FALSE(object) << fatal;
        // Destroying an object that is already on its way out must not run OnDestroy a second
        // time.
        EXPECT_EQ(std::ranges::count(Probe::journal, "A.Destroy"), 1) << fatal;
        EXPECT_THAT(Probe::Take(), testing::EndsWith("A.Destroy"));
    }
}

TEST_F(Objects, ACopyPointsIntoItselfAndSharesWhatLiesOutside) {
    Object& mains = Object::Create("Mains");
    Resources::RegisterTemplate("Rooms/Hall", [&](Object& root) {
        auto& lamp = root.AddChild("Lamp").Add<Lamp>();
        auto& toggle = root.Add<Switch>();
        toggle.fused = true;
        toggle.circuit.lamps = {lamp};
        toggle.mains = mains;
        toggle.sound = std::make_shared<Asset>();
        toggle.flips = 5;
        // Author makes a listener that belongs to the template: a copy gets it too, aimed at its
        // own lamp. A listener given to Add stays with the original, so the FAIL below is never
        // reached.
        toggle.Flipped.Author(lamp, &Lamp::Light);
        toggle.Flipped.Add([] { FAIL() << "a run-time listener was copied"; });
    });
    const Switch& original = Resources::LoadTemplate("Rooms/Hall")->Require<Switch>();
    // Templates live outside the scene, so even a search that includes inactive objects does not
    // see them.
    EXPECT_FALSE(Scene::Find<Switch>(Inactive::Include));

    Switch& copy = Instantiate(original);
    copy.Flipped();
    // The reference pointed to a lamp inside the copied tree, so it now points to the copy's lamp,
    // and lighting that one leaves the original dark.
    EXPECT_EQ(copy.circuit.lamps[0], copy.Owner().GetInChildren<ILamp>());
    EXPECT_TRUE(copy.circuit.lamps[0]->lit);
    EXPECT_FALSE(original.circuit.lamps[0]->lit);
    // The mains object and the sound lie outside the tree and are shared, while the inherited
    // fused is copied by value.
    EXPECT_TRUE(copy.fused && copy.mains == &mains && copy.sound == original.sound && copy.flips == 0);

    EXPECT_TRUE(copy.SetBoolField("fused", false) && !copy.fused);
    // Writing a field by name reports failure when the field is not a bool.
    EXPECT_FALSE(copy.SetBoolField("mains", true));
}

TEST_F(Objects, ATemplateRegisteredAgainIsMadeAnewAndTheOldOneGoes) {
    for (const char* look : {"red", "blue", "green"})
        Resources::RegisterTemplate("Signs/Stop", [look](Object& root) { root.AddChild(look); });
    // Registering only stores the recipe. The template is built when first loaded, which is why
    // the count below has grown by one and not by three.
    const std::size_t before = World::Get().templates.size();
    const Ref<Object> first = Resources::LoadTemplate("Signs/Stop");
    ASSERT_TRUE(first && first->FindChild("green") && !first->FindChild("red"));

    Resources::RegisterTemplate("Signs/Stop", [](Object& root) { root.AddChild("white"); });
    // The built template goes as soon as its name is registered again, not at the next load, and
    // the total therefore stays at one more than before.
    EXPECT_FALSE(first) << "the old template stayed in the world";
    const Object* second = Resources::LoadTemplate("Signs/Stop");
    ASSERT_TRUE(second && second->FindChild("white"));
    EXPECT_EQ(World::Get().templates.size(), before + 1);
}

TEST_F(Objects, ACopyWakesInsideTheCallUnlessItsParentIsInactive) {
    Object& original = Object::CreateTemplate("T");
    original.Add<Probe>();
    Object& holder = Object::Create("Holder");
    holder.SetActive(false);
    original.Instantiate(&holder);
    // Neither the template nor a copy below an inactive holder has run any callback yet.
    EXPECT_EQ(Probe::Take(), "");
    original.Instantiate();
    EXPECT_EQ(Probe::Take(), "T(Clone).Create T(Clone).Enable");
}

// Searches below an object follow the tree, so deep comes before second. Searches of the whole
// scene follow the order in which the lamps were added, so second comes before own. A path given
// to FindChild and a search up through the parents both work from inactive objects as well.
TEST_F(Objects, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    Object& root = Object::Create("Root");
    Object& first = root.AddChild("First");
    ILamp* second = &root.AddChild("Second").Add<Lamp>();
    ILamp* deep = &first.AddChild("Deep").Add<Lamp>();
    ILamp* own = &root.Add<Lamp>();
    first.SetActive(false);

    EXPECT_THAT(root.GetAllInChildren<ILamp>(), ElementsAre(own, second));
    EXPECT_THAT(root.GetAllInChildren<ILamp>(Inactive::Include), ElementsAre(own, deep, second));
    EXPECT_THAT(Scene::FindAll<ILamp>(), ElementsAre(second, own));
    EXPECT_EQ(first.GetInParents<ILamp>(), own);
    EXPECT_EQ(root.FindChild("First/Deep")->Get<ILamp>(), deep);
}

// Each change is followed at once by a search, with no frame in between, so a result remembered
// from before the change would show up as a wrong answer.
TEST_F(Objects, WholeSceneSearchesSeeEveryChangeAtOnce) {
    Object& first = Object::Create("First");
    Lamp& older = first.Add<Lamp>();
    EXPECT_EQ(Scene::Find<ILamp>(), &older);
    Object& shelf = Object::Create("Shelf");
    shelf.SetActive(false);
    Lamp& newer = Object::Create("Second").Add<Lamp>();
    EXPECT_THAT(Scene::FindAll<ILamp>(), ElementsAre(&older, &newer));

    first.SetActive(false);
    EXPECT_EQ(Scene::Find<ILamp>(), &newer);
    EXPECT_EQ(Scene::Find<ILamp>(Inactive::Include), &older);
    EXPECT_THAT(Scene::FindAll<ILamp>(), ElementsAre(&newer));
    // The lamp's own object stays switched on, but under the inactive shelf it no longer counts as
    // active.
    newer.Owner().SetParent(&shelf);
    EXPECT_FALSE(Scene::Find<ILamp>());
    EXPECT_THAT(Scene::FindAll<ILamp>(), ElementsAre());
    first.SetActive(true);
    older.DestroyNow();
    EXPECT_FALSE(Scene::Find<ILamp>());
    EXPECT_EQ(Scene::Find<ILamp>(Inactive::Include), &newer);
    Lamp& added = first.Add<Lamp>();
    EXPECT_THAT(Scene::FindAll<ILamp>(), ElementsAre(&added));
}

TEST_F(Objects, AKeptSearchBelowAnObjectFollowsItsTree) {
    Object& root = Object::Create("Root");
    ILamp* first = &root.AddChild("First").Add<Lamp>();
    Object& second = root.AddChild("Second");
    ILamp* back = &second.Add<Lamp>();
    // One search object is used throughout. It has to notice a new sibling order, a deactivation
    // and an added component.
    Scene::KeptSearch<ILamp> kept;
    EXPECT_THAT(kept.InChildren(root), ElementsAre(first, back));

    second.SetSiblingIndex(0);
    EXPECT_THAT(kept.InChildren(root), ElementsAre(back, first));
    second.SetActive(false);
    EXPECT_THAT(kept.InChildren(root), ElementsAre(first));
    EXPECT_THAT(kept.InChildren(root, Inactive::Include), ElementsAre(back, first));
    Lamp& own = root.Add<Lamp>();
    EXPECT_THAT(kept.InChildren(root), ElementsAre(&own, first));
    own.SetEnabled(false);
    EXPECT_THAT(kept.InChildren(root), ElementsAre(&own, first)) << "searches find disabled components too";
    // Asked about another root, it must not hand out what it kept for the first one.
    EXPECT_THAT(kept.InChildren(second, Inactive::Include), ElementsAre(back));
}

TEST_F(Objects, KeepTheWorldOrTheLocalPoseUnderANewParent) {
    Object& parent = Object::Create("Parent");
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    Object& object = Object::Create("Object");
    object.SetPosition({12, 0, 0});

    object.SetParent(&parent, Keep::World);
    // The object lies 2 to the right of the parent. Undoing the turn of 90 degrees makes that 2
    // forward, and undoing the scale of 2 leaves (0, 0, 1).
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5f));
    EXPECT_THAT(object.PointToWorld(Axis::Forward), IsNear(Vec3(12, 0, 1), 1e-5f));
    parent.SetPosition({});
    EXPECT_THAT(object.Position(), IsNear(Vec3(2, 0, 0), 1e-5f));
    // Keeping the local pose turns (0, 0, 1) into the world position, so the object jumps.
    object.SetParent(nullptr, Keep::Local);
    EXPECT_THAT(object.Position(), IsNear(Vec3(0, 0, 1), 1e-5f));

    // A position that is not finite is refused with an error in the log, or it would spread to
    // everything below the object.
    object.SetPosition({NAN, 0, 0});
    EXPECT_TRUE(log.TakeError("Object was given a position"));
    EXPECT_TRUE(IsFinite(object.Position()));
}

// A turn is undone however small it is, so that even a point far off lands where it was, and an object that only
// groups others stands where its parent does.
TEST_F(Objects, MapPointsAndPosesThroughTurnedAndUnturnedParents) {
    // A turn of 0.01 degrees looks negligible, yet it shifts a point 2000 units away by about
    // 0.35, far beyond the tolerances used here.
    for (const Quat& turn : {Quat(), Euler(0, 90, 0), Euler(0, 0.01f, 0), Euler(30, -45, 10)}) {
        Object& group = Object::Create("Group");
        group.SetPosition({3, 0, 0});
        Object& turned = group.AddChild("Turned");
        turned.SetLocalPose({0, 1, 0}, turn);
        turned.SetLocalScale(Vec3(2));
        Object& leaf = turned.AddChild("Between").AddChild("Leaf", {1, 0, 0});
        const auto around = [&] { return ::testing::Message() << "turned by " << EulerAngles(turn).y; };
        // Between adds nothing of its own. The leaf's offset of 1 is doubled by the scale, turned,
        // and added to the group's (3, 0, 0) and the turned object's (0, 1, 0).
        EXPECT_THAT(leaf.Position(), IsNear(Vec3(3, 1, 0) + turn * Vec3(2, 0, 0), 1e-5f)) << around();
        for (const Vec3& local : {Vec3(), Vec3(1, 2, 3), Vec3(1000, 0, 0)})
            EXPECT_THAT(leaf.PointToLocal(leaf.PointToWorld(local)), IsNear(local, 1e-3f)) << around();

        const Quat wanted = Euler(0, 30, 0);
        // The pose is given in world terms, so the parents' turn, scale and offset all have to be
        // undone to store it.
        leaf.SetPose({5, 6, 7}, wanted);
        EXPECT_THAT(leaf.Position(), IsNear(Vec3(5, 6, 7), 1e-4f)) << around();
        EXPECT_THAT(leaf.Forward(), IsNear(wanted * Axis::Forward, 1e-5f)) << around();
        group.DestroyNow();
    }
}

// Moves reach children that were looked at, whichever way they came and went, and the listeners that stay.
TEST_F(Objects, FollowTheirParentsAfterChildrenComeAndGo) {
    Object& parent = Object::Create("P");
    Object& other = Object::Create("Q");
    Object& gone = parent.AddChild("Gone");
    Object& listening = parent.AddChild("Listening");
    Object& moved = parent.AddChild("Moved");
    const Ref<MoveCounter> kept = listening.Add<MoveCounter>();
    listening.Add<Lamp>().Destroy();
    listening.Add<MoveCounter>().Destroy();
    // Destroy takes effect at the end of a frame, so the lamp and the second counter are gone only
    // after this.
    RunFrames();
    // Reads each position once, so that the moves below have to replace poses that were already
    // worked out.
    for (const Object* child : parent.Children())
        child->Position();
    moved.SetParent(&other, Keep::Local);
    EXPECT_EQ(moved.Position(), Vec3());
    gone.DestroyNow();
    Object& added = parent.AddChild("Added", {0, 1, 0});
    EXPECT_EQ(added.Position(), Vec3(0, 1, 0));
    // Only the difference counts, as the steps above may have caused moves of their own.
    const int movesBefore = kept->moves;

    parent.SetPosition({5, 0, 0});
    other.SetPosition({0, 0, 3});
    EXPECT_EQ(added.Position(), Vec3(5, 1, 0));
    EXPECT_EQ(moved.Position(), Vec3(0, 0, 3));
    // One move of the parent makes one call, even after neighbouring components were removed.
    EXPECT_EQ(kept->moves, movesBefore + 1);
}

TEST(Layers, BitThirtyOneWorksAndAnUnknownNameMatchesNothing) {
    Layers::Define(31, "Last");
    EXPECT_EQ(Layers::Find("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::Find("Unknown"), -1);
    // The unknown name adds no bit, although Find gives -1 for it. The shift is unsigned because
    // layer 31 is the top bit of the mask.
    EXPECT_EQ(LayerMask::Named({"Last", "Unknown"}).bits, 1u << 31);
}
