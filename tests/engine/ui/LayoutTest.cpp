/*
 * Checks where boxes end up on the screen and which texts are reported as unreadable. Positions
 * are lower left corners with y pointing up, in pixels of the window, which starts at 1280 by 720.
 * Larger windows scale the canvas, so the same layout figures give larger pixel figures. Most
 * tests build a small tree, compare its rectangles, change something and compare again, without
 * running a frame in between.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/CanvasTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using CanvasLayout = CanvasTest;

// The sums in the tests below rest on this padding of 10 on each side and the spacing of 5.
Stack& AddStack(Object& object, Direction direction) {
    Stack& stack = object.Add<Stack>();
    stack.direction = direction;
    stack.padding = {10, 10};
    stack.spacing = 5;
    return stack;
}

Label& AddLabel(Object& parent, std::string_view text) {
    Label& label = AddBox(parent, "Label").Add<Label>();
    label.SetText(text);
    return label;
}

// Notes its size in OnCreate, to show whether the layout was ready by then.
class Measurer : public Component {
public:
    Vec2 size;

private:
    void OnCreate() override { size = Owner().Require<Box>().Size(); }
};

TEST_F(CanvasLayout, AnchorsFollowTheWindowAndTheSafeArea) {
    Object& safe = AddBox(root, "Safe");
    safe.Add<SafeArea>();
    Object& corner = AddBox(safe, "Corner", {.anchor = Anchor::TopRight, .offset = {-10, -20}, .size = {100, 50}});
    // 1280 - 10 - 100 = 1170 and 720 - 20 - 50 = 650.
    EXPECT_THAT(&corner, IsOnScreenAt(Vec2(1170, 650), Vec2(100, 50)));

    Object& half = AddBox(root, "Half", {.anchor = Rect{{0, 0}, {0.5f, 1}}, .size = {-40, -40}});
    // Half the width and the full height, each less 40 and centred: 640 - 40 = 600 and 720 - 40 =
    // 680.
    EXPECT_THAT(&half, IsOnScreenAt(Vec2(20, 20), Vec2(600, 680)));

    Resize({3360, 1440});
    // The height has doubled while the width grew by more, and the smaller ratio sets the scale of
    // 2: 3360 - 2 * 10 - 2 * 100 = 3140.
    EXPECT_THAT(&corner, IsOnScreenAt(Vec2(3140, 1300), Vec2(200, 100)));

    // The safe area is in window pixels, so the corner moves by 120 and not by 240. It is picked
    // up when a frame runs.
    Screen::safeArea.max.x -= 120;
    RunFrames();
    EXPECT_THAT(&corner, IsOnScreenAt(Vec2(3020, 1300), Vec2(200, 100)));
}

TEST_F(CanvasLayout, AWorldPositionIsAScreenPositionAndStaysAnchored) {
    Resize({2560, 1440});
    Box& box = AddBox(root, "Stick", {.size = {100, 100}}).Require<Box>();
    box.Owner().SetPosition({1480, 620, 0});
    // The window's centre is (1280, 720). The box is (200, -100) away from it, which at scale 2
    // makes (100, -50).
    EXPECT_EQ(box.AnchoredPosition(), Vec2(100, -50));

    Resize({1280, 960});
    // Here the scale is 1, as the width has not grown, so the box stands at (640, 480) + (100,
    // -50).
    EXPECT_THAT(box.Owner().Position(), IsNear(Vec3(740, 430, 0), 0.01f));
}

TEST_F(CanvasLayout, IsDoneBeforeCreationSteps) {
    Ref<Measurer> measurer;
    LoadScene("Menu", [&] {
        Object& row = AddBox(Canvas::Create("Menu").Owner(), "Row");
        AddStack(row, Direction::Horizontal);
        measurer = AddBox(row, "Rest", {.grow = 1}).Add<Measurer>();
    });
    // The only member takes all the room inside the padding: 1280 - 20 and 720 - 20.
    EXPECT_EQ(measurer->size, Vec2(1260, 700));
}

TEST_F(CanvasLayout, ARowSharesItsRoomAmongItsActiveMembers) {
    Object& row = AddAt(root, "Row", {0, 0}, {430, 100});
    AddStack(row, Direction::Horizontal);
    Object& fixed = AddBox(row, "Fixed", {.size = {100, 40}});
    Object& narrow = AddBox(row, "Narrow", {.grow = 1});
    Object& wide = AddBox(row, "Wide", {.grow = 2});
    EXPECT_THAT(&fixed, IsOnScreenAt(Vec2(10, 50), Vec2(100, 40)));
    // 430 less padding, two gaps and the fixed 100 leaves 300, shared 1 to 2. Members without a
    // height of their own fill the row's 80.
    EXPECT_THAT(&wide, IsOnScreenAt(Vec2(220, 10), Vec2(200, 80)));

    narrow.SetActive(false);
    // The inactive member gives up its gap too: 410 - 5 - 100 = 305.
    EXPECT_THAT(&wide, IsOnScreenAt(Vec2(115, 10), Vec2(305, 80)));
}

TEST_F(CanvasLayout, NestedGroupsGrowWithTheirTextAndWithCopiedRows) {
    Object& column = AddAt(root, "Column", {0, 0}, {240, 0});
    AddStack(column, Direction::Vertical);
    Object& row = AddBox(column, "Row");
    AddStack(row, Direction::Horizontal);
    Label& label = AddLabel(row, "One line");
    // One line is 30 high, and the padding of the row and of the column adds 20 each.
    EXPECT_THAT(&column, IsOnScreenAt(Vec2(0, 0), Vec2(240, 70)));

    label.SetText("Now it runs over two lines");
    EXPECT_THAT(&column, IsOnScreenAt(Vec2(0, 0), Vec2(240, 100)));

    Object& copy = row.Instantiate(&column);
    // The copy comes below the original, so it stands on the column's lower padding, and the
    // column has grown upwards.
    EXPECT_THAT(&copy, IsOnScreenAt(Vec2(10, 10), Vec2(220, 80)));
    EXPECT_THAT(TextFaults(), testing::IsEmpty());

    copy.DestroyNow();
    EXPECT_THAT(&column, IsOnScreenAt(Vec2(0, 0), Vec2(240, 100)));
}

TEST_F(CanvasLayout, AGridWrapsItsCells) {
    Object& grid = AddAt(root, "Grid", {0, 0}, {340, 0});
    grid.Add<Grid>().spacing = {5, 5};
    for (int i = 0; i < 5; ++i)
        AddBox(grid, "Cell");
    // Three columns fit: (340 - 2 * 5) / 3 = 110. Rows fill from the top, so the first stands
    // above the second, at 100 + 5.
    EXPECT_THAT(grid.Children()[0], IsOnScreenAt(Vec2(0, 105), Vec2(110, 100)));
    EXPECT_THAT(grid.Children()[4], IsOnScreenAt(Vec2(115, 0), Vec2(110, 100)));
}

TEST_F(CanvasLayout, ReportsTextsThatAreCutOffOrLackAGlyph) {
    AddLabel(AddAt(root, "Fine", {0, 0}, {600, 40}), "Ğığşç ãõê Їєґі Ёъ");
    AddLabel(AddAt(root, "Tight", {0, 100}, {60, 30}), "Carburettor");
    AddLabel(AddAt(root, "Foreign", {0, 200}, {200, 40}), "雪");
    AddLabel(AddAt(root, "Astray", {1250, 300}, {200, 40}), "Battery");
    // Too small for its text as well, but invisible at alpha 0 and therefore not reported.
    AddLabel(AddAt(root, "Hidden", {0, 400}, {20, 20}), "Carburettor").Owner().Add<CanvasGroup>().alpha = 0;

    using testing::HasSubstr;
    EXPECT_THAT(TextFaults(), testing::ElementsAre(HasSubstr("Tight/Label: \"Carburettor\" does not fit"),
                                                   HasSubstr("lacks a glyph"), HasSubstr("leaves the screen")));
}

TEST_F(CanvasLayout, ReportsTextsThatRunIntoEachOtherButNotThoseUnderAPanel) {
    AddLabel(AddAt(root, "Speed", {100, 100}, {100, 40}), "36");
    AddLabel(AddAt(root, "Unit", {100, 115}, {100, 40}), "KMH");
    // Lies at the same place as the panel's title, yet gives no report because the panel covers
    // it.
    AddLabel(AddAt(root, "Behind", {620, 150}, {200, 40}), "Covered");
    Object& panel = AddAt(root, "Panel", {600, 100}, {300, 200});
    panel.Add<Image>().catchesPointer = true;
    AddLabel(AddAt(panel, "Title", {20, 50}, {200, 40}), "On top");

    EXPECT_THAT(TextFaults(), testing::ElementsAre("Canvas/Unit/Label: \"KMH\" overlaps Canvas/Speed/Label: \"36\""));
}

}  // namespace
