/*
 * Checks the window system from the presenter down to taps and keys on a real canvas. Each test
 * makes presenters of one configurable class, loads their views through the controller and then
 * looks at what is shown, stashed, faded or logged. A presenter has to be injected and initialized
 * before it can load, and loading takes frames, so the helpers of the fixture do these steps in
 * that order. Input is fed in as key and finger events, followed by frames in which the interface
 * can react.
 */
#include "content/screens/WindowCanvas.h"
#include "engine/core/Application.h"
#include "engine/input/InputFeed.h"
#include "engine/services/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/commons/gui/BasePresenter.h"
#include "foundation/commons/safe_area/SafeAreaController.h"
#include "foundation/commons/widgets/BaseControls.h"
#include "foundation/commons/widgets/CloseButtonWidget.h"
#include "foundation/commons/widgets/ThrobberWidget.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace testing;
using namespace BrellumCommons::GuiSystem;
using enum UIFlagsEnum;

namespace {

struct NoteView : BaseView {};

// Layer, flags and the task to wait for are plain fields, so one class can play each kind of
// window. They have to be set before Initialize or the load that reads them. The default task
// holds nothing up.
struct NotePresenter : BasePresenter<NoteView> {
    UILayerEnum Layer() const override { return layer; }
    UIFlagsEnum Flags() const override { return flags; }
    Task<> OnLoading(CancelToken) override { return loading; }
    using BasePresenter::LoadAndShowWindow;

    UILayerEnum layer = UILayerEnum::Windows;
    UIFlagsEnum flags = None;
    Task<> loading;
};

/// A panel in the middle of the screen, with a close button in the middle of that.
void BuildNote(Object& root) {
    root.Add<ui::Box>().Place({.size = {400, 400}});
    // Without this a tap on the panel would fall through to the fader behind it and could close
    // the window.
    root.Add<ui::Image>().catchesPointer = true;
    root.Add<NoteView>();
    Object& close = ui::AddBox(root, "Close", {.size = {90, 90}});
    close.Add<BaseButton>();
    close.Add<CloseButtonWidget>();
}

struct Windows : EngineTest {
    // The panel is 400 wide around x = 640, so it spans 440 to 840, and the button of 90 spans 595
    // to 685. Thus 500 hits the panel but not its button, and 50 misses both.
    static constexpr Vec2 OnCloseButton{640, 360};
    static constexpr Vec2 OnPanel{500, 360};
    static constexpr Vec2 BesidePanel{50, 360};

    Windows() {
        Resources::RegisterTemplate("NoteView", BuildNote);
        TypeRegistry::Add<NotePresenter>();
        LoadScene("Windows", [&] { gui = Tavrin::Content::AddWindowCanvas(0); });
        RunFrames();
    }

    NotePresenter& Make(UILayerEnum layer = UILayerEnum::Windows, UIFlagsEnum flags = None) {
        NotePresenter& presenter = presenters.emplace_back();
        presenter.layer = layer;
        presenter.flags = flags;
        presenter.Inject(*Container::OfScene());
        presenter.Initialize();
        return presenter;
    }

    // Returns what the load itself reports: false means refused or failed, not that the time ran
    // out, which is a test failure of its own. The frames afterwards let the shown window settle.
    bool Load(NotePresenter& presenter) {
        const Task<bool> load = presenter.LoadAndShowWindow({});
        EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }));
        RunFrames();
        return load.Result();
    }

    NotePresenter& Open(UILayerEnum layer = UILayerEnum::Windows, UIFlagsEnum flags = None) {
        NotePresenter& presenter = Make(layer, flags);
        EXPECT_TRUE(Load(presenter));
        return presenter;
    }

    // Press and release both arrive before the next frame, so a short stroke must not get lost.
    void PressEscape() {
        InputFeed::SetKey(Key::Escape, true);
        InputFeed::SetKey(Key::Escape, false);
        RunFrames(2);
    }

    void Tap(Vec2 position) {
        InputFeed::PressFinger(1, position);
        RunFrames();
        InputFeed::LiftFinger(1);
        RunFrames(2);
    }

    // The fader must be active, share the view's parent and be the sibling right before it: drawn
    // over everything lower, but under the view.
    bool FaderIsBehind(const NotePresenter& presenter) const {
        const Object& view = *presenter.GetViewTransform();
        return gui->_fader->ActiveInHierarchy() && gui->_fader->Parent() == view.Parent() &&
               gui->_fader->SiblingIndex() + 1 == view.SiblingIndex();
    }

    engine::Ref<GuiController> gui;
    // A deque, because adding at its end leaves references to the earlier presenters valid, and
    // the tests and the controller hold on to them.
    std::deque<NotePresenter> presenters;
};

}  // namespace

TEST_F(Windows, ARegisteredPresenterIsBoundAndShowsItsViewOnItsLayer) {
    auto& note = Container::OfScene()->Resolve<NotePresenter>();
    ASSERT_TRUE(Load(note));
    EXPECT_TRUE(note.GetViewTransform()->ActiveInHierarchy());
    EXPECT_EQ(note.GetViewTransform()->Parent(), gui->GetRoot(UILayerEnum::Windows));
    EXPECT_FALSE(Load(note));
    EXPECT_TRUE(log.Has("Failed to load window 'NoteView': Already loading"));

    note.CloseWindow(false);
    EXPECT_TRUE(Load(note));
    // Counts inactive views too, so the view of the first load must be gone and not merely hidden.
    EXPECT_EQ(Scene::FindAll<NoteView>(Inactive::Include).size(), 1u);
}

TEST_F(Windows, TheBackKeyUnwindsPopupsAndThenTheStash) {
    const auto& main = Open(UILayerEnum::Main);
    const auto& shop = Open();
    const auto& question = Open(UILayerEnum::Popups, DontClose);
    const auto& console = Open(UILayerEnum::Debug);
    const auto shown = [&] {
        return std::vector{main.IsShown(), shop.IsShown(), question.IsShown(), console.IsShown()};
    };

    // Opening the shop stashed the main window, while the popup and the debug console hid nothing.
    // The first press then closes the popup, despite its DontClose, and the second closes the
    // shop, which brings the main window back. The console stays throughout.
    EXPECT_THAT(shown(), ElementsAre(false, true, true, true));
    PressEscape();
    EXPECT_THAT(shown(), ElementsAre(false, true, false, true));
    PressEscape();
    EXPECT_THAT(shown(), ElementsAre(true, false, false, true));
}

TEST_F(Windows, OneThatOptsOutOfTheStashNeitherHidesNorIsHidden) {
    const auto& first = Open();
    const auto& meter = Open(UILayerEnum::Main, DisableAutoStash);
    EXPECT_TRUE(first.IsShown());
    // An ordinary window does stash the first one while it is open; closing it must bring the
    // first one back.
    Open().CloseWindow(false);
    EXPECT_TRUE(first.IsShown());
    EXPECT_TRUE(meter.IsShown());
}

TEST_F(Windows, ClosingAStashedOneTakesItOutOfTheStash) {
    const auto& first = Open();
    auto& second = Open();
    auto& third = Open();
    // The second is hidden in the stash at this point. If it stayed listed there, closing the
    // third would bring it up instead of the first.
    second.CloseWindow(false);
    third.CloseWindow(false);
    EXPECT_TRUE(first.IsShown());
}

TEST_F(Windows, ClosingAllSparesTheExceptedAndIgnoredLayers) {
    auto& main = Open(UILayerEnum::Main);
    auto& stashedA = Open();
    auto& stashedB = Open();
    auto& shown = Open();
    auto& popup = Open(UILayerEnum::Popups);
    const auto& lesson = Open(UILayerEnum::Tutorial);

    // The list starts with the three stashed ones in the order in which they were stashed. The
    // main window is among them although its layer is excepted, but it ends up shown instead of
    // closed. The tutorial is not listed at all and has to be closed by naming its layer.
    EXPECT_THAT(gui->CloseAll({UILayerEnum::Main}), ElementsAre(&main, &stashedA, &stashedB, &popup, &shown));
    EXPECT_TRUE(main.IsShown() && lesson.IsShown());
    EXPECT_FALSE(stashedA.IsLoaded() || stashedB.IsLoaded() || shown.IsLoaded() || popup.IsLoaded());

    gui->Close(UILayerEnum::Tutorial);
    EXPECT_FALSE(lesson.IsLoaded());
}

TEST_F(Windows, TheFaderSitsBehindTheTopmostThatAsksForItAndClosesOnlyWhenAllowed) {
    const auto& stubborn = Open(UILayerEnum::Windows, HasFade);
    Open(UILayerEnum::Popups);
    const auto& dismissible = Open(UILayerEnum::Popups, HasFade | FadeClickIsClose);
    EXPECT_TRUE(FaderIsBehind(dismissible));

    Tap(OnPanel);
    EXPECT_TRUE(dismissible.IsShown());
    Tap(BesidePanel);
    EXPECT_FALSE(dismissible.IsShown());
    // The fader now belongs to the lower window, which has a fade but not FadeClickIsClose, so
    // this tap must change nothing.
    Tap(BesidePanel);
    EXPECT_TRUE(FaderIsBehind(stubborn));

    gui->CloseAll({});
    gui->UpdateFade(true);
    // The fader is still active right after the call and gone within 0.3 s, so it leaves gradually
    // and not at once.
    EXPECT_TRUE(gui->_fader->ActiveSelf());
    RunFor(0.3f);
    EXPECT_FALSE(gui->_fader->ActiveSelf());
}

TEST_F(Windows, TheCloseButtonPassesOverOneThatMustStay) {
    const auto& below = Open();
    const auto& above = Open(UILayerEnum::Popups, DontClose);
    // Both close buttons lie at this same point. The upper window refuses to close, so the one
    // below it goes instead.
    Tap(OnCloseButton);
    EXPECT_FALSE(below.IsShown());
    EXPECT_TRUE(above.IsShown());
}

TEST_F(Windows, TheSpinnerShowsUntilTheLastLoadEndsAndDimsOnlyALongWait) {
    const auto& dimming = *gui->_throbber->Require<ThrobberWidget>()._dimmingCanvasGroup;
    const CompletionSource<> slowData;
    auto& slow = Make();
    slow.loading = slowData.AsTask();
    slow.LoadAndShowWindow({});
    // This second load ends while the slow one still waits, so it must not take the spinner away.
    Open(UILayerEnum::Popups);
    RunFor(1.2f);
    EXPECT_TRUE(gui->_throbber->ActiveSelf());
    // About 1.2 s into the wait the spinner shows without dimming; a second later, at about 2.2 s,
    // the dimming is complete.
    EXPECT_EQ(dimming.alpha, 0);
    RunFor(1);
    EXPECT_EQ(dimming.alpha, 1);

    slowData.Complete();
    // No frame has run since the data came, so the spinner has to go within the completion itself.
    EXPECT_FALSE(gui->_throbber->ActiveSelf());
    Make(UILayerEnum::Popups, NoThrobber).LoadAndShowWindow({});
    EXPECT_FALSE(gui->_throbber->ActiveSelf());
}

TEST_F(Windows, ALoadThatFailsHalfWayLeavesNoView) {
    const CompletionSource<> data;
    // The data has failed before the load starts. The load must report false and log the reason,
    // not throw, and leave neither a view nor a spinner.
    data.Fail(std::make_exception_ptr(std::runtime_error("no data")));
    auto& note = Make();
    note.loading = data.AsTask();

    EXPECT_FALSE(Load(note));
    EXPECT_TRUE(log.TakeError("Failed to load window NoteView") && log.TakeError("no data"));
    EXPECT_FALSE(note.IsLoaded() || note.IsLoading() || gui->_throbber->ActiveSelf());
    EXPECT_EQ(Scene::Find<NoteView>(Inactive::Include), nullptr);
}

TEST_F(Windows, ATokenActsOnlyOnTheLoadThatItWasGivenTo) {
    auto& note = Make();
    CancelSource first;
    const Task<bool> cancelled = note.LoadAndShowWindow(first.Token());
    first.Cancel();
    EXPECT_FALSE(gui->_throbber->ActiveSelf());
    RunFrames(3);
    EXPECT_TRUE(cancelled.IsCancelled());

    CancelSource second;
    note.LoadAndShowWindow(second.Token());
    RunFrames(3);
    ASSERT_TRUE(note.IsShown());
    note.CloseWindow(false);

    note.LoadAndShowWindow({});
    // This token belongs to a load that is over, and the window has been closed since. The spinner
    // shows that the new load, started without a token, goes on.
    second.Cancel();
    EXPECT_TRUE(gui->_throbber->ActiveSelf());
}

TEST_F(Windows, OneWithoutALayerOrNeverShownIsRefused) {
    EXPECT_THAT([&] { gui->RegisterPresenter(Make(UILayerEnum::None)); },
                ThrowsMessage<std::invalid_argument>("Layer not found: None"));
    // This presenter was initialized but not loaded, so its layer has not been set up for it.
    EXPECT_THAT(
        [&] { gui->UnregisterPresenter(Make(UILayerEnum::Support)); },
        ThrowsMessage<std::invalid_argument>("Failed to unregister presenter NotePresenter: Layer Support not found"));
}

TEST_F(Windows, ANewIndexFollowsTheLastPlaceAndNotTheHighestIndex) {
    WindowIndexTable table;
    auto& first = Make();
    table.Assign(first);
    table.Assign(Make());
    table.Remove(first);
    EXPECT_EQ(table.Assign(Make()), 2);
    // The same 2 again: a new index is counted from the entry in the last place, not from the
    // highest one handed out, so two windows can share a number.
    EXPECT_EQ(table.Assign(Make()), 2);
}

TEST_F(Windows, TheSafeAreaFollowsTheScreenInCanvasUnits) {
    auto& safeArea = Container::OfScene()->Resolve<BrellumCommons::SafeArea::SafeAreaController>();
    gui->SetThrobber(this);
    // Twice the canvas size of 1280 by 720, so two pixels make one canvas unit. The frames let
    // this change pass before the listener starts to count.
    Screen::size = {2560, 1440};
    RunFrames(2);
    int changes = 0;
    safeArea.OnSafeAreaChanged.Add([&] { ++changes; });

    Screen::safeArea = {{200, 0}, {2560, 1400}};
    RunFrames(5);
    // Five frames have passed, but only the one change is announced.
    EXPECT_EQ(changes, 1);
    const auto& fitted = gui->_throbber->Descendant("Safe Area").Require<ui::Box>();
    EXPECT_EQ(fitted.AnchoredPosition(), Vec2(100, 0));
    // From 200 to 2560 are 2360 pixels, halved 1180 units; 1400 pixels are 700 units, and the left
    // edge at 200 gives the position of 100.
    EXPECT_EQ(fitted.Size(), Vec2(1180, 700));
}
