/*
 * Describes a gameplay event by a name and up to two ids, and gives the known names as constants
 * that publishers and listeners can share.
 */
#pragma once

#include <string>

namespace Tavrin::Quests {

/// Something that happened in the game.
struct QuestEvent {
    std::string Name;  ///< one of QuestEvents
    std::string Id;    ///< its subject: a detail, a car or a race marker
    // May be empty, which leaves the last part of the history key blank.
    std::string Id2;

    std::string ToString() const { return "QuestEvent(Name=" + Name + ", Id=" + Id + ", Id2=" + Id2 + ")"; }
};

namespace QuestEvents {
// QuestEventBus stores these texts in the saved history with their case kept. Changing the text of
// one means that occurrences saved under the old spelling are no longer found.
inline constexpr const char* EnteredCar = "EnteredCar";
inline constexpr const char* ExitedCar = "ExitedCar";
inline constexpr const char* DetailGrabbed = "DetailGrabbed";
inline constexpr const char* DetailInstalled = "DetailInstalled";
inline constexpr const char* DetailRemoved = "DetailRemoved";
inline constexpr const char* DetailPurchased = "DetailPurchased";
inline constexpr const char* BoxTakenFromTrunk = "BoxTakenFromTrunk";
inline constexpr const char* BoxUnpacked = "BoxUnpacked";
inline constexpr const char* RaceStarted = "RaceStarted";
inline constexpr const char* RaceFinished = "RaceFinished";
inline constexpr const char* RaceFailed = "RaceFailed";
inline constexpr const char* TaxiModeEntered = "TaxiModeEntered";
inline constexpr const char* TaxiTripCompleted = "TaxiTripCompleted";
inline constexpr const char* TaxiModeExited = "TaxiModeExited";
}  // namespace QuestEvents

}  // namespace Tavrin::Quests
