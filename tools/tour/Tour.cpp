// tour DIR [CHAPTER...]: plays the named chapters, or all of them, and writes their pictures into DIR.

#include "tour/Tour.h"

#include "autoplay/Mechanic.h"
#include "autoplay/OwnProcess.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/LogRecord.h"
#include "support/TemporaryFolder.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/camera/Zelk_Camera.h"

namespace tour {
namespace {

// Chapters register from constructors at namespace scope in several source files, whose order is
// not fixed. A static inside the function is built at the first call, so the map exists whichever
// comes first. Being a map, it also keeps the chapters sorted by name.
std::map<std::string, std::function<void(Tourist&)>>& Chapters() {
    static std::map<std::string, std::function<void(Tourist&)>> chapters;
    return chapters;
}

std::vector<std::string> ChapterNames() {
    std::vector<std::string> names;
    for (const auto& [name, play] : Chapters())
        names.push_back(name);
    return names;
}

// Plays a registered chapter and throws if anything was logged as an error. The log record is made
// before the player and read after Quit, so errors from starting up and shutting down count too.
void Play(const std::string& chapter, const std::string& dataFolder, const std::string& pictureFolder) {
    const LogRecord log;
    Tourist player(dataFolder, pictureFolder + "/" + chapter + "-");
    engine::Log::Guarded([&] { Chapters().at(chapter)(player); });
    player.Quit();
    if (!log.Errors().empty())
        throw autoplay::Failure(engine::Join(log.Errors(), "\n"));
}

// The data folder is new for each chapter, so nothing saved in one reaches another, and it stays
// in scope until the process has ended. The empty string returned inside stands for success; a
// failure leaves no value at all.
bool PlayInOwnProcess(const std::string& chapter, const std::string& pictureFolder) {
    const TemporaryFolder data;
    const auto played = autoplay::RunInOwnProcess([&] {
        Play(chapter, data.Path(), pictureFolder);
        return std::string();
    });
    if (!played)
        fmt::print(stderr, "tour: the chapter {} failed\n", chapter);
    return played.has_value();
}

}  // namespace

Tourist::Tourist(std::string dataFolder, std::string picturePrefix)
    : Player(std::move(dataFolder)), _picturePrefix(std::move(picturePrefix)) {}

void Tourist::Photograph(std::string_view name) {
    const std::string path = _picturePrefix + std::string(name) + ".png";
    Screenshot(path);
    // Read straight after the screenshot, before anything else is drawn, so that the figures
    // belong to this picture.
    const engine::Graphics::Statistics drawn = engine::Graphics::LastStatistics();
    fmt::print("{} ({} draw calls, {} triangles)\n", path, drawn.drawCalls, drawn.triangles);
}

void Tourist::PhotographFromCar(std::string_view name, engine::Vec3 eyeOnCar, engine::Vec3 lookAtOnCar) {
    using namespace engine;
    // The car's camera is off while the eye is moved, or it could pull the eye back during the
    // frames run below. The old position and rotation are restored before it is switched on again.
    Zelk_Camera::Active()->SetEnabled(false);
    const Object& car = Zelk_SceneManager::Instance().activePlayerVehicle->Owner();
    Object& eye = Camera::Main()->Owner();
    const Vec3 position = eye.Position();
    const Quat rotation = eye.Rotation();
    eye.SetPosition(car.PointToWorld(eyeOnCar));
    eye.LookAt(car.PointToWorld(lookAtOnCar));
    RunFrames();
    Photograph(name);
    eye.SetPosition(position);
    eye.SetRotation(rotation);
    Zelk_Camera::Active()->SetEnabled(true);
}

void BuildTheCarAndGetIn(Tourist& player, const autoplay::Launch& launch) {
    autoplay::Mechanic mechanic(player);
    player.Start(launch);
    player.Wait(1);
    mechanic.FitAll();
    mechanic.GetIn();
}

void DriveOutOfTheGarage(Tourist& player, float metres) {
    BuildTheCarAndGetIn(player, {.input = autoplay::Input::Touch});
    // The Mechanic used for building was local to the call above, so a new one drives.
    autoplay::Mechanic(player).DriveAhead(metres);
}

void FreeDriveAtNight(Tourist& player) {
    player.Tap("Free Drive");
    player.Tap("Start");
    player.AwaitScene("FreeDrive", 30);
    player.Wait(5);
    // The finger stays down through the wait and the picture, until it is lifted below.
    const autoplay::Finger gas = player.Press("Gas");
    player.Wait(4);
    player.Photograph("night-drive");
    player.Lift(gas);
}

Chapter::Chapter(std::string name, std::function<void(Tourist&)> play) {
    // emplace keeps the entry already there, so each chapter needs a name of its own.
    Chapters().emplace(std::move(name), std::move(play));
}

}  // namespace tour

int main(int argumentCount, char** arguments) {
    // The min keeps the range valid without arguments. For "tour out menu garage" the count is 4
    // and this holds "menu" and "garage".
    const std::vector<std::string> named(arguments + std::min(argumentCount, 2), arguments + argumentCount);
    const auto exists = [](const std::string& name) { return tour::Chapters().contains(name); };
    // The count is tested first, as arguments[1] can be read only after that. One unknown name
    // stops the run before any chapter plays.
    if (argumentCount < 2 || *arguments[1] == '-' || !std::ranges::all_of(named, exists)) {
        fmt::print(stderr, "usage: tour DIR [CHAPTER...]\nchapters: {}\n", engine::Join(tour::ChapterNames(), " "));
        return EXIT_FAILURE;
    }

    bool allPlayed = true;
    // Named chapters play in the order given, otherwise all play by name. The &= still calls the
    // function after a failure, so one failed chapter does not hold up the rest.
    for (const std::string& chapter : named.empty() ? tour::ChapterNames() : named)
        allPlayed &= tour::PlayInOwnProcess(chapter, arguments[1]);
    return allPlayed ? EXIT_SUCCESS : EXIT_FAILURE;
}
