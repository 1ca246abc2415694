// Menus: claiming touches on enabled visible items, swallowing, topmost first, firing on
// release inside only.
#include "../core/CoreTestSupport.h"

#include "engine/core/Director.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

using namespace eng;
using coretest::RecordingLayer;

namespace {

// A 100 x 100 item centred at `centre` (menu space = window space with the menu at 0,0).
MenuItem* makeItem(const Vec2& centre, std::vector<std::string>* fired, const std::string& name) {
    // The name is copied into the handler, but the list is held by pointer and has to be there
    // whenever the item fires.
    MenuItem* item = MenuItem::create([fired, name](Node* sender) {
        fired->push_back(name + (sender ? "" : " without sender"));
    });
    item->setContentSize(Size(100, 100));
    item->setPosition(centre);
    return item;
}

// A running scene with one menu of one item on a touch-enabled layer. What the item claims ends up
// in fired, and what the menu lets through ends up in input, so a test can tell who got a touch.
struct MenuWorld {
    Harness h;
    std::vector<std::string> input;
    std::vector<std::string> fired;
    RecordingLayer* layer = nullptr;
    Menu* menu = nullptr;
    MenuItem* item = nullptr;

    MenuWorld() {
        layer = RecordingLayer::create(&input);
        layer->setTouchEnabled(true);
        item = makeItem(Vec2(200, 200), &fired, "item");
        menu = Menu::create(item);
        // A new menu sits at the window's centre; at 0,0 the item's position is also its place in
        // the window.
        menu->setPosition(Vec2(0, 0));
        layer->addChild(menu);
        h.run(coretest::sceneWith(layer));
    }
};

// The two results are separate because a tap may reach neither: a layer scaled to 0 takes its menu
// with it and gets no touch itself.
struct TapCase {
    const char* name;
    std::function<void(MenuWorld&)> setup;
    Vec2 at;
    bool fires;
    bool layerSees;
};

class MenuTapTable : public ::testing::TestWithParam<TapCase> {};

TEST_P(MenuTapTable, TapReachesMenuOrLayer) {
    const TapCase& c = GetParam();
    MenuWorld w;
    // The change is made after the scene has started, so the menu has to judge the state at the
    // time of the touch.
    if (c.setup) c.setup(w);
    w.h.tap(c.at.x, c.at.y);
    EXPECT_EQ(w.fired.size(), c.fires ? 1u : 0u);
    EXPECT_EQ(!w.input.empty(), c.layerSees);
}

// The item covers 150 to 250 on both axes, so (250, 150) is its very corner and still counts,
// while x = 260 misses by 10. At scale 2 it covers 100 to 300, which takes in (290, 290). With the
// menu moved by 100 its centre is at x = 300.
INSTANTIATE_TEST_SUITE_P(
    Taps, MenuTapTable,
    ::testing::Values(
        TapCase{"OnItem", nullptr, {200, 200}, true, false},
        TapCase{"OnItemEdge", nullptr, {250, 150}, true, false},
        TapCase{"BesideItem", nullptr, {260, 200}, false, true},
        TapCase{"DisabledItem", [](MenuWorld& w) { w.item->setEnabled(false); }, {200, 200}, false, true},
        TapCase{"HiddenItem", [](MenuWorld& w) { w.item->setVisible(false); }, {200, 200}, false, true},
        TapCase{"DisabledMenu", [](MenuWorld& w) { w.menu->setEnabled(false); }, {200, 200}, false, true},
        TapCase{"HiddenAncestor", [](MenuWorld& w) { w.layer->setVisible(false); }, {200, 200}, false, true},
        TapCase{"LayerTouchOff", [](MenuWorld& w) { w.layer->setTouchEnabled(false); }, {200, 200}, true, false},
        TapCase{"MovedMenu", [](MenuWorld& w) { w.menu->setPosition(Vec2(100, 0)); }, {300, 200}, true, false},
        TapCase{"ScaledItem", [](MenuWorld& w) { w.item->setScale(2.0f); }, {290, 290}, true, false},
        // Scaled to 0: not on screen, so the finger reaches what is under it.
        TapCase{"ItemScaledToZero", [](MenuWorld& w) { w.item->setScale(0.0f); }, {200, 200}, false, true},
        TapCase{"MenuFlatInY", [](MenuWorld& w) { w.menu->setScaleY(0.0f); }, {200, 200}, false, true},
        TapCase{"LayerScaledToZero", [](MenuWorld& w) { w.layer->setScale(0.0f); }, {200, 200}, false, false}),
    [](const ::testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

TEST(Menu, DefaultPositionIsTheWindowCentre) {
    Harness h;
    Menu* menu = Menu::create();
    // Half of the 768 x 1024 window.
    EXPECT_EQ(menu->getPosition(), Vec2(384, 512));
}

TEST(Menu, FiresOnReleaseInsideOnlyAndShowsPressedWhileOn) {
    MenuWorld w;
    w.h.down(200, 200);
    EXPECT_TRUE(w.item->isSelected());
    w.h.move(400, 400);
    EXPECT_FALSE(w.item->isSelected());
    w.h.up(400, 400);
    EXPECT_TRUE(w.fired.empty());
    EXPECT_TRUE(w.input.empty());  // the claimed touch never reaches the layer

    // The second gesture leaves the item and comes back: the press shows again, but nothing fires
    // until the release.
    w.h.down(200, 200);
    w.h.move(400, 400);
    w.h.move(210, 190);
    EXPECT_TRUE(w.item->isSelected());
    EXPECT_TRUE(w.fired.empty());
    w.h.up(210, 190);
    EXPECT_EQ(w.fired, (std::vector<std::string>{"item"}));
    EXPECT_FALSE(w.item->isSelected());
}

TEST(Menu, ReleaseOnAnotherItemFiresNeither) {
    MenuWorld w;
    // The second item covers 350 to 450 in x, clear of the first, so the drag ends squarely on it.
    // A touch belongs to the item it began on and is not handed over.
    w.menu->addChild(makeItem(Vec2(400, 200), &w.fired, "other"));
    w.h.down(200, 200);
    w.h.move(400, 200);
    w.h.up(400, 200);
    EXPECT_TRUE(w.fired.empty());
}

TEST(Menu, TopmostMenuIsAskedFirst) {
    MenuWorld w;
    MenuItem* over = makeItem(Vec2(200, 200), &w.fired, "over");
    Menu* top = Menu::create(over);
    top->setPosition(Vec2(0, 0));
    // Both items lie on the same spot, so only the z order, 5 here, decides which menu gets the
    // tap.
    w.layer->addChild(top, 5);
    w.h.tap(200, 200);
    EXPECT_EQ(w.fired, (std::vector<std::string>{"over"}));

    w.layer->reorderChild(top, -1);  // now drawn first, under the other menu
    w.h.tap(200, 200);
    EXPECT_EQ(w.fired, (std::vector<std::string>{"over", "item"}));

    // Hidden first, then raised to the top: an invisible menu must be passed over even when it
    // would be asked first.
    top->setVisible(false);
    w.layer->reorderChild(top, 10);
    w.h.tap(200, 200);
    EXPECT_EQ(w.fired, (std::vector<std::string>{"over", "item", "item"}));
}

TEST(Menu, HandlerGetsTheSenderAndMayRemoveTheMenu) {
    MenuWorld w;
    Node* sender = nullptr;
    Node* const expected = w.item;
    int tagSeen = 0;
    w.item->setTag(42);
    // The handler replaces the one from makeItem, so this tap adds nothing to fired; the locals it
    // captures by reference outlive both taps.
    w.item->setHandler([&](Node* s) {
        sender = s;
        w.menu->removeFromParent();  // the last reference to menu and item goes here
        tagSeen = s->getTag();       // still alive until the handler returns
    });
    w.h.tap(200, 200);
    EXPECT_EQ(sender, expected);
    EXPECT_EQ(tagSeen, 42);
    EXPECT_EQ(w.layer->getChildrenCount(), 0u);
    w.h.tap(200, 200);  // nothing left to claim: the layer gets it
    EXPECT_FALSE(w.input.empty());
}

TEST(Menu, AlignsItemsAboutItsOrigin) {
    Harness h;
    std::vector<std::string> fired;
    MenuItem* a = makeItem(Vec2(), &fired, "a");
    MenuItem* b = makeItem(Vec2(), &fired, "b");
    Menu* menu = Menu::create(a, b);
    // Two items 100 high with a gap of 10 take 210 in all. The first is on top, its centre at 105
    // - 50 = 55, and the second mirrors it at -55.
    menu->alignItemsVertically(10);
    EXPECT_EQ(a->getPosition(), Vec2(0, 55));
    EXPECT_EQ(b->getPosition(), Vec2(0, -55));
    // Side by side with a gap of 20 they take 220, so the first, on the left, is centred at -110 +
    // 50 = -60. The y of the earlier column is reset to 0.
    menu->alignItemsHorizontally(20);
    EXPECT_EQ(a->getPosition(), Vec2(-60, 0));
    EXPECT_EQ(b->getPosition(), Vec2(60, 0));
}

}  // namespace
