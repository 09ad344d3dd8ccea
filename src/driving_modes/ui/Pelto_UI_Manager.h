#pragma once

#include "driving_modes/core/APelto_Component.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui {
class Animator;
class Box;
class Image;
class Label;
}  // namespace engine::ui

/// The driving modes' HUD: countdown, mission time and progress, the car's bars and scores, and the pause, arrest and
/// wreck panels.
class Pelto_UI_Manager : public APelto_Manager {
public:
    engine::Ref<engine::Object> optionsPanel;  ///< shown while paused; optional
    engine::Ref<engine::Object> loadingPanel;  ///< optional
    engine::Ref<engine::Object> damageLabel;
    engine::Ref<engine::Object> timeLabel;
    engine::Ref<engine::Object> percentageLabel;
    engine::Ref<engine::Object> countDownLabel;
    engine::Ref<engine::Object> bustingLabel;
    engine::Ref<engine::Object> bustedLabel;
    engine::Ref<engine::Object> wreckedLabel;
    engine::Ref<engine::Object> garageLabel;
    std::vector<engine::Ref<engine::ui::Box>> movablePanels;  ///< sway with the car's sideways speed
    engine::Ref<engine::ui::Label> moneyText;                 ///< the driving profile's
    engine::Ref<engine::ui::Label> timeText;
    engine::Ref<engine::ui::Label> percentageText;
    engine::Ref<engine::ui::Label> countDownText;
    engine::Ref<engine::ui::Image> damageFillImage;
    engine::Ref<engine::ui::Image> felonyFillImage;
    engine::Ref<engine::ui::Image> timeFillImage;
    engine::Ref<engine::ui::Image> percentageFillImage;
    std::vector<engine::Ref<engine::ui::Image>> bustingFillImages;
    engine::Ref<engine::Object> sirenLightsImage;  ///< optional
    engine::Ref<engine::ui::Label> ingamePointsDriftText;
    engine::Ref<engine::ui::Label> ingamePointsStuntText;
    engine::Ref<engine::ui::Label> ingamePointsSpeedText;
    engine::Ref<engine::ui::Label> policeFineText;
    engine::Ref<engine::ui::Label> garageTimeCounterText;
    engine::Ref<engine::ui::Animator> fade;  ///< played when a countdown starts; optional
    FIELDS(Pelto_UI_Manager, optionsPanel, loadingPanel, damageLabel, timeLabel, percentageLabel, countDownLabel,
           bustingLabel, bustedLabel, wreckedLabel, garageLabel, movablePanels, moneyText, timeText, percentageText,
           countDownText, damageFillImage, felonyFillImage, timeFillImage, percentageFillImage, bustingFillImages,
           sirenLightsImage, ingamePointsDriftText, ingamePointsStuntText, ingamePointsSpeedText, policeFineText,
           garageTimeCounterText, fade)

    static Pelto_UI_Manager* Instance();

    void Fade();
    void SetCountDownTimer(float seconds) { countDownTimer = seconds; }

    // For the buttons
    void PauseGameButton();
    void ResumeGameButton();
    void RestartGameButton();
    void MainMenuButton();
    void Garage();
    void PayFine();

    void PlayerBusted(Pelto_Player& player);
    void PlayerReleased(Pelto_Player& player);
    /// The panel stays until the scene is loaded again.
    void PlayerWrecked(Pelto_Player& player);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void StartCountDown();
    void ShowCountDown();
    void ShowProgress(const APelto_Mission* mission);
    void ShowTime(float timeLimit);
    void ShowBars(const Pelto_Player* player);
    void ShowGarageCount(float timeForGarage);
    void ShowScores(const Pelto_Player* player);
    void SwayPanels(Pelto_Player* player);

    /// A text made from one or two numbers, and kept until they change: made afresh every frame, the HUD's figures
    /// cost as much as all the rest of its frame.
    class KeptText {
    public:
        template <class Make, class... Numbers>
        const std::string& Of(const Make& make, Numbers... numbers) {
            static_assert(sizeof...(Numbers) <= 2 && ((sizeof(Numbers) == sizeof(std::uint32_t)) && ...));
            // By their bits, so that 0 and -0, or a NaN, each have their own text.
            Key key{};
            std::size_t at = 0;
            ((key[at++] = std::bit_cast<std::uint32_t>(numbers)), ...);
            if (std::exchange(_key, key) != key)
                _text = make();
            return _text;
        }

    private:
        using Key = std::array<std::uint32_t, 2>;
        std::optional<Key> _key;
        std::string _text;
    };

    static inline engine::Ref<Pelto_UI_Manager> instance;

    float countDownTimer = 0;
    float lastTimer = 0;  ///< the most time that the running mission has had left
    int money = 0;        ///< the profile's, read when enabled and whenever it changes
    std::vector<engine::Vec2> defaultPositionsOfMovingPanels;
    KeptText moneyShown, timeShown, garageShown, driftShown, stuntShown, speedShown;
};
