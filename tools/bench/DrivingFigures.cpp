// How the saloon goes and stops on the proving ground's asphalt, as a player would time it.

#include "autoplay/TestDrive.h"
#include "bench/Bench.h"
#include "content/scenes/ProvingGround.h"
#include "content/vehicles/SaloonVehicle.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;
using namespace Tavrin::Content;

namespace {

/// The highest speed seen until the end of the straight, km/h.
float TopSpeed(autoplay::Player& player, const Zelk_CarController& car) {
    // Await polls the condition, so the condition also does the sampling: each poll raises `top`
    // before it tests whether the car has passed z = 1700.
    float top = 0;
    player.Await(
        "the end of the straight",
        [&] {
            top = Max(top, car.speed);
            return car.Owner().Position().z > 1700;
        },
        60);
    return top;
}

// The stages share one car and one player, and run in this order: the sprint to 100, the rest of
// the straight, then the two stops.
const bench::Group Saloon({"saloon_0_100_s", "saloon_top_speed_share", "saloon_stop_100_m", "saloon_stop_100_abs_m"},
                          [] {
                              autoplay::Player player(bench::DataFolder());
                              autoplay::TestDrive drive(player);
                              // Building the stage fills in `drive.car`, so the car can be
                              // dereferenced only after Start.
                              const auto stage = [&] {
                                  ProvingGround::AddSurfaces();
                                  drive.car = BuildVehicle(Object::Create("Saloon"), SaloonDescription()).car;
                              };
                              player.Start({.stage = stage, .input = autoplay::Input::Keyboard});
                              Zelk_CarController& car = *drive.car;

                              drive.PutOn(Ground::Asphalt);
                              bench::Report("saloon_0_100_s", drive.AccelerateTo(100), "s");
                              // A share of the car's own limit: 190 km/h reached with a maximum of
                              // 200 gives 0.95.
                              bench::Report("saloon_top_speed_share", TopSpeed(player, car) / car.maximumSpeed, "x");
                              // Both stops are from 100 on asphalt, so that ABS is the only
                              // setting changed between the two figures.
                              car.Stability()->ABS = false;
                              bench::Report("saloon_stop_100_m", drive.StoppingDistance(Ground::Asphalt, 100), "m");
                              car.Stability()->ABS = true;
                              bench::Report("saloon_stop_100_abs_m", drive.StoppingDistance(Ground::Asphalt, 100), "m");
                          });

}  // namespace
