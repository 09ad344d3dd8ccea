// How the saloon goes and stops on the proving ground's asphalt, as a player would time it.

#include "autoplay/Player.h"
#include "bench/Bench.h"
#include "content/scenes/ProvingGround.h"
#include "content/vehicles/SaloonVehicle.h"
#include "engine/core/Time.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;
using namespace Tavrin::Content;

namespace {

constexpr float Timeout = 60;  ///< s

class TestDrive {
public:
    TestDrive() {
        const auto stage = [this] {
            ProvingGround::AddSurfaces();
            car = BuildVehicle(Object::Create("Saloon"), SaloonDescription()).car;
        };
        _player.Start({.stage = stage, .input = autoplay::Input::Keyboard});
    }

    void PutOnTheStart() {
        Hold({.handbrakeInput = 1});
        const Pose start = ProvingGround::StartOn(Ground::Asphalt);
        Zelk::Transport(car, start.position, start.rotation);
        _player.Wait(3);
        Hold({});
    }

    /// Seconds from rest, with the throttle held down.
    float SecondsTo(float speed) {
        const float began = Time::Now();
        Hold({.throttleInput = 1});
        _player.Await("the speed", [&] { return car->speed >= speed; }, Timeout);
        return Time::Now() - began;
    }

    /// The highest speed seen over the rest of the straight, km/h.
    float TopSpeed() {
        float top = 0;
        _player.Await(
            "the end of the straight",
            [&] {
                top = Max(top, car->speed);
                return car->Owner().Position().z > 1700;
            },
            Timeout);
        return top;
    }

    float StoppingDistance(float speed, bool abs) {
        car->Stability()->ABS = abs;
        PutOnTheStart();
        SecondsTo(speed);
        const Vec3 from = car->Owner().Position();
        Hold({.brakeInput = 1});
        _player.Await("a stop", [&] { return car->speed < 1; }, Timeout);
        return Distance(from, car->Owner().Position());
    }

    Ref<Zelk_CarController> car;

private:
    void Hold(Zelk_Inputs held) { car->Inputs()->OverrideInputs(std::make_shared<Zelk_Inputs>(held)); }

    autoplay::Player _player{bench::DataFolder()};
};

const bench::Group Saloon({"saloon_0_100_s", "saloon_top_speed_share", "saloon_stop_100_m", "saloon_stop_100_abs_m"},
                          [] {
                              TestDrive drive;
                              drive.PutOnTheStart();
                              bench::Report("saloon_0_100_s", drive.SecondsTo(100), "s");
                              const float top = drive.TopSpeed();
                              bench::Report("saloon_top_speed_share", top / drive.car->maximumSpeed, "x");
                              bench::Report("saloon_stop_100_m", drive.StoppingDistance(100, false), "m");
                              bench::Report("saloon_stop_100_abs_m", drive.StoppingDistance(100, true), "m");
                          });

}  // namespace
