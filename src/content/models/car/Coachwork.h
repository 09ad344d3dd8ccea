#pragma once

#include "content/models/car/BodyStyle.h"
#include "engine/geometry/Contours.h"

namespace Tavrin::Models {

/// Presses the sheet metal below a car's windows, in car space.
class Coachwork {
public:
    static constexpr float Gap = 0.0015f;       ///< on each side of a shut line
    static constexpr float WallDepth = 0.125f;  ///< of wings and doors
    static constexpr float ShoulderInset = 0.085f;
    static constexpr float DeckCrown = 0.035f;
    static constexpr float ScreenBow = 0.07f;  ///< how far the middle of a screen stands out
    static constexpr float CowlLength = 0.17f;

    explicit Coachwork(BodyStyle style);

    /// Wings, sills, cowl and end panels: all that does not open.
    engine::Shape Shell() const;
    /// A right door, with its window.
    engine::Shape Door(int bay) const;
    engine::Shape Hood() const;
    engine::Shape TrunkLid() const;
    /// The tops of the dashboard and of the parcel shelf, which close the cabin against the screens.
    engine::Shape Shelves() const;

    engine::Vec3 DoorHinge(int bay) const;
    engine::Vec3 HoodHinge() const { return OnDeck(0, _style.Cowl() + CowlLength); }
    engine::Vec3 TrunkHinge() const { return OnDeck(0, _style.CabinEnd() - RearDeckLength); }

    /// A point on the right side, or `proud` metres outside it.
    engine::Vec3 OnFlank(float z, float y, float proud = 0) const;
    /// A point on the hood or the trunk; `across` runs from -1 to 1.
    engine::Vec3 OnDeck(float across, float z) const;

private:
    static constexpr float RearDeckLength = 0.12f;

    using Edge = std::function<float(float z)>;
    struct DeckSpan {
        float from = 0;  ///< z of the rear edge
        float to = 0;
        float rearBow = 0;
        float frontBow = 0;

        bool opens = false;  ///< it has a shut line all round
        float ridge = 0;     ///< height of a raised strip down the middle
    };

    engine::Vec3 Tapered(engine::Vec3 point) const;
    float ArchEdge(float z, float radius, float lowest) const;
    std::vector<float> Stations(float from, float to) const;
    engine::Shapes::Path Section(float z, float low, float high) const;

    engine::Shape Wall(float from, float to, const Edge& low, const Edge& high, engine::Surface inside) const;
    engine::Shape Wing(float from, float to) const;
    engine::Shape Flank() const;
    engine::Shape ArchLip(float axle) const;
    engine::Shape Strip(float from, float to) const;
    engine::Shape DoorFurniture(float from, float to) const;
    engine::Shape Deck(DeckSpan span, engine::Surface top) const;
    std::vector<float> DeckColumns() const;
    engine::Shape LidFrame(float from, float to) const;
    engine::Shape FixedDecks() const;
    engine::Shape EndPanel(float z) const;
    float DoorBottom(float z) const;

    BodyStyle _style;
    engine::Curve _inset;  ///< of the side, over height
};

}  // namespace Tavrin::Models
