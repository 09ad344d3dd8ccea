/*
 * Rebinds a two-key steering action through the widget, using simulated key presses, and checks
 * the prompt, the overlay and the binding text. The fixture wires the widget to an action read
 * from JSON and records the overlay's state at each stop event. One test walks through the parts
 * interactively and cancels midway; the other sets overrides directly and resets them.
 */
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputFeed.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "vehicle_control/ui/Zelk_UI_RebindInput.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The composite counts as a binding of its own, so the indexes are 0 for the composite, 1 for
// negative and 2 for positive.
constexpr std::string_view Driving = R"({"name": "Driving", "maps": [{"name": "Vehicle", "actions": [
    {"name": "Steering", "kind": "Value", "expects": "Axis", "bindings": [
        {"composite": "Axis", "parts": [
            {"name": "negative", "path": "Keyboard/a"}, {"name": "positive", "path": "Keyboard/d"}]}]}]}]})";

/// A widget for the two-key steering, with an overlay and a prompt; it notes what its stop event saw.
class RebindWidget : public EngineTest {
protected:
    RebindWidget() {
        asset->Enable();
        Object& row = Object::Create("Steering Row");
        overlay = &row.AddChild("Overlay");
        overlay->SetActive(false);
        widget.m_Action = steer;
        // The widget is given the composite's id and not a part's, which is why it asks for both
        // keys in turn.
        widget.m_BindingId = steer.Bindings()[0].id;
        widget.m_BindingText = row.AddChild("Binding").Add<ui::Label>();
        widget.m_RebindOverlay = overlay;
        widget.m_RebindText = row.AddChild("Prompt").Add<ui::Label>();
        widget.m_RebindStopEvent.Add(
            [this](Zelk_UI_RebindInput&, RebindOperation&) { overlayAtStop.push_back(overlay->ActiveSelf()); });
        RunFrames();
    }

    void Press(Key key) {
        // Press and release each get a frame of their own, so the key is up again before the next
        // one is pressed.
        for (const bool down : {true, false}) {
            InputFeed::SetKey(key, down);
            RunFrames();
        }
    }
    std::string Prompt() const { return widget.m_RebindText->Text(); }

    // Must stay declared before the action below, which is looked up in it during construction.
    std::shared_ptr<InputActionAsset> asset = InputActionAsset::FromJson(Driving);
    InputAction& steer = *asset->FindAction("Steering");
    Zelk_UI_RebindInput& widget = Object::Create("Steering Rebind").Add<Zelk_UI_RebindInput>();
    Object* overlay = nullptr;
    std::vector<bool> overlayAtStop;
};

TEST_F(RebindWidget, AsksForTheCompositesPartsInTurnAndACancelKeepsThoseDone) {
    widget.StartInteractiveRebind();
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_EQ(Prompt(), "Binding 'negative'. Waiting for Button input...");

    Press(Key::LeftArrow);
    EXPECT_EQ(Prompt(), "Binding 'positive'. Waiting for Button input...");
    EXPECT_TRUE(widget.ongoingRebind());

    Press(Key::Escape);
    EXPECT_FALSE(widget.ongoingRebind());
    EXPECT_FALSE(overlay->ActiveSelf());
    // The first part keeps its new key, while the cancelled second part still shows D.
    EXPECT_EQ(widget.m_BindingText->Text(), "Left Arrow/D");
    // A completion has put the overlay away before it says so; a cancel says so first.
    EXPECT_THAT(overlayAtStop, ElementsAre(false, true));
    EXPECT_TRUE(steer.Enabled());
}

TEST_F(RebindWidget, AResetOfTheCompositeTakesBackEveryPart) {
    // Overrides both parts but leaves index 0 alone, so the reset has to go on from the composite
    // to its parts.
    steer.SetOverride(1, "Keyboard/leftArrow");
    steer.SetOverride(2, "Keyboard/rightArrow");
    widget.ResetToDefault();
    EXPECT_EQ(widget.m_BindingText->Text(), "A/D");
}

}  // namespace
