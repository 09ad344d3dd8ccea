#pragma once

#include "autoplay/Player.h"
#include "gameplay/GameplayEntryPoint.h"
#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/assembly/InstalledDetail.h"
#include "workshop/car/CarView.h"

namespace autoplay {

/// Plays the gameplay scene on foot, with the player's thumbs or with keys and mouse, whichever the game was started
/// for. It finds its own way around the car and the furniture. What it cannot do, it throws as a Failure.
///
///     Mechanic mechanic(player);
///     mechanic.StartInCar();              // or: player.Start(); mechanic.Fit("Battery"); ...
///     mechanic.DriveAhead(30);
class Mechanic {
public:
    explicit Mechanic(Player& player) : _player(player) {}

    // Shortcuts for tests that are about something else.

    /// Starts the game and has the car assembled at once, with the quest events that go with that.
    void StartWithFinishedCar(const Launch& launch = {});
    /// The same, and gets in.
    void StartInCar(const Launch& launch = {});

    // Walking and looking

    void LookAt(engine::Vec3 point);
    /// To within some 20 cm.
    void WalkTo(engine::Vec3 place);
    /// Walks to where the look ray reaches a collider on or below that object, and aims at it.
    void Approach(const engine::Object& thing);

    // The two buttons. Each fails unless it carries that command.

    void Use(Tavrin::InputCommandTypes command);
    void UseAlt(Tavrin::InputCommandTypes command);

    // Work on the car

    void PickUp(std::string_view detailId) { PickUp(Loose(detailId)); }
    void PickUp(const Tavrin::Car::DetachedDetailView& detail);
    /// Carries the held detail to its ghost and puts it on.
    void InstallHeld();
    /// Fetches a loose detail and puts it on.
    void Fit(std::string_view detailId);
    /// Fits all that is missing, parents first.
    void FitAll();
    /// Tries to take a detail off, into the hands.
    void TakeOff(std::string_view detailId);
    /// Opens or shuts a door or lid, unless it is so already.
    void SetDoor(std::string_view detailId, bool open);

    // The car

    /// Opens the driver's door, stands in it and presses the button. The car may refuse.
    void TryToGetIn();
    /// Returns when the car can be driven.
    void GetIn();
    /// Holds the throttle until the car has covered that distance.
    void DriveAhead(float metres);
    void Stop();
    /// Stops, and returns when the player is on foot.
    void GetOut();

    // What there is to see

    static Tavrin::Game::GameplayEntryPoint& Game();
    static Tavrin::Car::CarView& Car() { return *Game()._carView; }
    static Tavrin::Car::InstalledDetail& Slot(std::string_view detailId);
    /// The one of that id that lies about or is being carried.
    static Tavrin::Car::DetachedDetailView& Loose(std::string_view detailId);
    static Tavrin::Car::DetachedDetailView* Held();
    static bool IsInstalled(const std::string& detailId);
    static Tavrin::InputCommandTypes MainCommand();
    static Tavrin::InputCommandTypes AltCommand();
    template <class Mode>
    static bool IsIn() {
        return dynamic_cast<Mode*>(Game().PlayerModes().CurrentState());
    }

private:
    void DragLook(engine::Vec2 pixels);
    void WalkStraightTo(engine::Vec3 place);
    void Follow(const std::vector<engine::Vec3>& way);
    void PressButton(const char* name, engine::Key key);
    void HoldPedalUntil(const char* name, engine::Key key, const std::function<bool()>& done, float seconds);

    Player& _player;
};

}  // namespace autoplay
