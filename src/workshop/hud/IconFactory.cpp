/*
 * Lends out icons and takes them back for reuse. An icon is in one of two lists: created while
 * lent out, released while idle. Releasing an icon hides it and raises its event, and the
 * factory's handler then moves it between the lists.
 */
#include "workshop/hud/IconFactory.h"

using namespace engine;

namespace Tavrin::UI {

void IconView::Release() {
    Owner().SetActive(false);
    Released(*this);
}

IconFactory::~IconFactory() {
    for (const auto* icons : {&_createdIcons, &_releasedIcons}) {
        for (IconView* icon : *icons) {
            // A reference is null here if its icon was already destroyed, for instance along with
            // its scene.
            if (icon)
                icon->Owner().Destroy();
        }
    }
}

IconView& IconFactory::CreateAtParent(ui::Box& parent) {
    IconView* icon = TakeReleased();
    if (!icon)
        icon = &Instantiate(*_iconTemplate, &parent.Owner());
    _createdIcons.emplace_back(icon);
    icon->Released.Add(this, &IconFactory::IconReleased);
    return *icon;
}

IconView* IconFactory::TakeReleased() {
    // Those of an earlier scene died with it.
    std::erase_if(_releasedIcons, [](const IconView* icon) { return !icon; });
    if (_releasedIcons.empty())
        return nullptr;
    IconView* icon = _releasedIcons.back();
    _releasedIcons.pop_back();
    icon->Owner().SetPosition({});
    icon->Owner().SetActive(true);
    return icon;
}

void IconFactory::IconReleased(Infrastructure::IPooledObject& released) {
    auto& icon = static_cast<IconView&>(released);
    icon.Released.RemoveAll(this);
    // Entries whose icon has died are dropped in the same pass.
    std::erase_if(_createdIcons, [&](const IconView* created) { return !created || created == &icon; });
    _releasedIcons.emplace_back(icon);
}

}  // namespace Tavrin::UI
