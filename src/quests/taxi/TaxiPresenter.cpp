/*
 * Shows the countdown of a taxi ride: the view polls the taxi manager at intervals, not in every
 * frame, and writes the time left into its label. The label stays hidden while that time is
 * infinite.
 */
#include "quests/taxi/TaxiPresenter.h"

#include "engine/core/Time.h"
#include "quests/taxi/TaxiManager.h"

#include <cmath>

using namespace engine;
using namespace BrellumCommons::GuiSystem;

namespace Tavrin::Quests::Ui::Windows::Taxi {

UIFlagsEnum TaxiPresenter::Flags() const {
    return UIFlagsEnum::NoThrobber | UIFlagsEnum::DontClose | UIFlagsEnum::DisableAutoStash | UIFlagsEnum::NoHomeButton;
}

void TaxiView::Inject(Container& services) {
    services.Fill(_taxiManager);
}

std::string TaxiView::FormatTimeLeft(float seconds) {
    // Rounds to whole milliseconds, then drops the fraction of a second: 59.9996 becomes 60000 and
    // shows "01:00", while 59.9 shows "00:59". A negative time shows "00:00".
    const long milliseconds = std::lround(std::max(seconds, 0.f) * 1000);
    const long whole = milliseconds / 1000;
    const auto twoDigits = [](long value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(whole / 60) + ":" + twoDigits(whole % 60);
}

void TaxiView::OnEnable() {
    if (_timeLeftLabel)
        _timeLeftLabel->Owner().SetActive(false);
}

void TaxiView::OnFrame() {
    if (Time::Now() - _lastUpdateTime < RefreshInterval)
        return;
    _lastUpdateTime = Time::Now();
    if (!_taxiManager || !_timeLeftLabel)
        return;
    const float left = _taxiManager->GetTimeLeft();
    _timeLeftLabel->Owner().SetActive(!std::isinf(left));
    // Infinity has no whole number of milliseconds, so it must not reach the formatter.
    if (!std::isinf(left))
        _timeLeftLabel->SetText(FormatTimeLeft(left));
}

}  // namespace Tavrin::Quests::Ui::Windows::Taxi
