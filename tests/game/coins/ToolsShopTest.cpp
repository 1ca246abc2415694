// The tools shop: the doctor's tools for 1500 coins, the not-enough-coins popup, the mini-game
// chooser in tools-shop mode over it, and the back key closing one popup at a time.

#include "coins/CustomInApp.h"
#include "coins/InappChoice.h"
#include "coins/ShopScreenTools.h"

#include "support/HubGame.h"
#include "support/ScreenshotCheck.h"

#include "frame/GameGlobals.h"
#include "frame/SettingsKeys.h"
#include "hub/Doctor.h"
#include "hub/LevelScreen.h"
#include "minigames/Matching.h"
#include "minigames/MiniGameTable.h"
#include "minigames/MiniGame_LevelScreen.h"

#include "engine/audio/RecordingAudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include "engine/platform/Platform.h"
#include "engine/render/PngDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Checks the purchase rule directly on the settings store, then drives the same rule through
// touches in a booted hub. The fixture walks the doctor to area 1 and taps him again to open the
// shop; from there taps stack a popup on the shop and a chooser on the popup, and each back key
// takes off the top one. Assertions read the stored wallet and ownership flag together with the
// global isOpenShopScreen, which holds 1 for the shop, 2 for the popup, 3 for the chooser and 4
// while a mini-game runs.
int coins() { return eng::SettingsStore::instance().getInt(keys::TotalCoins); }
bool toolsOwned() { return eng::SettingsStore::instance().getBool(keys::ToolInApp1); }

TEST(CustomInApp, ThePurchaseTakesExactlyThePriceOrNothing) {
    struct Case {
        int wallet;
        bool bought;
        int left;
    };
    // The cases sit on both sides of the price: 1500 leaves 0 and 2000 leaves 500, while 1499 is
    // one coin short and must stay 1499. Each pass boots anew and writes both keys itself, so no
    // case depends on the one before.
    for (const Case& c : {Case{1500, true, 0}, Case{2000, true, 500}, Case{1499, false, 1499}, Case{0, false, 0}}) {
        BootedGame game({}, false);
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setInt(keys::TotalCoins, c.wallet);
        store.setBool(keys::ToolInApp1, false);
        EXPECT_EQ(CustomInApp::PurchaseInApp1(CustomInApp::kToolsPrice), c.bought) << c.wallet;
        EXPECT_EQ(coins(), c.left) << c.wallet;
        EXPECT_EQ(CustomInApp::checkInApp1(), c.bought) << c.wallet;
    }
}

// The hub on a phone with `wallet` coins and no tools, the doctor walked to area 1 once and
// tapped again: the shop is open.
class ToolsShopTest : public ::testing::Test {
protected:
    // Must return void, because the ASSERT_ macros leave the function that holds them with a plain
    // return. For the same reason a failure here ends open() but not the test that called it.
    void open(int wallet) {
        game = std::make_unique<HubGame>();
        game->playToHub();
        // The first launch fills the wallet: the test's amount goes in afterwards.
        eng::SettingsStore::instance().setInt(keys::TotalCoins, wallet);
        game->walkDoctor();
        ASSERT_EQ(SelectedLevel, 1);
        // Counted just before the tap, since getting to the hub and walking the doctor may already
        // have played this sound; tests compare against the count plus one.
        pressesBefore = game->plays("Level_press button.mp3");
        game->tapNode(game->hub()->doctor().sprite());
        game->wait(1.1);  // the shop slides in
        ASSERT_NE(shop(), nullptr);
    }
    // Looked up by tag on every call instead of being kept, so a closed shop reads as null and not
    // as a stale pointer. The hub is dereferenced unchecked, so call this only while the hub is
    // up.
    ShopScreenTools* shop() const {
        return dynamic_cast<ShopScreenTools*>(game->hub()->getChildByTag(ShopScreenTools::kTag));
    }
    InappChoice* popup() const {
        ShopScreenTools* s = shop();
        return s ? dynamic_cast<InappChoice*>(s->getChildByTag(ShopScreenTools::kPopupTag)) : nullptr;
    }
    // Null when any link of the chain shop, popup, chooser is gone, so a test can ask for it after
    // a back key without checking the outer two first.
    eng::Node* chooser() const {
        InappChoice* p = popup();
        return p ? p->getChildByTag(InappChoice::kChooserTag) : nullptr;
    }
    // The wait lets a slide finish before the next touch. Tests that need to act in the middle of
    // one call game->tapNode directly.
    void tap(const eng::Node* node) {
        game->tapNode(node);
        game->wait(1.1);
    }
    std::unique_ptr<HubGame> game;
    size_t pressesBefore = 0;
};

TEST_F(ToolsShopTest, TheSecondDoctorTapWithoutToolsOpensTheShopWithItsSound) {
    open(800);
    EXPECT_EQ(shop()->getZOrder(), ShopScreenTools::kZOrder);
    EXPECT_EQ(isOpenShopScreen, 1);
    EXPECT_EQ(game->plays("Level_press button.mp3"), pressesBefore + 1);
    EXPECT_EQ(SelectedLevel, 1);  // the doctor stays
    EXPECT_EQ(shop()->container()->getPositionY(), 0.0f);
}

TEST_F(ToolsShopTest, ExactlyFifteenHundredUnlocksOnceAndLeavesNothing) {
    open(1500);
    tap(shop()->unlockButton());
    EXPECT_TRUE(toolsOwned());
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(shop()->price()->isVisible());
    EXPECT_EQ(popup(), nullptr);
    // With 0 coins left, a button that still answered could not be noticed from the wallet alone,
    // so the sound count is compared as well.
    const size_t sounds = game->plays("other button.mp3");
    tap(shop()->unlockButton());  // a second tap does nothing at all
    EXPECT_EQ(game->plays("other button.mp3"), sounds);
    EXPECT_EQ(coins(), 0);
    // Closed, the doctor now walks on.
    tap(shop()->closeButton());
    // Together with the wait inside tap() this gives the shop 1.6 s to leave before it is looked
    // up.
    game->wait(0.5);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 0);
    game->walkDoctor();
    EXPECT_EQ(SelectedLevel, 2);
}

TEST_F(ToolsShopTest, FourteenNinetyNineOpenTheNotEnoughCoinsPopupAndDeductNothing) {
    open(1499);
    tap(shop()->unlockButton());
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 2);
    EXPECT_EQ(isComeFromToolsShopScreen, 1);
    EXPECT_EQ(coins(), 1499);
    EXPECT_FALSE(toolsOwned());
    EXPECT_EQ(popup()->walletLabel()->getString(), "1499");
    shootDrawnScreen(screenshotIn("coins", "not_enough_coins"));
}

// Walks isOpenShopScreen down from 3 to 0, one back key at a time. Closing the chooser already
// resets isComeFromToolsShopScreen to 0, although the popup beneath it is still open.
TEST_F(ToolsShopTest, TheBackKeyClosesTheChooserThenThePopupThenTheShop) {
    open(100);
    tap(shop()->unlockButton());
    tap(popup()->playButton());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 3);
    game->back();
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_NE(popup(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 2);
    EXPECT_EQ(isComeFromToolsShopScreen, 0);
    game->back();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_NE(shop(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 1);
    game->back();
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 0);
    EXPECT_EQ(game->scenes(), std::vector<std::string>{"LevelScreen"});  // the hub stays
    game->back();
    game->wait(2.5);
    EXPECT_NE(game->title(), nullptr);
}

TEST_F(ToolsShopTest, ClosingTheShopKillsItsUnlockButtonAtOnce) {
    open(100);
    game->tapNode(shop()->closeButton());
    // Only 0.2 s after the close tap, well short of the 1.1 s other taps wait. With 100 coins a
    // live unlock button would open the popup and set isOpenShopScreen to 2.
    game->wait(0.2);
    game->tapNode(shop()->unlockButton());
    game->wait(1.2);
    EXPECT_EQ(shop(), nullptr);
    EXPECT_EQ(isOpenShopScreen, 0);
    // The hub's back key still works: it leaves for the title.
    game->back();
    game->wait(2.5);
    EXPECT_NE(game->title(), nullptr);
}

// The chooser is never opened here, so its reset of the mode cannot help: the flag is set again by
// the second unlock tap and must be 0 once the shop itself is closed.
TEST_F(ToolsShopTest, TheHubsBackKeyOnTheShopForgetsTheToolsShopMode) {
    open(100);
    tap(shop()->unlockButton());
    game->back();  // the popup
    tap(shop()->unlockButton());
    EXPECT_EQ(isComeFromToolsShopScreen, 1);
    game->back();  // the popup
    game->back();  // the shop
    EXPECT_EQ(isComeFromToolsShopScreen, 0);
}

// The not-enough-coins popup built in each of the game's languages, on a tablet.
void forEachLanguagesPopup(const std::function<void(int language, InappChoice& popup)>& check) {
    for (int language = 0; language <= 11; ++language) {
        BootOptions boot;
        boot.surface = {768, 1024};
        BootedGame game(boot);
        LanguageID = language;
        InappChoice* popup = InappChoice::create();
        ASSERT_NE(popup, nullptr);
        popup->retain();
        check(language, *popup);
        popup->release();
    }
}

TEST(InappChoicePlayText, EveryLanguagesTextFitsTheButton) {
    forEachLanguagesPopup([](int language, InappChoice& popup) {
        const eng::Size button = popup.playButton()->getContentSize();
        const eng::Label* label = popup.playLabel();
        EXPECT_EQ(label->getString(), InappChoice::playTextFor(language).text);
        EXPECT_LT(label->getContentSize().width, button.width) << language;
        EXPECT_GT(label->getContentSize().width, 0.0f) << language;
    });
}

// WCAG's relative luminance of an sRGB colour, and the contrast of two luminances.
double luminance(uint8_t r, uint8_t g, uint8_t b) {
    auto linear = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

eng::Bitmap decodePicture(const std::string& name) {
    const std::string path = eng::FileUtils::instance().fullPathFor(name);
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    return eng::PngDecoder::decode(bytes.data(), bytes.size(), error);
}

// The play label stands in the middle of its button in every language, and the button's face
// behind it is dark enough for the white text to read at 4.5:1 (it was 2:1 on mid-green, the
// label 20 points right of the middle).
TEST(InappChoicePlayText, IsCentredOnTheButtonAndReadsAtFourAndAHalfToOne) {
    const eng::Bitmap face = [] {
        BootOptions boot;
        BootedGame game(boot);
        return decodePicture("Minigame_play-mini-game-panel.png");
    }();
    ASSERT_FALSE(face.empty());
    forEachLanguagesPopup([&face](int language, InappChoice& popup) {
        const eng::Size button = popup.playButton()->getContentSize();
        const eng::Label* label = popup.playLabel();
        const eng::Rect box = label->boundingBox();
        EXPECT_NEAR(box.midX(), button.width / 2, 0.5f) << language;
        EXPECT_NEAR(box.midY(), button.height / 2, 4.0f) << language;
        // every pixel of the face under the label's box (the picture's rows run top down)
        const eng::Color3B ink = label->getColor();
        const double inkLight = luminance(ink.r, ink.g, ink.b);
        int pixels = 0, readable = 0;
        for (int y = std::max(0, int(button.height - box.maxY())); y < std::min(face.height(), int(button.height - box.minY())); ++y) {
            for (int x = std::max(0, int(box.minX())); x < std::min(face.width(), int(box.maxX())); ++x) {
                const uint32_t p = face.pixel(x, y);
                if ((p >> 24) < 250) continue;
                ++pixels;
                if (contrast(inkLight, luminance((p >> 16) & 255, (p >> 8) & 255, p & 255)) >= 4.5) ++readable;
            }
        }
        ASSERT_GT(pixels, 100) << language;
        EXPECT_GE(readable, pixels * 95 / 100) << language << ": " << readable << " of " << pixels;
    });
}

// The matching game played through taps as a child who sees the colours would: the hint card
// away, the countdown, then each tap on a piece of the largest group the heap shows, until the
// clock ends. (Its play script is grown for the runner's own heap; this heap comes from another
// path through the game, so it is played from what it shows.)
void playMatchingToItsEnd(HubGame& game) {
    eng::Scene* scene = game.harness().runningScene();
    Matching* matching = scene ? dynamic_cast<Matching*>(scene->mainLayer()) : nullptr;
    ASSERT_NE(matching, nullptr);
    game.wait(0.5);
    game.harness().tap(384, 512);
    game.wait(MiniGameFrame::kCountdownSeconds + 0.2);
    for (int tap = 0; tap < 2000 && !matching->isGameOver(); ++tap) {
        MatchingSearch search = matching->search();
        search.setLogging(false);
        const MatchingSearch::Pieces pieces = matching->pieces();
        int best = -1;
        size_t largest = 2;
        for (int i = 0; i < MatchingSearch::kPieces; ++i) {
            const size_t size = search.findGroup(pieces, MatchingSearch::cellOf(i)).size();
            if (size > largest) {
                largest = size;
                best = i;
            }
        }
        if (best >= 0) game.tapNode(matching->piece(best / Matching::kCols, best % Matching::kCols));
        game.wait(0.1);
    }
    ASSERT_TRUE(matching->isGameOver());
}

// The whole loop through touches: short of coins, the child plays the matching game from the
// shop's popup until its target pays 50 coins, comes back, and buys the tools.
TEST_F(ToolsShopTest, PlayingAMiniGameFromTheShopPaysTheLastFiftyCoinsForTheTools) {
    open(1450);
    tap(shop()->unlockButton());
    tap(popup()->playButton());
    auto* games = dynamic_cast<MiniGame_LevelScreen*>(chooser());
    ASSERT_NE(games, nullptr);
    const MiniGameInfo* matching = MiniGameTable::forClass("Matching");
    ASSERT_NE(matching, nullptr);
    game->tapNode(games->gameButton(matching->slot));
    game->wait(1.5);
    ASSERT_EQ(game->scenes(), (std::vector<std::string>{"LevelScreen", "Matching"}));
    EXPECT_EQ(isOpenShopScreen, 4);
    playMatchingToItsEnd(*game);
    game->wait(3.0);
    EXPECT_EQ(coins(), 1500);
    game->back();  // leaves the game for the chooser
    game->wait(1.5);
    ASSERT_EQ(game->scenes(), std::vector<std::string>{"LevelScreen"});
    EXPECT_EQ(isOpenShopScreen, 3);
    EXPECT_EQ(popup()->walletLabel()->getString(), "1500");
    game->back();  // the chooser
    game->back();  // the popup
    ASSERT_EQ(isOpenShopScreen, 1);
    tap(shop()->unlockButton());
    EXPECT_TRUE(toolsOwned());
    EXPECT_EQ(coins(), 0);
    tap(shop()->closeButton());
    game->wait(0.5);
    game->walkDoctor();
    EXPECT_EQ(SelectedLevel, 2);
}

}  // namespace
