#pragma once

#include "engine/ui/Box.h"

namespace engine::ui {

/// Places the boxes of its object's active children. After changing a field at run time, call Rearrange.
class LayoutGroup : public Component, public IContent {
public:
    static constexpr int ExecutionOrder = Box::ExecutionOrder + 1;

    Vec2 padding;  ///< at the sides, and above and below
    FIELDS(LayoutGroup, padding)

    LayoutGroup();
    void Rearrange();
    /// Gives each member its slot inside that rectangle of the object's space.
    virtual void Arrange(Rect area) = 0;

protected:
    std::vector<Box*> Members() const;

private:
    void OnEnable() override { Rearrange(); }
    void OnChildrenChanged() override { Rearrange(); }
};

enum class Direction { Horizontal, Vertical };

/// A row from the left or a column from the top. In a row that is too narrow, members without a width give way.
class Stack final : public LayoutGroup {
public:
    Direction direction = Direction::Vertical;
    float spacing = 0;
    Vec2 align{0, 1};     ///< where spare room leaves the members: (0, 0) is the lower left
    bool stretch = true;  ///< members without a size across the direction take all of it
    FIELDS(Stack, direction, spacing, align, stretch)

    float WantedWidth() const override;
    float WantedHeight(float width) const override;
    void Arrange(Rect area) override;

private:
    float Gaps(std::size_t members) const;
    float WidthInColumn(const Box& member, float room) const;
    std::vector<float> WidthsInRow(const std::vector<Box*>& members, float room) const;
    void ArrangeRow(const std::vector<Box*>& members, Rect area) const;
    void ArrangeColumn(const std::vector<Box*>& members, Rect area) const;
};

/// Equal cells in rows from the upper left. The cells widen to fill each row.
class Grid final : public LayoutGroup {
public:
    Vec2 cell{100, 100};
    Vec2 spacing;
    int columns = 0;  ///< 0: as many as fit
    FIELDS(Grid, cell, spacing, columns)

    float WantedWidth() const override;
    float WantedHeight(float width) const override;
    void Arrange(Rect area) override;

private:
    int ColumnsIn(float width) const;
};

/// Keeps its box on the screen's safe area. The parent must span the canvas.
class SafeArea final : public Component {
public:
    static constexpr int ExecutionOrder = Box::ExecutionOrder + 1;

    void Fit();

private:
    void OnEnable() override { Fit(); }
};

}  // namespace engine::ui
