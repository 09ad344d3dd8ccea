/*
 * Photographs the main menu, then starts a rewarded advertisement there and photographs it after a
 * second and a half.
 */
#include "foundation/ads/AdsManager.h"
#include "tour/Tour.h"

namespace {

const tour::Chapter Menu("menu", [](tour::Tourist& player) {
    player.Start({.scene = "MainMenu"});
    player.Wait(1);
    player.Photograph("title");

    Tavrin::Ads::AdsManager::ShowRewarded(nullptr);
    player.Wait(1.5f);
    player.Photograph("advertisement");
});

}  // namespace
