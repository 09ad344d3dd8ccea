/*
 * Turns the command line into the options that start the host and name a scene to load. The parser
 * first writes each given option straight into its bound variable; the size, the data folder and
 * the input are then worked out from those, so that defaults fill only what was left out. A bad
 * option leaves as an exception, while a request for help returns normally with the text in
 * `help`.
 */
#include "app/LaunchOptions.h"

#include "app/Scenes.h"
#include "engine/core/Text.h"

#include <CLI/CLI.hpp>

#include <random>

using namespace engine;

namespace Tavrin::App {
namespace {

constexpr int SmallestSide = 160;
constexpr int LargestSide = 8192;

std::string DefaultDataFolder() {
    // A relative path is passed over in favour of HOME: with HOME=/home/user the result is
    // /home/user/.local/share/tavrin.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::string(dataHome) + "/tavrin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/tavrin";
    throw std::runtime_error("HOME is not set: name a data folder with --data");
}

void ReadSize(const std::string& text, Window::Options& window) {
    const std::vector<std::string> sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        // Text that does not split into two parts, or a part that is no number, counts as 0 and so
        // fails the range check below: "800" and "800xtall" end in the same message as "800x90".
        const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (pixels < SmallestSide || pixels > LargestSide)
            throw std::runtime_error(Format("--size: {0} is not WxH with sides from {1} to {2}, such as 1280x720", text,
                                            SmallestSide, LargestSide));
        return pixels;
    };
    window.width = side(0);
    window.height = side(1);
}

}  // namespace

LaunchOptions LaunchOptions::Parse(int argumentCount, const char* const* arguments) {
    LaunchOptions options;
    Host::Options& host = options.host;
    std::string size = "1280x720";
    std::string input;

    CLI::App parser("Tavrin: build a car in a snowy garage and keep it running through the winter.", "tavrin");
    parser.add_option("--data", host.loop.dataFolder, "The folder for saved games (default: ~/.local/share/tavrin)")
        ->option_text("DIR");
    parser.add_option("--size", size, "The window's size (default: 1280x720)")->option_text("WxH");
    parser.add_flag("--fullscreen", host.window.fullscreen, "Fill the screen");
    parser.add_option("--input", input, "How to play (default: touch when there is a touch screen)")
        ->check(CLI::IsMember({"touch", "keyboard"}))
        ->option_text("touch|keyboard");
    parser.add_option("--scene", options.scene, "Start as usual, then load one of: " + Join(SceneNames(), ", "))
        ->check(CLI::IsMember(SceneNames()))
        ->option_text("NAME");
    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::CallForHelp&) {
        return {.help = parser.help()};
    }

    host.window.title = "Tavrin";
    ReadSize(size, host.window);
    host.loop.seed = std::random_device()();
    if (host.loop.dataFolder.empty())
        host.loop.dataFolder = DefaultDataFolder();
    // Without --input the field keeps the host's own default, so "keyboard" has to store an
    // explicit false.
    if (!input.empty())
        host.touchInput = input == "touch";
    return options;
}

}  // namespace Tavrin::App
