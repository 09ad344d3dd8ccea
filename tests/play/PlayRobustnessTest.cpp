/*
 * Puts the game through kills in the middle of a save, disks that refuse writes, spoiled saves and
 * long random play, and checks that it stays playable and keeps its progress. Games that may crash
 * or hang run in forked processes, which report through a pipe or by their exit code. `Monkey` and
 * `JsonSpoiler` take their choices from fixed seeds, so a failing run or mutation can be made
 * again from its number. Later runs read the data folder that earlier ones left behind, so the
 * order of the runs within a test matters.
 */
#include "autoplay/Mechanic.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Control.h"
#include "engine/ui/Inspect.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "play/PlayTest.h"
#include "vehicle_control/input/Zelk_RebindSaveLoad.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// One compiler family announces the address checker by a macro, the other through `__has_feature`,
// which is tested on a line of its own because a compiler without it cannot parse the call. If
// neither applies, the name stays undefined and counts as 0 in `#if`.
#define ADDRESS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_CHECKED 1
#endif
#endif
#if ADDRESS_CHECKED
#include <sanitizer/allocator_interface.h>
#endif

#include <bit>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;
using namespace Tavrin;
using autoplay::Mechanic;
using testing::IsEmpty;

namespace {

/// The memory the game holds. Under the address checker that is the live heap: its quarantine and allocator
/// caches keep growing the resident set for an hour or more with nothing leaked.
long MebibytesInUse() {
#if ADDRESS_CHECKED
    return long(__sanitizer_get_current_allocated_bytes() >> 20);
#else
    // The first two numbers of statm are the total and the resident size in pages. With pages of
    // 4096 bytes, 25,600 resident pages are 100 MiB. The product is taken before the shift.
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) >> 20;
#endif
}

/// The long forms of these tests run only when this is set; CI runs the short ones.
bool LongForm() {
    // Only the presence of the variable counts, so setting it to 0 also asks for the long form.
    return std::getenv("TAVRIN_LONG_PLAY") != nullptr;
}

Services::StorageService& Storage() {
    return *Services::RuntimeServices::Storage();
}

// A file that cannot be read gives empty text, the same as an empty file.
std::string FileIn(const std::string& folder, std::string_view name) {
    return ReadFile(folder + "/" + std::string(name)).value_or("");
}

// Replaces the whole file and writes the bytes as they are, which spoiled text with null bytes
// needs.
void WriteFileIn(const std::string& folder, std::string_view name, std::string_view text) {
    std::ofstream(folder + "/" + std::string(name), std::ios::binary | std::ios::trunc) << text;
}

/// The names of the files in the folder that were set aside as unreadable.
std::vector<std::string> SetAsideFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            names.push_back(entry.path().filename());
    return names;
}

/// A process of its own that runs `work` and may write lines to the parent. It never returns into the test.
class Child {
public:
    // The pipe is made before the fork so that both processes hold it; each then closes the end it
    // does not use.
    explicit Child(const std::function<void(int lines)>& work) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        // Text still in the buffers would be copied by the fork and printed by both processes.
        std::fflush(nullptr);
        _pid = fork();
        if (_pid == 0) {
            close(ends[0]);
            int status = EXIT_SUCCESS;
            try {
                work(ends[1]);
            } catch (const std::exception& failure) {
                // An exception must not leave the constructor in the child, or the child would
                // carry on with the parent's test. It becomes a failing exit code instead.
                std::fprintf(stderr, "%s\n", failure.what());
                status = EXIT_FAILURE;
            }
            std::fflush(nullptr);
            // Leaves without running exit handlers or static destructors, which belong to the
            // parent's test run. It does not flush the streams either, hence the line before.
            _exit(status);
        }
        // As long as the parent held a writing end, reading would never report the end of the pipe
        // after the child's death.
        close(ends[1]);
        _lines = ends[0];
    }
    // A child that nobody has waited for is killed first and then reaped. Waiting alone could
    // block for ever on a game that loops, and killing alone would leave a zombie.
    ~Child() {
        if (_pid > 0 && !_status) {
            kill(_pid, SIGKILL);
            Finish();
        }
        close(_lines);
    }

    // Goes straight to the pipe without a stream buffer, so nothing said is lost when the process
    // is killed. A line this short is written in one piece, so the reader does not get half of it.
    static void Say(int lines, const std::string& line) {
        const std::string text = line + "\n";
        std::ignore = write(lines, text.data(), text.size());
    }

    /// The next line, or none when the child has ended or has said nothing for that long.
    std::optional<std::string> Next(int milliseconds = 60'000) {
        // Lines already read are handed out before the pipe is touched. If one block brings "saved
        // 3" and "saved 4", the second waits in `_read` for the next call.
        for (;;) {
            if (const std::size_t end = _read.find('\n'); end != std::string::npos) {
                std::string line = _read.substr(0, end);
                _read.erase(0, end + 1);
                return line;
            }
            pollfd waiting{.fd = _lines, .events = POLLIN};
            // The time limit holds for each wait, not for the whole line. With 0, the call only
            // takes what is already there.
            if (poll(&waiting, 1, milliseconds) <= 0)
                return std::nullopt;
            char block[4096];
            const ssize_t size = read(_lines, block, sizeof block);
            // Zero means that the child's end is closed. Text without a line break at that point
            // is dropped.
            if (size <= 0)
                return std::nullopt;
            _read.append(block, size);
        }
    }

    // Only sends the signal; the child still has to be collected by `Finish`.
    void Kill() const { kill(_pid, SIGKILL); }

    /// Its exit code; -1 when a signal ended it.
    int Finish() {
        // A child can be waited for only once, so the result is kept and later calls answer from
        // it.
        if (!_status) {
            int status = 0;
            waitpid(_pid, &status, 0);
            _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return *_status;
    }

    /// Waits that long at most, then kills it and answers none.
    std::optional<int> FinishWithin(float seconds) {
        // Asks every 10 ms whether the child has ended. The time is the sum of the sleeps, so the
        // real wait is somewhat longer than the limit.
        for (float waited = 0; waited < seconds; waited += 0.01f) {
            int status = 0;
            if (waitpid(_pid, &status, WNOHANG) == _pid)
                return *(_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            usleep(10'000);
        }
        Kill();
        Finish();
        return std::nullopt;
    }

private:
    pid_t _pid = -1;
    int _lines = -1;
    // Bytes taken from the pipe but not yet handed out as lines.
    std::string _read;
    // Empty until the child has been reaped; the destructor goes by it.
    std::optional<int> _status;
};

/// Every object of the scene, depth first.
void ForEachObject(const std::function<void(const Object&)>& visit) {
    const std::vector<Object*> roots = Scene::Roots();
    // A stack of its own replaces recursion, so a deep hierarchy costs no call depth. Objects are
    // taken from the back, so the last root is visited first.
    std::vector<const Object*> open(roots.begin(), roots.end());
    while (!open.empty()) {
        const Object* object = open.back();
        open.pop_back();
        visit(*object);
        open.insert(open.end(), object->Children().begin(), object->Children().end());
    }
}

// Being interactable is not enough: a control that is covered or off the screen cannot be pressed.
bool AnyControlIsReachable() {
    return std::ranges::any_of(Scene::FindAll<ui::Control>(), [](const ui::Control* control) {
        return control->IsInteractable() && autoplay::Target(control->Owner()).IsReachable();
    });
}

/// Random play: taps, drags, keys and clicks, held for random times, with pauses, resizes and scene changes. It keeps
/// away from what would end the application.
class Monkey {
public:
    Monkey(autoplay::Player& player, std::uint64_t seed) : _player(player), _random(seed) {}

    void Act() {
        // One number out of 100 picks the action, and each limit is the sum of the shares so far:
        // 30 for plain taps, 15 for taps on a control, down to 2 for a scene change. A 86 falls
        // between 85 and 88 and clicks the mouse.
        const int choice = Pick(100);
        const Vec2 size = _size;
        if (choice < 30) {
            _player.Tap(Somewhere());
        } else if (choice < 45) {
            TapAControl();
        } else if (choice < 60) {
            // At most half the screen in each direction: on a width of 1280, from -640 to 640.
            const Vec2 by(Between(-size.x, size.x) / 2, Between(-size.y, size.y) / 2);
            _player.Drag(Somewhere(), by, Between(0.05f, 1.5f));
        } else if (choice < 70) {
            _player.Hold(Somewhere(), Between(0.1f, 4));
        } else if (choice < 85) {
            _player.HoldKey(Keys[Pick(std::size(Keys))], Between(0.05f, 3));
        } else if (choice < 88) {
            _player.MoveMouseBy(Vec2(Between(-200, 200), Between(-200, 200)));
            _player.SetMouseButton(MouseButton(Pick(2)), true);
            _player.RunFrames(Pick(20) + 1);
            // Both buttons are released because the one that was pressed is not remembered.
            _player.SetMouseButton(MouseButton(0), false);
            _player.SetMouseButton(MouseButton(1), false);
        } else if (choice < 92) {
            _player.SetFocus(false);
            _player.RunFrames(Pick(5) + 1);
            // Focus comes back within the same action, so the actions after it reach a focused
            // game.
            _player.SetFocus(true);
        } else if (choice < 96) {
            // `_size` has to follow each resize, since `Somewhere` draws its points from it.
            _size = Sizes[Pick(std::size(Sizes))];
            _player.Resize(_size);
        } else if (choice < 98) {
            Scene::Load(Pick(4) == 0 ? "MainMenu" : "Gameplay");
            _player.RunFrames(2);
        } else {
            _player.Wait(Between(0.5f, 10));
        }
    }

private:
    /// Exit ends the application.
    static constexpr std::string_view Avoided[] = {"Exit"};
    static constexpr Key Keys[] = {Key::W,         Key::A,          Key::S,         Key::D,       Key::E,
                                   Key::F,         Key::Q,          Key::R,         Key::Space,   Key::Escape,
                                   Key::Enter,     Key::Tab,        Key::LeftShift, Key::UpArrow, Key::DownArrow,
                                   Key::LeftArrow, Key::RightArrow, Key::C,         Key::P,       Key::Digit1};
    static constexpr Vec2 Sizes[] = {{1280, 720}, {1024, 768}, {1680, 720}, {640, 360}, {720, 1280}, {2560, 1080}};

    // The distribution includes its upper end, hence the minus one. A count of 0 would give an
    // upside-down range, so callers make sure there is something to pick.
    int Pick(std::size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(_random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    /// A point on the screen that no avoided control covers.
    Vec2 Somewhere() {
        // Draws points until one is free. It climbs from the object that was hit through its
        // parents, because a tap on the label inside a button presses the button.
        for (;;) {
            const Vec2 point(Between(1, _size.x - 1), Between(1, _size.y - 1));
            const Object* hit = ui::HitAt(point);
            while (hit && std::ranges::count(Avoided, hit->Name()) == 0)
                hit = hit->Parent();
            if (!hit)
                return point;
        }
    }

    // Does nothing when no control can be reached. That takes no game time, so the caller simply
    // goes on to the next action.
    void TapAControl() {
        std::vector<Object*> controls;
        for (ui::Control* control : Scene::FindAll<ui::Control>())
            if (std::ranges::count(Avoided, control->Name()) == 0 && autoplay::Target(control->Owner()).IsReachable())
                controls.push_back(&control->Owner());
        if (!controls.empty())
            _player.Tap(*controls[Pick(controls.size())]);
    }

    autoplay::Player& _player;
    // Each choice draws from this generator in turn, so one more draw anywhere changes everything
    // after it for the same seed.
    std::mt19937_64 _random;
    // Taken to be the size of the player's screen at the start; points would fall outside it
    // otherwise.
    Vec2 _size{1280, 720};
};

class PlayRobustness : public PlayTest {
protected:
    /// Plays at random for so many simulated seconds, watching for faults once a second.
    void PlayAtRandom(float seconds, std::uint64_t seed, const std::function<void(float played)>& everyMinute = {}) {
        Monkey monkey(player, seed);
        // All four are in simulated seconds: the time played, the time of the last check, how long
        // no control has been reachable, and the time of the last call to `everyMinute`.
        float played = 0, checked = 0, noWayOutFor = 0, minute = 0;
        while (played < seconds) {
            // Unscaled time runs on while the game is paused, so a monkey that opens the pause
            // menu still gets to the end.
            const float before = Time::UnscaledNow();
            monkey.Act();
            // `FAIL` leaves only this function, and the test that called it goes on.
            if (Application::quitRequested)
                FAIL() << "the random player ended the game";
            played += Time::UnscaledNow() - before;
            if (played - checked >= 1) {
                // Adds the time since the last check, and starts again at 0 once a control can be
                // reached. Checks 6, 9 and 4 seconds apart without one make 19, which still
                // passes; another second does not. Loading and short cutaways fit in that
                // allowance.
                noWayOutFor = AnyControlIsReachable() ? 0 : noWayOutFor + (played - checked);
                checked = played;
                ASSERT_LT(noWayOutFor, 20) << "no control to press in " << Scene::ActiveName();
                ASSERT_EQ(FirstNonFiniteObject(), "") << "after " << played << " s";
            }
            if (everyMinute && played - minute >= 60)
                everyMinute(minute = played);
        }
    }

    static std::string FirstNonFiniteObject() {
        std::string found;
        ForEachObject([&](const Object& object) {
            const Vec3 position = object.Position();
            // Keeps the first name and skips the rest, since one broken parent can spoil the place
            // of everything below it.
            if (found.empty() && !(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z)))
                found = object.Name();
        });
        return found;
    }

    /// The scene's every object, its place and its turn, to the bit, and the money.
    static std::string Fingerprint() {
        std::string text = Scene::ActiveName() + " " + ToText(Storage().GetMoney()) + "\n";
        ForEachObject([&](const Object& object) {
            const Vec3 position = object.Position();
            const Quat rotation = object.Rotation();
            // Written as raw bits, because decimals could round two slightly different runs to the
            // same text.
            text += Format("{0} {1} {2} {3} {4} {5} {6} {7}\n", object.Name(), std::bit_cast<std::uint32_t>(position.x),
                           std::bit_cast<std::uint32_t>(position.y), std::bit_cast<std::uint32_t>(position.z),
                           std::bit_cast<std::uint32_t>(rotation.x), std::bit_cast<std::uint32_t>(rotation.y),
                           std::bit_cast<std::uint32_t>(rotation.z), std::bit_cast<std::uint32_t>(rotation.w));
        });
        return text;
    }

    /// Progress of every kind that is saved: money, a fitted detail and a quest event.
    void MakeProgress() {
        // The tests build on these values: 750 of money and a fitted battery are what they look
        // for afterwards.
        player.Start();
        Mechanic(player).Fit("Battery");
        Storage().AddMoney(750);
        Quests::QuestEventBus::Publish(Quests::QuestEvents::RaceFinished, "Night Sprint");
        // The history is saved before the forced save, so that both go to disk together.
        Quests::QuestEventBus::SaveHistory();
        Storage().ForceSave();
    }

    std::string Path(std::string_view name) const { return dataFolder.Path() + "/" + std::string(name); }
};

TEST_F(PlayRobustness, BeingKilledWhileSavingKeepsTheLastFlushedProgressWhole) {
    const int moments = LongForm() ? 200 : 10;
    std::mt19937 random(7);
    int flushed = 0;  ///< the money of the last save that the game finished
    for (int moment = 0; moment < moments; ++moment) {
        Child game([&](int lines) {
            player.Start();
            // The money and the quest history of one flush come back together.
            const int money = Storage().GetMoney();
            // A new game has no money and no races. Later, each amount has a race named after it,
            // so money 12 without a race "12" means that the save was torn apart.
            const bool whole =
                money == 0 || Quests::QuestEventBus::HasOccurred(Quests::QuestEvents::RaceFinished, ToText(money));
            Child::Say(lines, Format("start {0} {1} {2}", money, log.Errors().size(), int(whole)));
            for (;;) {
                Storage().AddMoney(1);
                Quests::QuestEventBus::Publish(Quests::QuestEvents::RaceFinished, ToText(Storage().GetMoney()));
                Quests::QuestEventBus::SaveHistory();
                Storage().ForceSave();
                // Said only after the save has returned, so a line "saved 5" promises that 5 is on
                // disk.
                Child::Say(lines, Format("saved {0}", Storage().GetMoney()));
                player.RunFrames();
            }
        });
        const std::optional<std::string> start = game.Next();
        ASSERT_TRUE(start) << "the game did not start";
        int money = 0;
        std::size_t errors = 0;
        bool whole = false;
        // Skips the six characters of "start "; "saved " below has the same length.
        std::istringstream(start->substr(6)) >> money >> errors >> whole;
        // The kill may fall after a save and before its line. If the last line said 41, the next
        // game may find 41 or 42 but nothing else.
        EXPECT_TRUE(money == flushed || money == flushed + 1) << "found " << money << ", last flushed " << flushed;
        EXPECT_EQ(errors, 0u) << "at moment " << moment;
        EXPECT_TRUE(whole) << "the history lacks the race of the money " << money;
        flushed = money;

        // Up to 200 ms, so that the kills land at different points of the save.
        usleep(std::uniform_int_distribution<useconds_t>(0, 200'000)(random));
        game.Kill();
        // Minus one shows that the kill ended the game, and not a fault of its own before that.
        EXPECT_EQ(game.Finish(), -1);
        // The pipe keeps its lines after the writer's death, so what was said between the start
        // and the kill is collected here without waiting.
        while (const std::optional<std::string> line = game.Next(0))
            flushed = std::max(flushed, std::stoi(line->substr(6)));
        ASSERT_FALSE(HasFailure()) << "at moment " << moment;
    }
    // Needs more than one save per kill on average; with too few, the kills would have hit the
    // start of the game and not its saving.
    EXPECT_GT(flushed, moments) << "most moments fell while saving";
    EXPECT_THAT(SetAsideFiles(dataFolder.Path()), IsEmpty());
}

/// A data folder that cannot be written to, and how.
struct PlayOnAFaultyDisk : PlayRobustness, testing::WithParamInterface<const char*> {
    void MakeUnwritable() {
        // No file may grow beyond 16 bytes. By default the first longer write would end the
        // process with a signal; ignored, it makes the write fail with an error that the game has
        // to handle. The restrictions are not lifted again, so this belongs inside an earlier run.
        if (std::string_view(GetParam()) == "full") {
            const rlimit limit{.rlim_cur = 16, .rlim_max = 16};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        } else if (geteuid() == 0) {
            // The superuser may write anywhere; the game runs as nobody instead.
            ASSERT_EQ(setgid(65534), 0);
            // The user goes last: without the superuser's rights the group could no longer be
            // changed.
            ASSERT_EQ(setuid(65534), 0);
        }
    }
};

TEST_P(PlayOnAFaultyDisk, TheGameSaysSoPlaysOnAndKeepsTheOldSave) {
    InEarlierRun([&] { MakeProgress(); });
    const std::string preferences = FileIn(dataFolder.Path(), Preferences::FileName);
    // Without write permission on the folder, files in it cannot be created, renamed or removed.
    if (std::string_view(GetParam()) == "read-only")
        chmod(dataFolder.Path().c_str(), 0555);

    InEarlierRun([&] {
        MakeUnwritable();
        player.Start();
        EXPECT_EQ(Storage().GetMoney(), 750);
        Storage().AddMoney(5);
        Storage().ForceSave();
        EXPECT_TRUE(log.TakeError("Could not save"));
        Mechanic mechanic(player);
        mechanic.Fit("Rear Left Wheel");
        mechanic.TakeOff("Battery");
        // The money in memory goes on from 750 to 755 although the save failed.
        EXPECT_EQ(Storage().GetMoney(), 755);
        player.Quit();
        // Which of these appear depends on the fault, so each is taken if present and none is
        // required.
        for (const char* failure : {"Could not save", "Failed to save", "Saving the preference store failed"})
            std::ignore = log.TakeError(failure);
    });
    chmod(dataFolder.Path().c_str(), 0755);

    // The old save has to be the same byte for byte, and no half-written new one may lie beside
    // it.
    EXPECT_EQ(FileIn(dataFolder.Path(), Preferences::FileName), preferences);
    EXPECT_FALSE(std::filesystem::exists(Path(std::string(Preferences::FileName) + ".new")));
    player.Start();
    EXPECT_EQ(Storage().GetMoney(), 750);
    // The battery was taken off in the run that could not save, so it has to be back.
    EXPECT_TRUE(Mechanic::IsInstalled("Battery"));
}

INSTANTIATE_TEST_SUITE_P(Disks, PlayOnAFaultyDisk, testing::Values("full", "read-only"));

/// Spoils saved JSON in the ways that a failing disk, an old version or a meddling player would.
class JsonSpoiler {
public:
    explicit JsonSpoiler(std::uint64_t seed) : _random(seed) {}

    std::string Spoil(std::string text) {
        // Five equal choices, of which two fall to the default: 3 and 4 both replace a value.
        switch (Pick(5)) {
        case 0:
            // The length kept runs from 0 to the full size, so the text may vanish or stay whole.
            return text.substr(0, Pick(text.size() + 1));
        case 1:
            // The mask is 1 to 255 and never 0, so each flip changes its byte. The text may be
            // empty, which leaves nothing to flip.
            for (int flips = Pick(4) + 1; flips > 0 && !text.empty(); --flips)
                text[Pick(text.size())] ^= char(Pick(255) + 1);
            return text;
        case 2:
            // The literal has 11 characters, so the twelfth choice is its closing zero and puts a
            // null byte into the text.
            return text.insert(Pick(text.size() + 1), 1, "{}[],:\"\\0-e"[Pick(12)]);
        default:
            return ReplaceAValue(std::move(text));
        }
    }

private:
    int Pick(std::size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(_random); }

    /// Puts one of the nasty values in the place of a number, string, literal or container.
    std::string ReplaceAValue(std::string text) {
        const std::vector<std::pair<std::size_t, std::size_t>> values = Values(text);
        if (values.empty())
            return text;
        const auto [start, length] = values[Pick(values.size())];
        // Nesting this deep overflows the stack of a parser that recurses without a limit. The
        // long texts are static so that they are built once per process.
        static const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
        static const std::string deepObjects = [] {
            std::string nested;
            for (int level = 0; level < 20'000; ++level)
                nested += "{\"a\":";
            return nested + "1" + std::string(20'000, '}');
        }();
        static const std::string nasty[] = {"\"x\"",
                                            "0",
                                            "-1",
                                            "1e308",
                                            "-1e308",
                                            "1e999",
                                            "2147483648",
                                            "-2147483649",
                                            "18446744073709551616",
                                            "0.5",
                                            "true",
                                            "null",
                                            "[]",
                                            "{}",
                                            "\"\"",
                                            "[1,2]",
                                            "{\"ID\":7}",
                                            "\"\\u0000\"",
                                            "\"\\ud800\"",
                                            "\"" + std::string(1 << 20, 'z') + "\"",
                                            deep,
                                            deepObjects};
        return text.replace(start, length, nasty[Pick(std::size(nasty))]);
    }

    /// Where the values of the text are, by start and length. Containers count as one value each.
    static std::vector<std::pair<std::size_t, std::size_t>> Values(const std::string& text) {
        std::vector<std::pair<std::size_t, std::size_t>> values;
        // Starts of the containers not yet closed, innermost last.
        std::vector<std::size_t> open;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (c == '"') {
                const std::size_t start = at;
                // A backslash also skips the character after it, so an escaped quote does not end
                // the string. Keys are strings too and are listed like values.
                for (++at; at < text.size() && text[at] != '"'; ++at)
                    at += text[at] == '\\';
                // In an unclosed string the length may reach past the end; `replace` cuts it to
                // what is there.
                values.emplace_back(start, at - start + 1);
            } else if (c == '{' || c == '[') {
                open.push_back(at);
            } else if ((c == '}' || c == ']') && !open.empty()) {
                // A container is listed when it closes, after its contents. `{"a":[1]}` gives "a"
                // at 1 with length 3, 1 at 6 with length 1, the array at 5 with length 3, and the
                // whole at 0 with length 9.
                values.emplace_back(open.back(), at - open.back() + 1);
                open.pop_back();
            } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-') {
                const std::size_t start = at;
                // Looks one character ahead and stops on the last one of the value, because the
                // outer loop steps on by itself. A number such as -1.5e+3 stays in one piece.
                while (at + 1 < text.size() && (std::isalnum(static_cast<unsigned char>(text[at + 1])) ||
                                                std::string_view("+-.").find(text[at + 1]) != std::string_view::npos))
                    ++at;
                values.emplace_back(start, at - start + 1);
            }
        }
        return values;
    }

    std::mt19937_64 _random;
};

/// The values that the game keeps in the preference store.
constexpr std::string_view StoredKeys[] = {"GAME_STATE", "GAME_STATE_VERSION", Quests::QuestEventBus::SaveKeyHistory,
                                           "rebinds"};

/// What a spoiled file may make the game say: that it could not use it.
bool IsAboutASpoiledFile(std::string_view error) {
    return error.find("Failed to load") != std::string_view::npos ||
           error.find("Cannot read the binding overrides") != std::string_view::npos ||
           error.starts_with("QuestManager: quest not found by id");  // saved progress naming no quest
}

TEST_F(PlayRobustness, SpoiledSavesGiveAGameThatCanBePlayedAndSaved) {
    InEarlierRun([&] {
        MakeProgress();
        Zelk_RebindSaveLoad::Save();
    });
    // Whole copies to start from: each mutation spoils one thing and leaves the rest as it was.
    const std::string preferences = FileIn(dataFolder.Path(), Preferences::FileName);
    const std::string profile = FileIn(dataFolder.Path(), "Pelto_SaveData.json");

    const int mutations = LongForm() ? 10'000 : 120;
    constexpr int AtOnce = 4;
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    for (int slot = 0; slot < AtOnce; ++slot)
        folders.push_back(std::make_unique<TemporaryFolder>());

    const auto play = [&](int mutation) {
        // Four folders serve all mutations in turn. Mutation 57 uses folder 1, which is free only
        // because 53 has been finished by then.
        const std::string& folder = folders[mutation % AtOnce]->Path();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        JsonSpoiler spoiler(mutation);
        // Six targets: the two files, then the four stored keys. Mutation 57 leaves 3 and so
        // spoils the second key, while 0 and 1 stand for whole files.
        const std::size_t target = mutation % (std::size(StoredKeys) + 2);
        WriteFileIn(folder, Preferences::FileName, target == 0 ? spoiler.Spoil(preferences) : preferences);
        WriteFileIn(folder, "Pelto_SaveData.json", target == 1 ? spoiler.Spoil(profile) : profile);
        if (target >= 2) {
            // One stored value, spoiled and stored as text, whatever its type was.
            DataFolder::Open(folder);
            Preferences::Load();
            const std::string_view key = StoredKeys[target - 2];
            // A key without a stored string falls back to its number written as text, so the
            // version is spoiled as well.
            Preferences::SetString(key, spoiler.Spoil(Preferences::GetString(key, ToText(Preferences::GetInt(key)))));
            Preferences::Flush();
            DataFolder::Close();
        }

        return std::make_unique<Child>([folder](int) {
            // Made before the game, so that it also records what is said during the start.
            LogRecord record;
            autoplay::Player game(folder);
            game.Start();
            game.Wait(1);
            // An exception here ends the child with a failing exit code, which the parent sees as
            // anything but 0.
            if (Scene::ActiveName() != "Gameplay" || !Storage().GetActiveCarState() || !AnyControlIsReachable())
                throw autoplay::Failure("The game is not playable");
            Mechanic(game).LookAt(Mechanic::Car().Owner().Position());
            Storage().AddMoney(1);
            Storage().ForceSave();
            game.Quit();
            for (const std::string& error : record.Errors())
                if (!IsAboutASpoiledFile(error))
                    throw autoplay::Failure(error);
            // Counted before the file is read again. The spoiled file may have been reported
            // already; only a further report means that the new save is bad.
            const int setAside = record.Count("is unreadable");
            DataFolder::Open(folder);
            Preferences::Load();
            if (Preferences::GetInt("GAME_STATE_VERSION") != 2 || record.Count("is unreadable") > setAside)
                throw autoplay::Failure("The new save cannot be read");
        });
    };

    std::vector<std::pair<int, std::unique_ptr<Child>>> running;
    // Fills up to four children, then waits for the oldest before starting another. The order
    // matters, since the next mutation reuses the folder of the oldest.
    for (int mutation = 0; mutation < mutations || !running.empty();) {
        if (mutation < mutations && running.size() < AtOnce) {
            running.emplace_back(mutation, play(mutation));
            ++mutation;
            continue;
        }
        auto& [which, game] = running.front();
        // A crash by a signal gives -1, a failure its exit code and a hang no value; none of them
        // equals 0.
        EXPECT_EQ(game->FinishWithin(120), 0) << "mutation " << which << " crashed, hung or failed";
        running.erase(running.begin());
    }
}

TEST_F(PlayRobustness, RandomPlayFindsNoCrashNoNaNNoDeadEndAndNoLeak) {
    const float seconds = LongForm() ? 2 * 3600 : 180;
    player.Start();
    std::optional<long> baseline;
    long highest = 0;
    const auto watchMemory = [&](float played) {
        const long mebibytes = MebibytesInUse();
        // Growth is measured from ten minutes on, when the first loads are over. The short form
        // plays 180 seconds, so it never sets a baseline and leaves memory unchecked.
        if (played >= 600 && !baseline)
            baseline = mebibytes;
        highest = std::max(highest, mebibytes);
        if (LongForm())
            std::printf("after %.0f s: %ld MiB\n", played, mebibytes), std::fflush(stdout);
    };
    PlayAtRandom(seconds, 11, watchMemory);
    if (baseline)
        EXPECT_LT(highest - *baseline, 64) << "memory grew from " << *baseline << " MiB";
}

TEST_F(PlayRobustness, TheSameSeedAndInputsGiveTheSameGame) {
    const auto play = [&] {
        // Two seeds are fixed, one for the game and one for the random player; the runs are
        // comparable only with both.
        player.Start({.seed = 5});
        PlayAtRandom(40, 3);
        return Fingerprint();
    };
    const std::string first = InEarlierRun(play);
    const std::string second = InEarlierRun(play);
    // Two empty fingerprints would be equal as well, so the text must have some length.
    EXPECT_GT(first.size(), 1000u);
    // Compares inside `EXPECT_TRUE`, which keeps two very long texts out of the failure message.
    EXPECT_TRUE(first == second) << "the runs went apart";
}

}  // namespace
