/*
 * Lays a titled window on its own canvas, with a poster row, a progress bar and a hint under it,
 * all below the object passed in. The bar starts empty, and a component beside its image fills it
 * frame by frame.
 */
#include "content/screens/RewardedCard.h"

#include "content/screens/kit/Kit.h"
#include "engine/services/LocalAdvertisements.h"

using namespace engine;

namespace Tavrin::Content {

using namespace Kit;

namespace {

constexpr int AboveEveryScreen = 1000;

/// Fills the image on its object over the time that the card lasts.
class CardProgress : public Component {
    void OnFrame() override {
        auto& bar = Owner().Require<ui::Image>();
        // Adds this frame's share of the whole: were the card to last 5 seconds, a frame of 0.02 s
        // would add 0.004. Unscaled time keeps the bar moving while game time is slowed or
        // stopped.
        bar.SetFill(bar.Fill() + Time::UnscaledDelta() / LocalAdvertisements::CardSeconds);
    }
};

void AddProgressBar(Object& column) {
    Object& track = ui::AddBox(column, "Progress", {.size = {0, 14}});
    AddSurface(track, Tone::Well, ui::Shape::Round);

    auto& bar = ui::AddBox(track, "Bar").Add<ui::Image>();
    bar.color = Palette::Amber;
    bar.shape.radius = ui::Shape::Round;
    bar.fillMode = ui::FillMode::FromLeft;
    bar.SetFill(0);
    bar.Owner().Add<CardProgress>();
}

}  // namespace

void BuildRewardedCard(Object& root) {
    Object& screen = AddSafeArea(AddCanvas("Advertisement", AboveEveryScreen, &root));
    const Window window = AddWindow(screen, "Rewarded Card", {.title = Localized("ad_title"), .width = 680});
    // Closing deactivates the whole card from its root and destroys nothing.
    window.close->Clicked.Author(root, [](Object& card) { card.SetActive(false); });

    Object& poster = AddRow(window.body, "Poster", {.tone = Tone::Card, .spacing = Metrics::Margin});
    AddIcon(poster, "Picture", "wheel", {.size = 150, .color = Palette::Ice});
    AddText(poster, "Slogan", Localized("ad_text"), {.at = {.grow = 1}, .type = Type::Heading});

    AddProgressBar(window.body);
    AddText(window.body, "Hint", Localized("ad_reward_hint"), {.type = Type::Caption, .align = TextAlign::Center});
}

}  // namespace Tavrin::Content
