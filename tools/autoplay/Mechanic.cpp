/*
 * Plays the workshop as a person would, by walking, turning the view and pressing buttons or keys,
 * while reading the game's own state to choose targets and to tell when a move is done. What a
 * button does depends on where the view points, so an interaction first runs Approach, which finds
 * a place, walks there and aims, and then Use or UseAlt, which compare the offered command before
 * pressing. Touch and keyboard differ only in the few methods that send input. A missing way,
 * target or command is thrown as a Failure.
 */
#include "autoplay/Mechanic.h"

#include "autoplay/Footpaths.h"
#include "content/GameLayers.h"
#include "content/models/Saloon.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Container.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/car/CarActivationTrigger.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/states/CarStates.h"
#include "workshop/player/states/FPSState.h"

using namespace engine;
using namespace Tavrin;
using enum InputCommandTypes;

namespace autoplay {
namespace {

constexpr float AimTolerance = 0.25f;    ///< degrees
constexpr float PlaceTolerance = 0.08f;  ///< metres
constexpr float ComfortableReach = 1.9f;
constexpr float StickTravel = 100;  ///< pixels at a screen height of 720

Object& Body() {
    return Mechanic::Game()._playerView->Owner();
}

Object& Eye() {
    return Ref(Characters::LiveCameraIn(Body()))->Owner();
}

/// Degrees to the right and downwards.
Vec2 TurnTowards(Vec3 point) {
    const Vec3 wanted = EulerAngles(LookRotation(point - Eye().Position()));
    const Vec3 now = Eye().WorldEuler();
    // The differences wrap round: from 350 to 10 degrees is a turn of 20, not of -340.
    return {DeltaAngle(now.y, wanted.y), DeltaAngle(now.x, wanted.x)};
}

/// Whether the look ray, with the hands as they are now, would find the thing.
bool WouldSee(Vec3 eye, Vec3 point, const Object& thing) {
    const Characters::RayCastConfig& ray = *Mechanic::Game()._raycastConfig;
    // The hands change what can be found. With an installable detail in them only the car and
    // install targets count, so pick up before looking for a slot.
    const bool seeksGhost = Mechanic::Held() && Mechanic::Held()->IsInstallable();
    const LayerMask seen = seeksGhost
                               ? ray.CarLayer | ray.InstallTarget
                               : ray.CarLayer | ray.DetailLayer | ray.ScrewLayer | ray.NPCLayer | ray.RayCastBlock;
    // Scenery does not stop the look ray, but nobody aims at what they cannot see.
    const auto hit = Physics::Raycast({eye, point - eye}, ComfortableReach,
                                      {seen | LayerMask::Of(GameLayers::Obstacle), Triggers::Ignore});
    // The nearest hit must belong to the thing, so whatever stands in front spoils the view. A
    // screw in front does too, even one that is part of the thing.
    return hit && hit->collider->Owner().IsWithin(thing) && hit->collider->Owner().Layer() != GameLayers::Screw;
}

/// A point of the thing that can be aimed at from that place, even when standing a little off.
std::optional<Vec3> AimPointFrom(Vec3 place, const Object& thing) {
    // Only the first collider found is aimed at, and a thing without one cannot be approached.
    const Collider* collider = thing.GetInChildren<Collider>();
    if (!collider)
        return std::nullopt;
    const Bounds bounds = collider->WorldBounds();
    // The present height of the eye above the body is carried over to the place, so it can be
    // judged without walking there.
    const Vec3 eye = place + Axis::Up * (Eye().Position().y - Body().Position().y);
    if (Distance(eye, bounds.ClosestPoint(eye)) > ComfortableReach || Distance(Flat(eye), Flat(bounds.Center())) < 0.6f)
        return std::nullopt;
    for (const Vec3& side : {Vec3(0), Axis::Up, Axis::Down, Axis::Back, Axis::Forward}) {
        // The centre is tried first, then points at 0.7 of the half height and 0.97 of the half
        // length. With a half length of 1 m, the last two lie 0.97 m from the centre.
        const Vec3 point = bounds.Center() + side * Vec3(0, 0.7f, 0.97f) * bounds.Extents();
        // The view must hold from the eye's place and from 12 cm off on four sides, since a walk
        // may end up to about 8 cm from its mark.
        const auto works = [&](Vec3 off) { return WouldSee(eye + off * 0.12f, point, thing); };
        if (std::ranges::all_of(std::array{Vec3(0), Axis::Left, Axis::Right, Axis::Forward, Axis::Back}, works))
            return point;
    }
    return std::nullopt;
}

void Expect(InputCommandTypes actual, InputCommandTypes wanted) {
    if (actual != wanted)
        throw Failure(Format("The button offers {0}, not {1}, at {2}", actual, wanted, Body().Position()));
}

float CarSpeed() {
    return Length(Mechanic::Car()._carRigidbody->Velocity());
}

}  // namespace

void Mechanic::StartWithFinishedCar(const Launch& launch) {
    _player.Start(launch);
    // The container belongs to the scene, so it can be asked only after the launch.
    Container::OfScene()->Resolve<Car::ICarController>().AssembleCar();
    _player.Wait(1.1f);
}

void Mechanic::StartInCar(const Launch& launch) {
    StartWithFinishedCar(launch);
    GetIn();
}

void Mechanic::LookAt(Vec3 point) {
    const Characters::PlayerConfig& config = *Game()._playerConfig;
    const float degreesPerPixel = config.LookRotationSensitivity * Time::PhysicsStep();
    for (int attempt = 0; attempt < 12; ++attempt) {
        const Vec2 turn = TurnTowards(point);
        if (Length(turn) < AimTolerance)
            return;
        // Each stroke covers nine tenths of the turn and the next measures again: 30 degrees leave
        // 3, then 0.3, then 0.03, which is within tolerance. The limit on length keeps the stroke
        // on the screen, and y is negated because turns count downwards while pixels count
        // upwards.
        DragLook(ClampLength(Vec2(turn.x, -turn.y) / degreesPerPixel * 0.9f, Screen::size.y * 0.3f));
    }
    throw Failure("Cannot look at " + ToText(point));
}

/// One short stroke, and a wait for the view to come to rest.
void Mechanic::DragLook(Vec2 pixels) {
    // Right of the centre, well away from where WalkStraightTo puts the thumb that walks.
    const Vec2 start = Screen::size * Vec2(0.6f, 0.5f);
    if (Application::touchInput) {
        const Finger finger = _player.Press(start);
        _player.RunFrames();
        _player.MoveBy(finger, pixels);
        _player.RunFrames();
        _player.Lift(finger);
    } else {
        // The pointer gets to the start a frame before the button goes down, so that this jump is
        // not part of the drag.
        _player.MoveMouseBy(start - Mouse::Position());
        _player.RunFrames();
        _player.SetMouseButton(MouseButton::Left, true);
        _player.RunFrames();
        _player.MoveMouseBy(pixels);
        _player.RunFrames();
        _player.SetMouseButton(MouseButton::Left, false);
    }
    // LookAt measures again straight after this, and a view still in motion would make it correct
    // the same error twice.
    _player.RunFrames(7);
}

void Mechanic::WalkTo(Vec3 place) {
    // Cells are 0.2 m apart, so no place is further than 0.141 m from the nearest one. A limit of
    // 0.15 m therefore always leaves a cell to aim for, though it may be blocked.
    const auto way = FindFootpath(Body().Position(), [&](Vec3 at) { return Distance(Flat(at), Flat(place)) < 0.15f; });
    if (!way)
        throw Failure("There is no way to " + ToText(place));
    Follow(*way);
}

void Mechanic::Follow(const std::vector<Vec3>& way) {
    for (const Vec3& corner : way)
        WalkStraightTo(corner);
}

void Mechanic::WalkStraightTo(Vec3 place) {
    const auto remaining = [&] { return Flat(place - Body().Position()); };
    // This also spares the code below from taking a direction out of almost no distance.
    if (Length(remaining()) < PlaceTolerance)
        return;
    // The walk goes where the body faces, so the turn comes first. The point lies 100 m on and 25
    // m down, which tilts the view by some 14 degrees.
    LookAt(Eye().Position() + Normalized(remaining()) * 100.f + Axis::Down * 25.f);
    // Measured along the heading, not as a distance: passing slightly to one side still counts as
    // arriving, and so does overshooting, where the value turns negative.
    const auto hasArrived = [&] { return Dot(remaining(), Body().Forward()) < PlaceTolerance * 0.7f; };
    // Two seconds and one more for each metre, so 6 m may take 8 s.
    const float seconds = 2 + Length(remaining());
    if (Application::touchInput) {
        const Finger finger = _player.Press(Screen::size * Vec2(0.15f, 0.25f));
        _player.RunFrames();
        // The travel scales with the screen: 100 pixels at a height of 720 become 150 at 1080.
        _player.MoveBy(finger, {0, StickTravel * Screen::size.y / 720});
        _player.Await("walking to " + ToText(place), hasArrived, seconds);
        _player.Lift(finger);
    } else {
        _player.SetKey(Key::W, true);
        _player.Await("walking to " + ToText(place), hasArrived, seconds);
        _player.SetKey(Key::W, false);
    }
    _player.RunFrames();
}

void Mechanic::Approach(const Object& thing) {
    // A walk can end a little off its mark, from where the view may be worse: the next try goes elsewhere.
    constexpr float Elsewhere = 0.3f;  // metres from a place that has failed
    std::vector<Vec3> failed;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<Vec3> aim;
        const auto untried = [&](Vec3 place) {
            return std::ranges::none_of(failed,
                                        [&](Vec3 spot) { return Distance(Flat(spot), Flat(place)) < Elsewhere; });
        };
        // The test stores its aim point as it goes. The search ends at the first place accepted,
        // so after a success aim belongs to the end of the way.
        const auto way = FindFootpath(Body().Position(), [&](Vec3 place) {
            return untried(place) && (aim = AimPointFrom(place, thing)).has_value();
        });
        if (!way)
            break;
        Follow(*way);
        LookAt(*aim);
        // The planned place was only a forecast. This checks the middle of the view as it really
        // is after the walk.
        if (WouldSee(Eye().Position(), Eye().Position() + Eye().Forward(), thing))
            return;
        // The spot actually reached is noted, and the next search avoids everything within
        // Elsewhere of it.
        failed.push_back(Body().Position());
    }
    throw Failure("There is no place from which to reach " + thing.Path());
}

void Mechanic::Use(InputCommandTypes command) {
    // One button serves many commands, so a wrong offer is stopped before the press instead of
    // doing something else.
    Expect(MainCommand(), command);
    PressButton("On Foot/Interact", Key::E);
}

void Mechanic::UseAlt(InputCommandTypes command) {
    Expect(AltCommand(), command);
    PressButton("Alt Interact", Key::Q);
}

void Mechanic::PressButton(const char* name, Key key) {
    if (Application::touchInput)
        _player.Tap(name);
    else
        _player.TapKey(key);
}

void Mechanic::PickUp(const Car::DetachedDetailView& detail) {
    Approach(detail.Owner());
    Use(Grab);
    _player.Wait(0.3f);
}

void Mechanic::InstallHeld() {
    // The held detail's ID names its slot, so this has to follow a successful PickUp.
    Approach(Slot(Ref(Held())->ID).Owner());
    Use(Install);
}

void Mechanic::Fit(std::string_view detailId) {
    PickUp(detailId);
    InstallHeld();
}

void Mechanic::FitAll() {
    for (const Car::InstalledDetail* slot : Car().Slots()) {
        // Filled slots are passed over, so this can also finish a car that is partly built.
        if (!IsInstalled(slot->ID))
            Fit(slot->ID);
    }
}

void Mechanic::TakeOff(std::string_view detailId) {
    Approach(Slot(detailId).Owner());
    UseAlt(Uninstall);
    _player.Wait(0.3f);
}

void Mechanic::SetDoor(std::string_view detailId, bool open) {
    const auto& door = Slot(detailId).Owner().Require<Car::CarDoor>();
    // The command toggles the door, so pressing it when the door is already as wanted would undo
    // that.
    if (door.IsOpen() == open)
        return;
    Approach(door.Owner());
    Use(OpenClose);
    // _transitionSpeed is used as a duration in seconds, with a little added.
    _player.Wait(door._transitionSpeed + 0.1f);
}

void Mechanic::TryToGetIn() {
    // The door comes first because SetDoor may walk elsewhere to reach it, which would undo the
    // walk to the exit point.
    SetDoor(Car().DriverDoor->ID, true);
    WalkTo(Car().Owner().PointToWorld(Models::Saloon::DriverExit));
    LookAt(Car().PlayerTransform->Position());
    // From behind the pillar the seat may be hidden by the rear door, which has a command of its own.
    if (MainCommand() != EnterCar)
        LookAt(Car().Owner().PointToWorld(Models::Saloon::Layout().roof));
    Use(EnterCar);
}

void Mechanic::GetIn() {
    TryToGetIn();
    // TryToGetIn ends with the press. Whether it worked shows only in the player's state, which is
    // awaited here.
    _player.Await("getting in", IsIn<Characters::DrivingState>, 2);
    _player.RunFrames(2);
}

void Mechanic::DriveAhead(float metres) {
    const Vec3 start = Car().Owner().Position();
    // The distance is a straight line from the start, so a curved drive counts for less than its
    // length. 100 m may take 35 s, and the car is left rolling.
    HoldPedalUntil("Gas", Key::W, [&] { return Distance(start, Car().Owner().Position()) >= metres; }, 10 + metres / 4);
}

void Mechanic::Stop() {
    // Held any longer, the brake would start to reverse.
    HoldPedalUntil("Touch Controls/Brake", Key::S, [] { return CarSpeed() < 1; }, 15);
    // The handbrake is held until the button that GetOut presses next can be seen.
    HoldPedalUntil("Handbrake", Key::Space, [this] { return _player.Sees("Leave Car"); }, 10);
}

void Mechanic::HoldPedalUntil(const char* name, Key key, const std::function<bool()>& done, float seconds) {
    // Without this, a car that already stands would get a touch of the brake and could start to
    // reverse.
    if (done())
        return;
    if (Application::touchInput) {
        const Finger finger = _player.Press(name);
        _player.Await(name, done, seconds);
        _player.Lift(finger);
    } else {
        _player.SetKey(key, true);
        _player.Await(name, done, seconds);
        _player.SetKey(key, false);
    }
}

void Mechanic::GetOut() {
    Stop();
    PressButton("Leave Car", Key::E);
    _player.Await("getting out", IsIn<Characters::FPSState>, 1);
    _player.RunFrames(2);
}

Game::GameplayEntryPoint& Mechanic::Game() {
    // Looked up afresh on each call, so the result belongs to the scene that is loaded now.
    auto* game = Scene::Find<Game::GameplayEntryPoint>();
    if (!game)
        throw Failure("The gameplay scene is not loaded");
    return *game;
}

Car::InstalledDetail& Mechanic::Slot(std::string_view detailId) {
    for (Car::InstalledDetail* slot : Car().Slots()) {
        if (slot->ID == detailId)
            return *slot;
    }
    throw Failure(Format("The car has no slot for {0}", detailId));
}

Car::DetachedDetailView& Mechanic::Loose(std::string_view detailId) {
    for (auto* detail : Scene::FindAll<Car::DetachedDetailView>()) {
        // A detail beneath a slot is part of the car, not lying about. If several loose ones share
        // the ID, the first found is returned.
        if (detail->ID == detailId && !detail->Owner().GetInParents<Car::InstalledDetail>())
            return *detail;
    }
    throw Failure(Format("No {0} lies about", detailId));
}

Car::DetachedDetailView* Mechanic::Held() {
    // Null while the hands are empty, which WouldSee tests for.
    return Game().PlayerState().HoldedDetail().Value();
}

bool Mechanic::IsInstalled(const std::string& detailId) {
    return Container::OfScene()->Resolve<Car::ICarConstructorService>().IsInstalled(detailId);
}

InputCommandTypes Mechanic::MainCommand() {
    return Game().PlayerController()->MainCommand().Value()->Type();
}

InputCommandTypes Mechanic::AltCommand() {
    return Game().PlayerController()->AltCommand().Value()->Type();
}

}  // namespace autoplay
