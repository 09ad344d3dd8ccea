/*
 * Checks the garage's rules for the cart, money and upgrade prices, and the camera that circles
 * the car. The cart tests run the menu manager without any cars and read the outcome from the
 * cart, the balance, the toast and the preferences. An item is owned when its saveKey holds 1
 * there, so a purchase and a later cart check meet in the same stored value.
 */
#include "driving_modes/core/Pelto.h"
#include "driving_modes/garage/Pelto_Camera_Orbit.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_ShopItems.h"
#include "driving_modes/ui/Pelto_UI_Drag.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

using namespace engine;
using Item = Pelto_CartItem;
using Type = Pelto_CartItem::CartItemType;
using testing::ElementsAre;

namespace {

/// The showroom's logic without cars, and a toast to read.
class Garage : public EngineTest {
protected:
    Garage() {
        LoadScene("Showroom", [] {
            Object::Create("Pelto_MainMenuManager").Add<Pelto_MainMenuManager>();
            Object& toast = ui::AddBox(Object::Create("Toast"), "Content");
            auto& informer = toast.Parent()->Add<Pelto_UI_Informer>();
            informer.content = toast;
            informer.infoText = toast.Add<ui::Label>();
        });
        garage = Pelto_MainMenuManager::Instance();
        // The manager logs this error for want of a spawn point, and taking it here keeps it apart
        // from what the tests do.
        EXPECT_TRUE(log.TakeError("Spawn point couldn't found")) << "the scene has none";
    }

    std::string Toast() const { return Scene::Find<Pelto_UI_Informer>()->infoText->Text(); }

    Ref<Pelto_MainMenuManager> garage;
    const Item red{Type::Paint, "Paint_Red", "Red", 300};
    const Item blue{Type::Paint, "Paint_Blue", "Blue", 350};
    const Item rally{Type::Wheel, "Wheel_Rally", "Rally", 500};
};

TEST_F(Garage, TheCartHoldsOneItemOfEachKindAndNoneThatIsOwned) {
    garage->CheckItemPurchased(red);
    // Blue is paint like red, so it takes red's place; the wheel is another kind and joins it. The
    // total is 350 + 500 = 850.
    garage->CheckItemPurchased(blue);
    garage->CheckItemPurchased(rally);
    EXPECT_THAT(garage->itemsInCart, ElementsAre(blue, rally));
    EXPECT_EQ(garage->CartTotal(), 850);

    // Marks the wheel as owned while it is still in the cart. The first check must take it out,
    // and the second shows that checking again does not put it back.
    Preferences::SetInt(rally.saveKey, 1);
    garage->CheckItemPurchased(rally);
    garage->CheckItemPurchased(rally);
    EXPECT_THAT(garage->itemsInCart, ElementsAre(blue));
}

TEST_F(Garage, ACartIsPaidWholeOrNotAtAll) {
    garage->AddItemToCart(red);
    garage->AddItemToCart(rally);
    // ChangeMoney adds to the balance, so taking off the present amount leaves 700 whatever was
    // there before. The cart costs 300 + 500 = 800, which is 100 too much, so neither item may be
    // bought.
    Pelto::ChangeMoney(700 - Pelto::GetMoney());
    garage->PurchaseCart();
    EXPECT_EQ(Toast(), "Not enough money to purchase the cart!");
    EXPECT_EQ(garage->itemsInCart.size(), 2u);
    EXPECT_EQ(Pelto::GetMoney(), 700);
    EXPECT_FALSE(Preferences::Has(red.saveKey));

    Pelto::ChangeMoney(100);
    garage->PurchaseCart();
    EXPECT_EQ(Pelto::GetMoney(), 0);
    EXPECT_EQ(Preferences::GetInt(red.saveKey), 1);
    EXPECT_EQ(Preferences::GetInt(rally.saveKey), 1);
    EXPECT_TRUE(garage->itemsInCart.empty());
    EXPECT_EQ(Toast(), "Customization saved!");
}

TEST(GarageUpgradePrice, GrowsWithTheLevelShownUpToOneAndAHalfTimesTheBase) {
    // The price is a quarter of the base for each level, counting from level + 1: level 2 gives
    // 1000 × 3 / 4 = 750. From level 5 on it stays at 1500.
    constexpr std::pair<int, int> prices[] = {{0, 250}, {1, 500}, {2, 750}, {3, 1000}, {4, 1250}, {5, 1500}, {9, 1500}};
    for (const auto& [level, price] : prices)
        EXPECT_EQ(Pelto_UI_PurchaseUpgrade::PriceAt(1000, level), price) << level;
}

class GarageCamera : public EngineTest {
protected:
    GarageCamera() {
        Object& target = Object::Create("Car");
        Object& camera = Object::Create("Camera");
        camera.SetRotation(Euler(20, 0, 0));
        orbit = camera.Add<Pelto_Camera_Orbit>();
        orbit->target = target;
        RunFrames();
    }

    Ref<Pelto_Camera_Orbit> orbit;
};

TEST_F(GarageCamera, TurnsByItselfStopsForADragAndTurnsAgainAfterASecondAndAHalf) {
    const float before = orbit->x;
    RunFor(2);
    EXPECT_NEAR(orbit->x - before, 15, 0.3f) << "7.5 degrees a second";

    Pelto_UI_Drag::dragInput = {1, 0};
    RunFrames();
    EXPECT_FALSE(orbit->orbiting);
    const float dragged = orbit->x;
    // The angle is read after the drag's own frame. At 1.4 seconds it must not have moved at all,
    // and the further 0.3 takes the wait past a second and a half, so the turning resumes.
    RunFor(1.4f);
    EXPECT_EQ(orbit->x, dragged);
    RunFor(0.3f);
    EXPECT_TRUE(orbit->orbiting);
    EXPECT_GT(orbit->x, dragged);
}

}  // namespace
