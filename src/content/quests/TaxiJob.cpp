#include "content/quests/TaxiJob.h"

#include "content/models/Person.h"
#include "content/screens/kit/Kit.h"
#include "content/town/RoadNetwork.h"
#include "engine/geometry/Shapes.h"
#include "engine/services/TypeRegistry.h"

using namespace engine;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

using Quests::Ui::Windows::Taxi::TaxiPresenter;
using Quests::Ui::Windows::Taxi::TaxiView;

constexpr std::string_view PassengerResource = "Passenger";
constexpr int RouteCount = 8;
constexpr float Kerb = 6.3f;  ///< from the centre line, on the right: where passengers wait
constexpr float RouteStart = 35;
constexpr float RouteEnd = 165;
constexpr float SignWidth = 60;    ///< before the time left, with its gap
constexpr float OverHead = 2.05f;  ///< where the marker's pin stands, just clear of the passenger's hat

/// Along the right-hand kerb of one road, in the direction of travel.
Spline RouteAlong(const Town::Road& road) {
    std::vector<Vec3> points;
    for (float distance = RouteStart; distance <= RouteEnd + 0.1f; distance += 10)
        points.push_back(road.PointAt(distance, Kerb));
    return Spline::Through(points);
}

Shape Ring() {
    constexpr Color Glow = Color::Hex(0xffb840);
    Shape ring = Shapes::Torus(0.5f, 0.045f, 48, 8).Scale({1, 0.35f, 1}).Move(0, 0.04f, 0);
    ring += Shapes::Torus(0.43f, 0.012f, 48, 6).Scale({1, 0.5f, 1}).Move(0, 0.03f, 0);
    return ring.Paint({Glow, int(Models::Finish::Glow)});
}

void BuildPassenger(Object& passenger) {
    Models::AddModel(passenger, "Model",
                     Models::Person({.coat = Color::Hex(0x35507a),
                                     .trousers = Color::Hex(0x2b2623),
                                     .hat = Color::Hex(0xd8d2c6),
                                     .scarf = Color::Hex(0xe9b93a)}));
}

void BuildTaxiView(Object& root) {
    Object& screen = AddSafeArea(AddCanvas("Taxi Time", 0, &root));
    auto& view = root.Add<TaxiView>();
    // In the quest card's corner, which a fare leaves empty: the middle of the screen above the car is the chase
    // view's roof line, and its top belongs to the mission gauges and toasts.
    view._timeLeftLabel = AddText(screen, "Time Left", "",
                                  {.at = Inset(Anchor::TopLeft, {SignWidth, 0}),
                                   .type = Type::Display,
                                   .align = TextAlign::Left,
                                   .size = 64,
                                   .oneLine = true,
                                   .overWorld = true});
    // The taxi switch's sign before the figure, which comes and goes with it.
    AddIcon(view._timeLeftLabel->Owner(), "Sign", "taxi",
            {.at = {.anchor = Anchor::Left, .offset = {-Metrics::Gap, 0}, .pivot = Vec2(1, 0.5f)},
             .size = SignWidth - Metrics::Gap,
             .color = Palette::Amber});
}

}  // namespace

Quests::TaxiManager& AddTaxiJob() {
    // Templates outlive the scene: a scene built again reuses them rather than making new ones.
    if (!Resources::LoadTemplate(PassengerResource)) {
        Resources::RegisterTemplate(std::string(PassengerResource), BuildPassenger);
        Resources::RegisterTemplate("TaxiView", BuildTaxiView);
    }
    TypeRegistry::Add<TaxiPresenter>();

    Object& root = Object::Create("Taxi");
    auto& routes = root.AddChild("Routes").Add<SplineContainer>();
    for (int road = 0; road < RouteCount; ++road)
        routes.splines.push_back(RouteAlong(Town::Roads()[road]));

    Object& ring = root.AddChild("Ring");
    Models::AddModel(ring, "Model", Ring());
    ring.SetActive(false);

    auto& taxi = root.Add<Quests::TaxiManager>();
    taxi._splineContainer = routes;
    taxi._highlightContainer = ring;
    taxi._npcTemplate = *Resources::LoadTemplate(PassengerResource);
    // Standing on the passenger's feet, the pin and its distance would hide the very person it points out.
    taxi._markerOffset = {0, OverHead, 0};
    return taxi;
}

}  // namespace Tavrin::Content
