/*
 * Shows the mini-games as picture buttons and starts the one pressed. init() wraps every picture
 * in its own menu, and all of them report to Menu(), which tells them apart by tag: a table row's
 * tag goes to startGame(), the tag after the last row's to close(), and other tags do nothing
 * more. Starting a game writes the settings and navigation state first and builds the scene last,
 * because a game's init() may read them.
 */
#include "minigames/MiniGame_LevelScreen.h"

#include "minigames/MiniGameRegistry.h"
#include "minigames/MiniGameTable.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "ui/DesignSpace.h"
#include "ui/DimBackdrop.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/MenuItemImage.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <cstring>

namespace {

constexpr const char* kBackdrop = "Pausegame_Bg.png";
constexpr const char* kPanel = "MiniGameLevel_minigame_levelscreen.png";
constexpr const char* kClose = "MiniGameLevel_close.png";
// The game that reads "isRestartSumGame" to know it was just entered from here.
constexpr const char* kSumGame = "SumOn_Playarea";

const eng::Vec2 kClosePosition(715, 940);
const eng::Vec2 kCentre(384, 512);

}  // namespace

MiniGame_LevelScreen* MiniGame_LevelScreen::create() { return eng::createAutoreleased<MiniGame_LevelScreen>(); }

eng::Scene* MiniGame_LevelScreen::scene() { return eng::sceneWith<MiniGame_LevelScreen>(); }

bool MiniGame_LevelScreen::init() {
    if (!eng::Layer::init()) return false;
    GoogleAnalytics::sendScreenView(*this, "MiniGame_LevelScreen");
    JavaBridge::instance().ORBPromotion_HideMoreButton();
    setTouchEnabled(true);

    // Backdrop and panel keep the default tag: a tap on them only swallows the touch.
    backdrop_ = ui::dimBackdrop(kBackdrop, [this](eng::Node* sender) { Menu(sender); });
    backdrop_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    backdrop_->setPosition(kCentre);
    backdrop_->setTag(eng::kNoTag);
    eng::Menu* backdropMenu = eng::Menu::create(backdrop_);
    backdropMenu->setPosition(0, 0);
    addChild(backdropMenu);
    // Added before the games and the cross, so that they are drawn on top of the panel.
    addButton(kPanel, kCentre, eng::kNoTag);
    games_.clear();
    // Filled in table order, which is what lets gameButton() find slot N at index N - 1.
    for (const MiniGameInfo& game : MiniGameTable::all()) games_.push_back(addButton(game.button, game.buttonAt, game.tag));
    close_ = addButton(kClose, kClosePosition, MiniGameTable::closeTag());
    // Replaces the separate x and y scales set by addButton(), so the cross keeps its proportions
    // on any screen shape.
    close_->setScale(DesignSpace::uniformScale());
    return true;
}

eng::MenuItemImage* MiniGame_LevelScreen::addButton(const char* picture, const eng::Vec2& position, int tag) {
    eng::MenuItemImage* item = eng::MenuItemImage::create(picture, picture, [this](eng::Node* sender) { Menu(sender); });
    item->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    item->setPosition(position);
    item->setTag(tag);
    eng::Menu* menu = eng::Menu::create(item);
    // With the menu at the origin, the item's position is a position in this layer.
    menu->setPosition(0, 0);
    addChild(menu);
    return item;
}

eng::MenuItemImage* MiniGame_LevelScreen::gameButton(int slot) const {
    // Checked against the buttons built in init(), not the table, whose rows can be replaced
    // afterwards.
    if (slot < 1 || slot > static_cast<int>(games_.size())) return nullptr;
    return games_[static_cast<size_t>(slot - 1)];
}

void MiniGame_LevelScreen::setAllHelpFlags() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const MiniGameInfo& game : MiniGameTable::all()) {
        store.setBool(game.helpKey, true);
        store.flush();
    }
}

void MiniGame_LevelScreen::Menu(eng::Node* item) {
    if (!item) return;
    // Closing removes this layer from its parent in the middle of the handler.
    retain();
    setAllHelpFlags();
    const int tag = item->getTag();
    // The tags cannot clash: with six rows the games have 51 to 56 and closeTag() is 51 + 6 = 57.
    if (const MiniGameInfo* game = MiniGameTable::forTag(tag)) {
        startGame(*game);
    } else if (tag == MiniGameTable::closeTag()) {
        close();
    }
    release();
}

void MiniGame_LevelScreen::startGame(const MiniGameInfo& game) {
    const int slot = game.slot;
    GameSceneFactory factory = MiniGameRegistry::forSlot(slot);
    // Tested before anything is stored, so a game that cannot start is not marked as started.
    if (!factory) {
        eng::log("MiniGame_LevelScreen: game %d is not there yet", slot);
        return;
    }
    eng::SettingsStore& store = eng::SettingsStore::instance();
    const std::string slotKey = keyWithNumber(keys::RemainingMiniGameToPlay, slot);
    // Only 0 becomes 1; a slot that already holds another value keeps it.
    if (store.getInt(slotKey) == 0) store.setInt(slotKey, 1);
    NavigationState::gameStarted();
    if (std::strcmp(game.className, kSumGame) == 0) {
        // Makes the sum game reset its clock and score and show its countdown. It has to be stored
        // before factory() runs, as the game's init() reads it.
        store.setBool(keys::isRestartSumGame, false);
        store.flush();
    }
    eng::AudioPlayer::instance().playEffect(kButtonSound, false);
    if (eng::Scene* scene = factory()) eng::Director::instance().pushScene(scene);
}

void MiniGame_LevelScreen::close() {
    JavaBridge& java = JavaBridge::instance();
    // What the chooser was opened over decides what the Java side shows once it has gone.
    const bool overHub = isLevelScreen;
    const bool overShop = isComeFromToolsShopScreen != 0;
    NavigationState::chooserClosed();
    if (isShowMorePopup == 1 && !overShop) {
        java.setMainScreen(true);
        java.ORBPromotion_ShowMoreButton();
    }
    // From here on the layer may be held only by the retain() in Menu(), so nothing below uses its
    // members.
    removeFromParent();
    // The hub is tested first and wins whatever isShowMore holds; the shop only matters when
    // isShowMore is 1.
    if (overHub) {
        java.Full_Ad_Show();
        java.ORBPromotion_ShowMoreButton();
    } else if (isShowMore == 1) {
        if (!overShop) {
            java.ORBPromotion_ShowMoreButton();
        } else {
            java.ORBPromotion_HideMoreButton();
        }
    } else if (isShowMore == 2) {
        java.Full_Ad_Show();
        java.ORBPromotion_ShowMoreButton();
    } else {
        java.ORBPromotion_HideMoreButton();
    }
    eng::AudioPlayer::instance().playEffect(kButtonSound, false);
}
