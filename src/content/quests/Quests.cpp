/*
 * Turns the quest list in quests/quests.json into quest configs and into targets in the scene,
 * then hands the quest manager, its screens and the seller's market to the workshop's entry point.
 * AddQuests reads the list for the targets, and ReadQuestDatabase reads the same file again for
 * the configs. Target ids join the two sides: a config names an id, and a QuestTarget with that id
 * marks the place, so both must spell it alike.
 */
#include "content/quests/Quests.h"

#include "content/quests/QuestScreens.h"
#include "content/quests/SellersYard.h"
#include "content/quests/TaxiJob.h"
#include "content/town/Places.h"
#include "engine/storage/AssetFiles.h"
#include "quests/engine/QuestTarget.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

using namespace Quests::Configs;

/// One quest as the file lists it. Its texts are the localized "quest_<id>_title" and "quest_<id>_desc".
struct QuestEntry {
    std::string kind;  ///< install, buy, taxi or race
    std::string id;
    std::string detail;
    std::string race;   ///< the race's marker name
    std::string start;  ///< the quest target at the race's marker
    FIELDS(QuestEntry, kind, id, detail, race, start)
};

struct QuestList {
    std::vector<QuestEntry> quests;
    FIELDS(QuestList, quests)
};

// An unknown kind throws, so one misspelt entry stops the whole database from being read instead
// of dropping a single quest.
std::shared_ptr<QuestConfigBase> MakeQuest(const QuestEntry& entry) {
    std::shared_ptr<QuestConfigBase> quest;
    if (entry.kind == "install") {
        auto install = std::make_shared<InstallDetailQuestConfig>();
        install->_detailId = entry.detail;
        quest = install;
    } else if (entry.kind == "buy") {
        auto buy = std::make_shared<BuyDetailQuestConfig>();
        buy->_detailId = entry.detail;
        buy->_shopNpcTargetId = QuestPlaces::Seller;
        buy->_garageTargetId = QuestPlaces::Garage;
        quest = buy;
    } else if (entry.kind == "taxi") {
        quest = std::make_shared<TaxiQuestConfig>();
    } else if (entry.kind == "race") {
        auto race = std::make_shared<RaceQuestConfig>();
        race->_raceId = entry.race;
        race->_raceStartTargetId = entry.start;
        quest = race;
    } else {
        throw std::invalid_argument("Unknown kind of quest: " + entry.kind);
    }
    quest->Id = entry.id;
    quest->Title = entry.id;
    return quest;
}

void AddTarget(Object& parent, std::string id, Vec3 position) {
    // std::move is only a cast here; the assignment empties the string after AddChild has used it
    // as the child's name.
    parent.AddChild(id, position).Add<Quests::QuestTarget>().Id = std::move(id);
}

void AddTargets(const QuestList& list) {
    Object& targets = Object::Create("Quest Targets");
    // The seller's target is not made here: AddSeller puts it on the seller himself.
    AddTarget(targets, QuestPlaces::Garage, Town::Places::WorkshopYard().position);
    // Counts races alone, not list positions: in the order install, race, buy, race, the two races
    // get markers 0 and 1. Reordering races in the file therefore moves their starts.
    int race = 0;
    for (const QuestEntry& entry : list.quests) {
        if (entry.kind == "race")
            AddTarget(targets, entry.start, Town::Places::RaceMarker(race++).position);
    }
}

}  // namespace

std::shared_ptr<QuestDatabase> ReadQuestDatabase() {
    auto database = std::make_shared<QuestDatabase>();
    for (const QuestEntry& entry : AssetFiles::Read<QuestList>("quests/quests.json").quests)
        database->_quests.push_back(MakeQuest(entry));
    return database;
}

Quests::QuestManager& AddQuests(const Workshop& workshop) {
    const auto list = AssetFiles::Read<QuestList>("quests/quests.json");
    AddTargets(list);

    auto& manager = Object::Create("Quests").Add<Quests::QuestManager>();
    manager._database = ReadQuestDatabase();
    manager._debugLogs = false;

    Game::GameplayEntryPoint& entryPoint = workshop.entryPoint;
    entryPoint._questManager = manager;
    entryPoint._questUI = AddQuestScreens(workshop.player.Owner());
    entryPoint._marketMenu = AddSellersYard();
    AddTaxiJob();
    return manager;
}

}  // namespace Tavrin::Content
