/*
 * Starts the built game as a separate process and judges it from outside, by its exit code, its
 * output, its window and its answer to signals and real input. Launch gives the game the test's
 * own data folder, and ExpectRefusal adds the rule for a failed start: exit code 1 and a single
 * line that holds the reason. Tests that need a window create the virtual display before the game,
 * so it outlives the process.
 */
#include "support/Program.h"
#include "autoplay/Player.h"
#include "engine/core/Text.h"
#include "engine/storage/DataFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

using testing::HasSubstr;

namespace {

class ProgramTest : public testing::Test {
protected:
    // Expects the game beside the test binary, whose path the link gives. Options are cut at
    // spaces, so a value cannot hold one: "--size 1280" becomes two arguments after the data
    // folder.
    Program Launch(const std::string& options) const {
        std::vector<std::string> command = engine::Split(options, ' ');
        const std::string game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tavrin");
        command.insert(command.begin(), {game, "--data", data.Path()});
        return Program(command);
    }

    void ExpectRefusal(const std::string& options, const std::string& reason) const {
        Program game = Launch(options);
        EXPECT_EQ(game.Finish(), 1) << options;
        EXPECT_THAT(game.Output(), HasSubstr(reason));
        // One newline means one line, so a reason buried in a longer log fails here.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }

    TemporaryFolder data;
};

TEST_F(ProgramTest, HelpNamesTheOptionsAndTheScenes) {
    Program game = Launch("--help");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_THAT(game.Output(), testing::AllOf(HasSubstr("--fullscreen"), HasSubstr("MainMenu")));
}

TEST_F(ProgramTest, ABadOptionGetsOneClearLine) {
    ExpectRefusal("--speed", "--speed");
    ExpectRefusal("--size 1280", "WxH");
    // Has the right form but no width, and must be refused with the same hint as a missing height.
    ExpectRefusal("--size 0x720", "WxH");
    ExpectRefusal("--input voice", "voice");
    ExpectRefusal("--scene Moon", "Moon");
}

TEST_F(ProgramTest, NoDisplayGetsOneClearLine) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    // With WAYLAND_DISPLAY unset, a Wayland client still tries a default socket in this folder, so
    // it is pointed at one that has none.
    setenv("XDG_RUNTIME_DIR", data.Path().c_str(), 1);
    ExpectRefusal("--size 640x360", "display");
}

TEST_F(ProgramTest, ADataFolderThatIsInUseGetsOneClearLine) {
    const VirtualDisplay display;
    // The test itself holds the folder that the game is then given. The display is there so that
    // the refusal can only be about the folder.
    engine::DataFolder::Open(data.Path());
    ExpectRefusal("--size 640x360", data.Path());
    engine::DataFolder::Close();
}

TEST_F(ProgramTest, ItOpensAWindowAndQuitsOnAnInterrupt) {
    const VirtualDisplay display;
    Program game = Launch("--size 640x360");
    // The search waits for the window, so the interrupt is sent after it has opened.
    EXPECT_THAT(display.Do("search --sync --name Tavrin getwindowgeometry"), HasSubstr("640x360"));
    game.Signal(SIGINT);
    EXPECT_EQ(game.Finish(), 0) << game.Output();
}

TEST_F(ProgramTest, ItTakesRealClicksAndKeysAndQuitsByItsExitButton) {
    // Where the button lies, as a player of code finds it at the same size.
    TemporaryFolder elsewhere;
    autoplay::Player finder(elsewhere.Path());
    finder.Start({.scene = "MainMenu", .input = autoplay::Input::Keyboard, .size = {640, 360}});
    finder.AwaitControl("Exit");
    const engine::Vec2 exit = autoplay::Target("Exit").PressPoint();
    finder.Quit();

    const VirtualDisplay display;
    Program game = Launch("--size 640x360 --input keyboard --scene MainMenu");
    display.Do("search --sync --name Tavrin windowfocus --sync");
    // Input sent before the menu is up could be lost, so the test waits for its message.
    ASSERT_TRUE(game.AwaitOutput("Main menu entry point")) << game.Output();
    display.Do("key Down key Up mousemove --window %1 320 180 sleep 0.3");
    // The press point counts y from the bottom and the pointer from the top: a point at y 100 is
    // clicked at 360 - 100 = 260.
    display.Do(engine::Format("search --name Tavrin mousemove --window %1 {0} {1} sleep 0.3 click 1",
                              engine::RoundToInt(exit.x), 360 - engine::RoundToInt(exit.y)));
    EXPECT_EQ(game.Finish(), 0) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr("Application shutdown"));
}

TEST_F(ProgramTest, AnInstalledCopyRunsFromAnywhereWithItsAssetsEntryAndIcon) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    TemporaryFolder prefix;
    Program install({"cmake", "--install", build, "--prefix", prefix.Path()});
    ASSERT_EQ(install.Finish(), 0) << install.Output();
    for (const char* file : {"share/applications/tavrin.desktop", "share/icons/hicolor/256x256/apps/tavrin.png",
                             "share/tavrin/Localization/l10n.json"})
        EXPECT_TRUE(std::filesystem::exists(prefix.Path() + "/" + file)) << file;

    const VirtualDisplay display;
    // The shell takes the program's path as $0 and its options as $@. Because exec replaces the
    // shell, the interrupt below reaches the game, and starting in / shows that the assets are
    // found without help from the working folder.
    Program game({"sh", "-c", "cd / && exec \"$0\" \"$@\"", prefix.Path() + "/bin/tavrin", "--data", data.Path(),
                  "--size", "640x360", "--scene", "MainMenu"});
    EXPECT_TRUE(game.AwaitOutput("Main menu entry point")) << game.Output();
    game.Signal(SIGINT);
    EXPECT_EQ(game.Finish(), 0) << game.Output();
}

}  // namespace
