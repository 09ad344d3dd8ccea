#include "autoplay/Mechanic.h"
#include "content/town/RoadNetwork.h"
#include "play/PlayTest.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"
#include "engine/physics/Rigidbody.h"

#include <chrono>

using namespace engine;

namespace {

TEST(PlayTownExplore, Explore) {
    LogRecord log;
    TemporaryFolder dataFolder;
    autoplay::Player player{dataFolder.Path()};
    autoplay::Mechanic(player).StartInCar();
    const auto began = std::chrono::steady_clock::now();
    for (int second = 0; second < 60; ++second) {
        player.Wait(1);
        if (second % 10 != 9 && second != 10)
            continue;
        std::cout << "t=" << second << " active=" << Mirn_SceneManager::Instance().allVehicles.size() << "\n";
        for (Mirn_CarController* car : Mirn_SceneManager::Instance().allVehicles) {
            std::cout << "  " << car->Name() << " at " << ToText(car->Owner().Position()) << " v=" << car->currentSpeed
                      << " want=" << car->desiredSpeed << " hit=" << car->raycastHitDistance
                      << " reason=" << car->stoppedForReason << " up=" << car->Owner().Up().y
                      << " wp=" << (car->currentWaypoint ? car->currentWaypoint->Owner().Path() : "none")
                      << " rpm=" << car->currentEngineRPM << " gear=" << car->currentGear << " thr=" << car->throttleInput
                      << " brk=" << car->brakeInput << " clutch=" << car->clutchInput << " sleep=" << car->Rigid()->IsSleeping()
                      << " live=" << car->IsActiveAndEnabled() << " vel=" << ToText(car->Rigid()->Velocity()) << "\n";
        }
    }
    std::cout << "real seconds "
              << std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count() << "\n";
    player.Screenshot("/tmp/traffic_shot.png");
}

}  // namespace
