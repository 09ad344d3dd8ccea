#pragma once

#include "engine/core/Fields.h"

#include <mutex>
#include <string>
#include <vector>

/// The driving profile, as its file holds it. It is apart from the saved game, and has money of its own.
struct Pelto_SaveData {
    std::string playerName = "PlayerName";
    int playerMoney = 0;
    int selectedVehicle = 0;  ///< in the vehicle catalogue
    int selectedScene = 1;    ///< a build index
    std::vector<int> ownedVehicles;
    float audioVolume = 1;
    float musicVolume = 0.65f;
    bool imageEffects = false;
    bool shadows = false;
    bool firstGameplay = true;  ///< until the name or the money first changes
    FIELDS(Pelto_SaveData, playerName, playerMoney, selectedVehicle, selectedScene, ownedVehicles, audioVolume,
           musicVolume, imageEffects, shadows, firstGameplay)
};

/// Holds the one profile record, and reads and writes its file. Any thread may call it; failures are logged.
class Pelto_SaveGameManager {
public:
    static constexpr std::string_view SaveFileName = "/Pelto_SaveData.json";

    /// Touch it only while holding Lock.
    static inline Pelto_SaveData saveData;

    static std::string SaveFilePath();
    /// Keeps every other thread from the record and the file, across any number of the calls below.
    [[nodiscard]] static std::unique_lock<std::recursive_mutex> Lock();

    static void Save();
    /// Answers whether the file held a record. A missing or empty file keeps the one in memory; a faulty one gives the
    /// defaults.
    static bool Load();
    static void Delete();
};
