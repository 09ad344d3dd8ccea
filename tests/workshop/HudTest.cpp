/*
 * Checks three parts of the HUD: console text that clears itself, a panel fitted to the screen's
 * safe area and icons that track objects in front of the camera. Each test adds what it needs to
 * the one panel on the fixture's canvas.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/infrastructure/CentralUpdater.h"
#include "support/EngineTest.h"
#include "workshop/hud/SafeAreaUtil.h"
#include "workshop/hud/ScrewDetailIconWidget.h"
#include "workshop/hud/TextConsoleWidget.h"

using namespace engine;
using namespace Tavrin::UI;

namespace {

class Hud : public EngineTest {
protected:
    Object& panel = ui::AddBox(ui::Canvas::Create("Canvas").Owner(), "Panel");
};

TEST_F(Hud, EachConsoleTextGetsItsFullTime) {
    auto& console = panel.Add<TextConsoleWidget>();
    console._textMesh = panel.Add<ui::Label>();
    console.ShowText("first");
    RunFor(9);
    console.ShowText("second");
    // A text lasts 10 s. The second appears at 9 s and must still stand at 18.9 s, although the
    // first one's time ran out at 10 s; it is gone by 19.1 s.
    RunFor(9.9f);
    EXPECT_EQ(console._textMesh->Text(), "second");
    RunFor(0.2f);
    EXPECT_EQ(console._textMesh->Text(), "");
}

TEST_F(Hud, APanelFitsTheSafeAreaUnlessThatIsEmpty) {
    auto& box = panel.Require<ui::Box>();
    // The corners become shares of a 1280 by 720 screen: 128 / 1280 = 0.1 on the left and 1 at the
    // far side.
    Screen::safeArea = {{128, 0}, {1280, 720}};
    SafeAreaUtil::ApplyTo(&box);
    Screen::safeArea = {};
    // An empty area leaves the anchors from the first call as they were.
    SafeAreaUtil::ApplyTo(&box);
    EXPECT_EQ(box.Anchors(), (Rect{{0.1f, 0}, {1, 1}}));
}

TEST_F(Hud, ScrewIconsFollowWhatIsAheadAndAreReused) {
    Object::Create("Hub").Add<Tavrin::Infrastructure::CentralUpdater>();
    Object& player = Object::Create("Player");
    player.SetTag(Camera::MainTag);
    player.Add<Camera>();
    Object& pattern = Object::CreateTemplate("Icon");
    auto& widget = panel.Add<ScrewDetailIconWidget>();
    widget._rect = panel.Require<ui::Box>();
    widget._screwIconFactory = std::make_shared<IconFactory>();
    widget._screwIconFactory->_iconTemplate = pattern.Add<IconView>();
    widget._screwIconFactory->_iconTemplate->RectTransform = pattern.Add<ui::Box>();
    widget.Setup(player);

    Object& wheel = player.AddChild("Wheel", {0, 0, 3});
    widget.ShowIconAtTransform(wheel, "Wheel");
    // The same id shown twice gives two icons.
    widget.ShowIconAtTransform(wheel, "Wheel");
    RunFrames(2);
    // The wheel is now behind the camera, so its icon stays at the screen centre, where it was
    // last seen ahead.
    wheel.SetPosition({1, 0, -3});
    RunFrames();
    EXPECT_THAT(panel.Children()[1]->Position(), IsNear(Vec3(640, 360, 0), 0.5f));

    widget.HideIcon("Wheel");
    // One call hides one icon, the first, and leaves its twin showing.
    EXPECT_TRUE(!panel.Children()[0]->ActiveSelf() && panel.Children()[1]->ActiveSelf());
    widget.ShowIconAtTransform(wheel, "Hood");
    // The hidden icon is taken for the new id, so no third is created.
    EXPECT_EQ(panel.Children().size(), 2u);
}

}  // namespace
