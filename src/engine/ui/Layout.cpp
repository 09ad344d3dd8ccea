/*
 * Measures and places the boxes of an object's children in rows, columns or grids, and fits a box
 * to the screen's safe area. The wanted sizes are worked out from the members first; Arrange then
 * hands each member its slot. Both passes use the same helpers for widths and column counts, so
 * that a height measured for a width still holds when the members are placed in it.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Application.h"

namespace engine::ui {
namespace {

/// Cuts the longest of the lengths down to one limit, so that together they take no more than `room`.
void GiveWay(std::vector<float*> lengths, float room) {
    // Shortest first: each takes at most an equal share of the room left, and what it does not use
    // passes to the longer ones. Lengths of 20, 50 and 90 in a room of 120 become 20, 50 and 50.
    // Sorting pointers leaves the lengths themselves in member order.
    std::ranges::stable_sort(lengths, {}, [](const float* length) { return *length; });
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        *lengths[i] = Min(*lengths[i], Max(room, 0) / float(lengths.size() - i));
        room -= *lengths[i];
    }
}

/// Turns what the members want along an axis into what they get.
void Share(const std::vector<Box*>& members, std::vector<float>& lengths, int axis, float room) {
    // Three kinds of members: those that grow ignore their wanted length, those with a fixed size
    // keep it even if the room is too small, and the others yield.
    std::vector<float*> yielding;
    float growth = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->Grow() > 0)
            growth += members[i]->Grow();
        else if (members[i]->SizeDelta()[axis] > 0)
            room -= lengths[i];
        else
            yielding.push_back(&lengths[i]);
    }

    // Growing members come last and divide what remains. In a room of 300 with a fixed 100, a
    // yielding 80 and growers of 1 and 3, the growers get 30 and 90. Without any room left they
    // get 0.
    GiveWay(yielding, room);
    for (const float* length : yielding)
        room -= *length;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (members[i]->Grow() > 0)
            lengths[i] = Max(room, 0) * members[i]->Grow() / growth;
    }
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.f);
}

}  // namespace

void LayoutGroup::Rearrange() {
    if (Box* box = Owner().Get<Box>())
        box->ContentChanged();
}

std::vector<Box*> LayoutGroup::Members() const {
    std::vector<Box*> members;
    for (Object* child : Owner().Children()) {
        // Only the child's own active flag counts, so a group can be measured while a parent is
        // switched off.
        if (Box* box = child->Get<Box>(); box && child->ActiveSelf() && !box->IsFloating())
            members.push_back(box);
    }
    return members;
}

float Stack::WantedWidth() const {
    const std::vector<Box*> members = Members();
    const bool row = direction == Direction::Horizontal;
    float width = row ? Gaps(members.size()) : 0;
    for (const Box* member : members)
        width = row ? width + member->WantedWidth() : Max(width, member->WantedWidth());
    return width + 2 * padding.x;
}

float Stack::WantedHeight(float width) const {
    const std::vector<Box*> members = Members();
    const float room = width - 2 * padding.x;
    float height = 0;
    if (direction == Direction::Horizontal) {
        // A member's height can depend on its width, so the row is shared out before any height is
        // asked for.
        const std::vector<float> widths = WidthsInRow(members, room);
        for (std::size_t i = 0; i < members.size(); ++i)
            height = Max(height, members[i]->WantedHeight(widths[i]));
    } else {
        height = Gaps(members.size());
        for (const Box* member : members)
            height += member->WantedHeight(WidthInColumn(*member, room));
    }
    return height + 2 * padding.y;
}

void Stack::Arrange(Rect area) {
    if (direction == Direction::Horizontal)
        ArrangeRow(Members(), area);
    else
        ArrangeColumn(Members(), area);
}

float Stack::Gaps(std::size_t members) const {
    return members > 1 ? spacing * float(members - 1) : 0;
}

float Stack::WidthInColumn(const Box& member, float room) const {
    // A fixed width wins over stretching and is not cut to the room.
    if (member.SizeDelta().x > 0)
        return member.SizeDelta().x;
    return stretch ? room : Min(member.WantedWidth(), room);
}

std::vector<float> Stack::WidthsInRow(const std::vector<Box*>& members, float room) const {
    std::vector<float> widths;
    for (const Box* member : members)
        widths.push_back(member->WantedWidth());
    Share(members, widths, 0, room - Gaps(members.size()));
    return widths;
}

void Stack::ArrangeRow(const std::vector<Box*>& members, Rect area) const {
    const Vec2 room = area.Size();
    const std::vector<float> widths = WidthsInRow(members, room.x);
    // Spare room goes to the left by align.x: with 400 of room, 280 of widths, 20 of gaps and an
    // align.x of 0.5, the row starts 50 in. If fixed members overflow, the spare room is negative
    // and the row sticks out by the same shares.
    float left = area.min.x + (room.x - Sum(widths) - Gaps(members.size())) * align.x;
    for (std::size_t i = 0; i < members.size(); ++i) {
        const bool stretched = stretch && members[i]->SizeDelta().y <= 0;
        const Vec2 size{widths[i], stretched ? room.y : members[i]->WantedHeight(widths[i])};
        const Vec2 corner{left, area.min.y + (room.y - size.y) * align.y};
        members[i]->TakeSlot({corner, corner + size});
        left += size.x + spacing;
    }
}

void Stack::ArrangeColumn(const std::vector<Box*>& members, Rect area) const {
    const Vec2 room = area.Size();
    std::vector<float> heights;
    for (const Box* member : members)
        heights.push_back(member->WantedHeight(WidthInColumn(*member, room.x)));
    // In a column that is too low, members without a fixed height are cut down as in a row.
    Share(members, heights, 1, room.y - Gaps(members.size()));

    // Columns are filled downwards, so align.y is turned round: at 1 the first member touches the
    // top.
    float top = area.max.y - (room.y - Sum(heights) - Gaps(members.size())) * (1 - align.y);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Vec2 size{WidthInColumn(*members[i], room.x), heights[i]};
        const Vec2 corner{area.min.x + (room.x - size.x) * align.x, top - size.y};
        members[i]->TakeSlot({corner, corner + size});
        top -= size.y + spacing;
    }
}

float Grid::WantedWidth() const {
    const int count = columns > 0 ? columns : int(Members().size());
    // Every cell brings a gap and one gap is taken back. With no members that would be negative,
    // hence the Max.
    return Max(float(count) * (cell.x + spacing.x) - spacing.x, 0) + 2 * padding.x;
}

float Grid::WantedHeight(float width) const {
    const float rows = std::ceil(float(Members().size()) / float(ColumnsIn(width - 2 * padding.x)));
    return Max(rows * (cell.y + spacing.y) - spacing.y, 0) + 2 * padding.y;
}

void Grid::Arrange(Rect area) {
    const int count = ColumnsIn(area.Size().x);
    // The extra spacing stands for the gap that the last column lacks. A width of 320 with a
    // spacing of 10 and 3 columns gives a pitch of 110, so cells are 100 wide.
    const Vec2 pitch{(area.Size().x + spacing.x) / float(count), cell.y + spacing.y};
    int index = 0;
    for (Box* member : Members()) {
        // With 3 columns, index 4 lands in the second column, one pitch below the first row.
        const Vec2 corner = Vec2(area.min.x, area.max.y - cell.y) + Vec2(index % count, -(index / count)) * pitch;
        member->TakeSlot({corner, corner + pitch - spacing});
        ++index;
    }
}

int Grid::ColumnsIn(float width) const {
    // A width that fits the columns exactly can come out just under a whole number in floats;
    // without this margin a column would be lost. At least one column is returned, because callers
    // divide by the count.
    constexpr float Rounding = 0.001f;
    return columns > 0 ? columns : std::max(FloorToInt((width + spacing.x) / (cell.x + spacing.x) + Rounding), 1);
}

void SafeArea::Fit() {
    const Vec2 safeSize = Screen::safeArea.Size();
    Box* box = Owner().Get<Box>();
    // Anchors are fractions of the screen: a safe area that begins at 100 of 2000 pixels gives
    // 0.05. A screen without a size would mean dividing by zero, so the anchors then stay as they
    // are.
    if (box && Min(safeSize.x, safeSize.y) > 0 && Min(Screen::size.x, Screen::size.y) > 0)
        box->SetAnchors({Screen::safeArea.min / Screen::size, Screen::safeArea.max / Screen::size});
}

}  // namespace engine::ui
