#pragma once

#include "engine/scene/Resources.h"
#include "engine/ui/Box.h"
#include "foundation/infrastructure/ObjectPool.h"

namespace Tavrin::UI {

/// An icon on the screen that goes back to its factory when it is released.
class IconView : public engine::Component, public Infrastructure::IPooledObject {
public:
    engine::Ref<engine::ui::Box> RectTransform;
    FIELDS(IconView, RectTransform)

    void Release() override;
};

class IIconFactory {
public:
    virtual ~IIconFactory() = default;

    virtual IconView& CreateAtParent(engine::ui::Box& parent) = 0;
};

/// Hands out copies of one icon. A released one is used again, under the parent that it had.
class IconFactory : public engine::Asset, public IIconFactory {
public:
    engine::Ref<IconView> _iconTemplate;

    ~IconFactory() override;
    IconView& CreateAtParent(engine::ui::Box& parent) override;

private:
    IconView* TakeReleased();
    void IconReleased(Infrastructure::IPooledObject& released);

    std::vector<engine::Ref<IconView>> _createdIcons;
    std::vector<engine::Ref<IconView>> _releasedIcons;
};

}  // namespace Tavrin::UI
