/*
 * Plays out advertisements with coroutines that wait for frames. Start's callback is answered in a
 * later frame, after which the rewarded card is announced if it is ready. Show hands a copy of the
 * template to Play, which ends it and reports how it went.
 */
#include "engine/services/LocalAdvertisements.h"

#include "engine/scene/Resources.h"

namespace engine {

void LocalAdvertisements::Start(Started started) {
    FinishStart(std::move(started));
}

Task<> LocalAdvertisements::FinishStart(Started started) {
    co_await NextFrame();
    started(std::nullopt);
    if (_rewarded.IsReady())
        _rewarded.Loaded();
}

bool LocalAdvertisements::CardAd::IsReady() const {
    return _playing.IsDone() && Resources::LoadTemplate(CardTemplate);
}

void LocalAdvertisements::CardAd::Show() {
    if (!IsReady()) {
        FailedToShow("The card is not ready");
        return;
    }
    Object& card = Resources::LoadTemplate(CardTemplate)->Instantiate();
    card.KeepAcrossScenes();
    _playing = Play(card);
}

Task<> LocalAdvertisements::CardAd::Play(Ref<Object> card) {
    const auto isOpen = [card] { return card && card->ActiveSelf(); };
    for (float shown = 0; shown < CardSeconds && isOpen(); shown += Time::UnscaledDelta())
        co_await NextFrame();

    // Asked before the card is destroyed, since isOpen needs it. An early close gives Closed
    // without Completed.
    const bool watched = isOpen();
    if (card)
        card->Destroy();
    if (watched)
        Completed();
    Closed();
}

}  // namespace engine
