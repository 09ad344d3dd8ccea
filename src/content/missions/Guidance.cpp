#include "content/missions/Guidance.h"

#include "content/GameLayers.h"
#include "content/screens/kit/Kit.h"
#include "content/town/RoadNetwork.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_MinimapManager.h"
#include "driving_modes/missions/Pelto_Minimap_Camera.h"
#include "driving_modes/ui/Pelto_UI_Manager.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Kit;

namespace Tavrin::Content {
namespace {

constexpr Color RoadInk = Color::Hex(0x344a6b);
constexpr Color LotInk = Color::Hex(0x9fb2c8);

/// Quads along the centre line, as wide as the road.
Shape RoadPlan(const Town::Road& road) {
    const std::vector<Vec3> line = road.CenterLine();
    Shape plan;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 side = Normalized(Cross(Axis::Up, line[i] - line[i - 1])) * (Town::RoadWidth / 2);
        plan += Quad(line[i - 1] - side, line[i - 1] + side, line[i] + side, line[i] - side).Facing(Axis::Up);
    }
    return plan;
}

/// The town as the minimap draws it: lots, then roads and junctions over them.
void AddPlan(Object& root) {
    Shape lots;
    for (const Town::Lot& lot : Town::Lots())
        lots += Polygon(lot.Outline()).Facing(Axis::Up);
    Shape roads;
    for (const Town::Road& road : Town::Roads())
        roads += RoadPlan(road);
    for (const Town::Junction& junction : Town::Junctions())
        roads += Card(Vec2(Town::JunctionSize)).Turn(90, 0, 0).Facing(Axis::Up).Move(junction.center);

    Object& plan = root.AddChild("Minimap Plan");
    const auto add = [&](std::string name, const Shape& shape, Color color, float height) {
        auto& renderer =
            AddRenderer(plan.AddChild(std::move(name), Axis::Up * height), std::make_shared<Mesh>(shape.Build()),
                        MakeMaterial({.shading = Shading::Unlit, .color = color}));
        renderer.castShadows = false;
    };
    add("Lots", lots, LotInk, 0.05f);
    add("Roads", roads, RoadInk, 0.1f);
    plan.SetLayerWithChildren(GameLayers::Minimap);
}

/// Dims the minimap's picture with the scene's light, so that at night it does not glare like a lamp.
class FollowsDaylight : public Component {
public:
    Ref<ui::Image> picture;
    FIELDS(FollowsDaylight, picture)

private:
    void OnLateFrame() override {
        // Partly towards white: the plan stays readable in the darkest night.
        if (picture)
            picture->color = Lerp(Environment::Current().MistTint(), engine::Colors::White, 0.4f);
    }
};

void AddPicture(Pelto_UI_Manager& hud, const Camera& camera) {
    Object& driving = hud.Owner().Descendant("While Driving");
    Object& frame = ui::AddBox(driving, "Minimap", Inset(Anchor::TopRight, MinimapShift, Vec2(MinimapSize)));
    // The picture is opaque: the glass is only the band round it, and fades out under the picture's edge.
    constexpr float Inset = 6;
    AddSurface(frame, Tone::Glass).shape.hollow = Inset + 2;
    ui::Image& picture = AddShape(frame, "Picture", {.anchor = Anchor::Fill, .size = Vec2(-2 * Inset)},
                                  engine::Colors::White, {.radius = Metrics::Radius - Inset});
    picture.sprite.texture = camera.targetTexture;
    frame.Add<FollowsDaylight>().picture = picture;
}

}  // namespace

void AddMinimap(Object& root, Pelto_UI_Manager& hud) {
    auto& manager = root.AddChild("Pelto_MinimapManager").Add<Pelto_MinimapManager>();
    // Made now rather than on first use, so that the options reach it with every other camera.
    Instantiate(*Pelto_Settings::Instance()->minimapCamera, &manager.Owner());
    AddPlan(root);
    AddPicture(hud, *manager.MinimapCamera()->Cam());
}

}  // namespace Tavrin::Content
