#include "driving_modes/ui/Pelto_UI_Manager.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/APelto_Mission.h"
#include "driving_modes/missions/Pelto_Marker_Garage.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;

namespace {

constexpr float SwayPerSpeed = 3;  ///< canvas units for each m/s of sideways speed
constexpr float SecondsPerMinute = 60;

void ShowIfSet(Object* panel, bool shown) {
    if (panel)
        panel->SetActive(shown);
}

/// The fill of a bar for a figure in 0..100. It never quite empties.
float BarFill(float percent) {
    return Max(percent, 0.01f) / 100;
}

std::string WholeNumber(float value) {
    return ToText(value, "F0");
}

}  // namespace

Pelto_UI_Manager* Pelto_UI_Manager::Instance() {
    return CachedOrFound(instance);
}

void Pelto_UI_Manager::OnCreate() {
    for (const ui::Box* panel : movablePanels)
        defaultPositionsOfMovingPanels.push_back(panel ? panel->AnchoredPosition() : Vec2());
}

void Pelto_UI_Manager::OnEnable() {
    Pelto_Events::OnMissionCountdownStarted.Add(this, &Pelto_UI_Manager::StartCountDown);
    Pelto_Events::OnPaused.Add(this, [this] { ShowIfSet(optionsPanel, true); });
    Pelto_Events::OnResumed.Add(this, [this] { ShowIfSet(optionsPanel, false); });
    // Reading the profile loads the save file, too slow for every frame.
    Pelto_Events::OnMoneyChanged.Add(this, [this] { money = Pelto::GetMoney(); });
    money = Pelto::GetMoney();
}

void Pelto_UI_Manager::OnDisable() {
    Pelto_Events::OnMissionCountdownStarted.RemoveAll(this);
    Pelto_Events::OnPaused.RemoveAll(this);
    Pelto_Events::OnResumed.RemoveAll(this);
    Pelto_Events::OnMoneyChanged.RemoveAll(this);
}

void Pelto_UI_Manager::Fade() {
    if (fade)
        fade->Play();
}

void Pelto_UI_Manager::PauseGameButton() {
    Pelto::PauseGame();
}

void Pelto_UI_Manager::ResumeGameButton() {
    Pelto::ResumeGame();
}

void Pelto_UI_Manager::RestartGameButton() {
    Pelto::RestartGame();
}

void Pelto_UI_Manager::MainMenuButton() {
    ShowIfSet(loadingPanel, true);
    Pelto::MainMenu();
}

void Pelto_UI_Manager::Garage() {
    Pelto::MainMenu();
}

void Pelto_UI_Manager::PayFine() {
    if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
        controller->PayFineToBeFree();
}

void Pelto_UI_Manager::PlayerBusted(Pelto_Player& player) {
    bustedLabel->SetActive(true);
    policeFineText->SetText("Pay $" + WholeNumber(player.policeFineMoney) + "\nTo Be Free!");
}

void Pelto_UI_Manager::PlayerReleased(Pelto_Player&) {
    policeFineText->SetText("");
    bustedLabel->SetActive(false);
}

void Pelto_UI_Manager::PlayerWrecked(Pelto_Player&) {
    wreckedLabel->SetActive(true);
}

void Pelto_UI_Manager::StartCountDown() {
    Fade();
    if (const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
        countDownTimer =
            float(controller->OnMission() ? controller->currentMission->countDown : controller->countdownToStart);
}

void Pelto_UI_Manager::OnFrame() {
    ShowCountDown();

    const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    const bool onMission = controller && controller->OnMission();
    ShowProgress(onMission ? controller->currentMission : nullptr);
    timeLabel->SetActive(onMission && controller->timeLimit > 0);
}

void Pelto_UI_Manager::OnLateFrame() {
    moneyText->SetText(moneyShown.Of([&] { return "$ " + ToText(money); }, money));

    const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    if (controller) {
        ShowTime(controller->timeLimit);
    } else {
        lastTimer = 0;
        timeFillImage->SetFill(0);
        timeText->SetText("");
    }
    ShowBars(player);
    SwayPanels(player);
    ShowGarageCount(player ? player->timeForGarage : 0);
    ShowScores(player);
}

void Pelto_UI_Manager::ShowCountDown() {
    countDownTimer = Max(countDownTimer - Time::Delta(), 0);
    countDownLabel->SetActive(countDownTimer > 0);
    countDownText->SetText(countDownTimer > 0 ? ToText(CeilToInt(countDownTimer)) : "");
}

void Pelto_UI_Manager::ShowProgress(const APelto_Mission* mission) {
    const bool shown = mission && mission->percentage >= 0;
    percentageLabel->SetActive(shown);
    percentageText->SetText(shown ? Format("{0} / {1}", CeilToInt(mission->percentage), mission->percentageOver) : "");
    percentageFillImage->SetFill(shown ? Max(mission->percentage, 0.01f) / mission->percentageOver : 0);
}

void Pelto_UI_Manager::ShowTime(float timeLimit) {
    const float left = Max(timeLimit, 0);
    lastTimer = left > 0 ? Max(lastTimer, left) : 0;
    timeFillImage->SetFill(left > 0 ? left / lastTimer : 0);
    const int minutes = FloorToInt(left / SecondsPerMinute);
    const int seconds = FloorToInt(std::fmod(left, SecondsPerMinute));
    timeText->SetText(timeShown.Of([&] { return Format("{0:00}:{1:00}", minutes, seconds); }, minutes, seconds));
}

void Pelto_UI_Manager::ShowBars(const Pelto_Player* player) {
    damageLabel->SetActive(player);
    damageFillImage->SetFill(player ? BarFill(player->damage) : 0);
    felonyFillImage->SetFill(player ? BarFill(player->felony) : 0);
    ShowIfSet(sirenLightsImage, player && player->inPursue);

    const float busting = player ? player->busting / 100 : 0;
    bustingLabel->SetActive(busting > 0);
    for (ui::Image* bar : bustingFillImages) {
        if (bar)
            bar->SetFill(busting);
    }
}

void Pelto_UI_Manager::SwayPanels(Pelto_Player* player) {
    const Rigidbody* body = player && player->CarController() ? player->CarController()->Rigid() : nullptr;
    const float sidewaysSpeed = body ? player->Owner().DirectionToLocal(body->Velocity()).x : 0;
    for (std::size_t i = 0; i < defaultPositionsOfMovingPanels.size(); ++i) {
        if (ui::Box* panel = movablePanels[i])
            panel->SetAnchoredPosition(defaultPositionsOfMovingPanels[i] + Vec2(sidewaysSpeed * SwayPerSpeed, 0));
    }
}

void Pelto_UI_Manager::ShowGarageCount(float timeForGarage) {
    garageLabel->SetActive(timeForGarage > 0);
    const float left = Pelto_Marker_Garage::StaySeconds - timeForGarage;
    garageTimeCounterText->SetText(timeForGarage > 0
                                       ? std::string_view(garageShown.Of([&] { return WholeNumber(left); }, left))
                                       : std::string_view());
}

void Pelto_UI_Manager::ShowScores(const Pelto_Player* player) {
    const auto score = [&](KeptText& shown, float points) -> std::string_view {
        if (!player)
            return {};
        return shown.Of([&] { return WholeNumber(points); }, points);
    };
    ingamePointsDriftText->SetText(score(driftShown, player ? player->score_Drift : 0));
    ingamePointsStuntText->SetText(score(stuntShown, player ? player->score_Stunt : 0));
    ingamePointsSpeedText->SetText(score(speedShown, player ? player->score_Speed : 0));
    if (!player)
        policeFineText->SetText("");
}
