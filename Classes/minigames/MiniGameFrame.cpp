#include "minigames/MiniGameFrame.h"

#include "minigames/MiniGameLayout.h"
#include "minigames/MiniGameRegistry.h"
#include "minigames/StartMini.h"

#include "coins/ORBRewards.h"
#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/NavigationState.h"
#include "frame/OrbMultiLanguageString.h"

#include "ui/AddSprite.h"
#include "ui/PointsLabel.h"
#include "ui/DimBackdrop.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <string>

namespace {

constexpr const char* kNumberFont = "MyFont.fnt";
constexpr const char* kHeadingFont = "Cars";
constexpr const char* kBackdrop = "Pausegame_Bg.png";
constexpr const char* kPauseButton = "Pausegame_Button.png";
constexpr float kShopScoreX = 500.0f;
constexpr float kShopTargetX = 300.0f;
constexpr float kHudBarY = 950.0f;  // the top bar's centre on the design

eng::AudioPlayer& audio() { return eng::AudioPlayer::instance(); }

eng::Label* heading(const std::string& key, float size) {
    return eng::Label::create(OrbMultiLanguageString(key), kHeadingFont, size);
}

// Pauses or resumes a node's timers and actions and those of each of its children.
void pauseWithChildren(eng::Node* node, bool pause) {
    auto apply = [pause](eng::Node* n) {
        if (pause) {
            n->pauseSchedulerAndActions();
        } else {
            n->resumeSchedulerAndActions();
        }
    };
    apply(node);
    for (eng::Node* child : node->getChildren()) apply(child);
}

}  // namespace

bool MiniGameFrame::initFrame(const char* className, const FrameStyle& style) {
    if (!eng::Layer::init()) return false;
    info_ = MiniGameTable::forClass(className);
    if (!info_) {
        eng::log("MiniGameFrame: no row for %s", className ? className : "(null)");
        return false;
    }
    style_ = style;
    shopMode_ = isComeFromToolsShopScreen != 0;
    return true;
}

void MiniGameFrame::sendScreenView() { GoogleAnalytics::sendScreenView(*this, info().screenName); }

// --- build ---------------------------------------------------------------------------------

void MiniGameFrame::Create_Gameover_PauseScreen() {
    layerScale_ = MiniGameLayout::layerScale();
    addHud();
    // The field's backgrounds reach the window's edges; the top strip also hides the band
    // under the bar where the bar sits on the design (it went up with the window's top).
    const float barFoot = hudBar_->boundingBox().minY() - MiniGameLayout::hudLiftFor(layerScale_);
    MiniGameLayout::fitToWindow(this, layerScale_, barFoot, kHudZ - 1);
    addPauseLayer();
    addScoreBoards();
    addHintCard();
    if (!eng::SettingsStore::instance().getBool(info_->helpKey)) Hint_Method(nullptr);
}

void MiniGameFrame::addHud() {
    // On a window taller than the design the HUD goes up with the window's top.
    const float lift = style_.hudLift + MiniGameLayout::hudLiftFor(layerScale_);
    hudBar_ = ui::addSprite(this, "Panel_penal.png", {384, kHudBarY + lift}, kHudZ);
    pauseIcon_ = ui::addSprite(this, "FallDown_Pause.png", {700, 970 + lift}, kHudZ);
    pauseIcon_->setScale(1.4f, 1.2f);
    ui::addSprite(this, "Panel_clock.png", {50, 970 + lift}, kHudZ)->setScale(1.0f, 0.9f);
    timeLabel_ = eng::LabelBMFont::create(std::to_string(timeLeftValue()), kNumberFont);
    timeLabel_->setPosition(140, 966 + lift);
    timeLabel_->setScale(0.7f);
    addChild(timeLabel_, kHudZ);

    const float scoreX = shopMode_ ? kShopScoreX : 384.0f;
    ui::addSprite(this, "Panel_score.png", {scoreX, 950 + lift}, kHudZ);
    eng::Label* scoreHeading = heading("Score", 40);
    scoreHeading->setPosition(scoreX, 995 + lift);
    addChild(scoreHeading, kHudZ);
    scoreLabel_ = eng::LabelBMFont::create(style_.scoreLabelShowsScore ? std::to_string(scoreValue()) : "00",
                                           kNumberFont);
    scoreLabel_->setPosition(scoreX, 946 + lift);
    scoreLabel_->setScale(0.5f);
    addChild(scoreLabel_, kHudZ);
    if (shopMode_) addHudTarget(lift);
}

void MiniGameFrame::addHudTarget(float lift) {
    ui::addSprite(this, "Panel_score.png", {kShopTargetX, 950 + lift}, kHudZ);
    // The HUD always says "Target"; the game-over popup uses the game's own heading.
    eng::Label* targetHeading = heading("Target", 40);
    targetHeading->setPosition(kShopTargetX, 995 + lift);
    addChild(targetHeading, kHudZ);
    targetLabel_ = eng::LabelBMFont::create(std::to_string(info_->target), kNumberFont);
    targetLabel_->setPosition(kShopTargetX, 946 + lift);
    targetLabel_->setScale(0.5f);
    addChild(targetLabel_, kHudZ);
}

void MiniGameFrame::addPauseLayer() {
    pauseLayer_ = eng::Layer::create();
    addChild(pauseLayer_, kHudZ);

    eng::WindowBackdrop* backdrop = ui::dimBackdrop(kBackdrop, [this](eng::Node* item) { PauseGameMethods(item); });
    backdropMenu_ = eng::Menu::create(backdrop);
    backdropMenu_->setPosition(384, 512);
    pauseLayer_->addChild(backdropMenu_);
    pauseBox_ = ui::addSprite(pauseLayer_, "Pausegame_Box.png", {384, 512}, 0);

    coinPanel_ = ui::addSprite(pauseLayer_, "coin-panel.png", style_.coinPanel, 0);
    coinPanel_->setVisible(false);
    coinLabel_ = eng::Label::create(std::to_string(ORBRewards::getCoins()), "Babycakes", 35);
    coinLabel_->setPosition(120, 40);
    coinLabel_->setColor(eng::colors::white);
    coinPanel_->addChild(coinLabel_, 100);

    closeButton_ = addPauseButton("Pausegame_Close.png", kCloseTag, {625, 800}, &closeMenu_);
    // Back to play is a button as big as the others, above them (the cross in the corner is
    // small for a child's finger); the three stand evenly spaced in the box.
    resumeButton_ = addPauseButton("Pausegame_Resume.png", kCloseTag, {384, 676}, &resumeMenu_);
    restartButton_ = addPauseButton(kPauseButton, kRestartTag, {384, 512}, &restartMenu_);
    quitButton_ = addPauseButton(kPauseButton, kQuitTag, {384, 348}, &quitMenu_);
    const struct {
        eng::MenuItemImage* button;
        const char* key;
        float size;
    } captions[] = {{restartButton_, "Restart", 50}, {quitButton_, "Quit", 60}};
    for (const auto& caption : captions) {
        eng::Label* text = heading(caption.key, caption.size);
        text->setColor(eng::colors::black);
        const eng::Size size = caption.button->getContentSize();
        text->setPosition(size.width / 2, size.height / 2);
        caption.button->addChild(text);
    }
}

eng::MenuItemImage* MiniGameFrame::addPauseButton(const char* picture, int tag, const eng::Vec2& at,
                                                  eng::Menu** menu) {
    eng::MenuItemImage* button =
        eng::MenuItemImage::create(picture, picture, [this](eng::Node* item) { PauseGameMethods(item); });
    button->setTag(tag);
    *menu = eng::Menu::create(button);
    (*menu)->setPosition(at);
    pauseLayer_->addChild(*menu);
    return button;
}

void MiniGameFrame::addScoreBoards() {
    const struct {
        eng::Sprite** board;
        eng::LabelBMFont** label;
        float y;
    } boards[] = {{&lowerBoard_, &lowerLabel_, 485}, {&upperBoard_, &upperLabel_, 635}};
    for (const auto& row : boards) {
        eng::Sprite* board = ui::addSprite(pauseLayer_, "GameOver_Score.png", {384, row.y}, 0);
        eng::LabelBMFont* label = eng::LabelBMFont::create("5000", kNumberFont);
        const eng::Size size = board->getContentSize();
        label->setPosition(size.width / 2, size.height / 2.5f);
        board->addChild(label);
        board->setVisible(false);
        *row.board = board;
        *row.label = label;
    }
    pauseLayer_->setVisible(false);
    pauseLayer_->setTouchEnabled(false);
}

void MiniGameFrame::addHintCard() {
    hintCard_ = ui::dimBackdrop(kBackdrop, [this](eng::Node* item) { Hint_Method(item); });
    hintCard_->setPosition(384, 512);
    eng::Sprite* picture = eng::Sprite::create(info_->hintPicture);
    const eng::Size size = hintCard_->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2);
    hintCard_->addChild(picture);
    hintMenu_ = eng::Menu::create(hintCard_);
    hintMenu_->setPosition(0, 0);
    addChild(hintMenu_, kHudZ);
}

// --- hint, countdown, clock ----------------------------------------------------------------

void MiniGameFrame::Hint_Method(eng::Node*) {
    startCountdown();
    dismissHintCard();
}

void MiniGameFrame::startCountdown() {
    if (countdown_) return;  // one countdown per game
    countdown_ = StartMini::create();
    addChild(countdown_, kCountdownZ);
    scheduleOnce(&MiniGameFrame::startGame, kCountdownSeconds);
}

void MiniGameFrame::dismissHintCard() {
    audio().playEffect(kButtonSound, false);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(info_->helpKey, false);
    store.flush();
    hintMenu_->setEnabled(false);
    hintMenu_->setVisible(false);
}

void MiniGameFrame::startGame(float) {
    if (countdown_) countdown_->setPosition(style_.countdownParking);
    startClock();
    playing_ = true;
    startPlay();
}

void MiniGameFrame::startClock() { schedule(&MiniGameFrame::TimerMethod, 1.0f); }
void MiniGameFrame::stopClock() { unschedule(&MiniGameFrame::TimerMethod); }

void MiniGameFrame::TimerMethod(float) {
    if (gameOver_) return;
    int& time = timeLeftValue();
    --time;
    showTime();
    if (time > 0 || !clockMayEnd()) return;
    onTimeUp();
    freezeAtTimeUp();
    Open_Game_Complete();
}

void MiniGameFrame::freezeAtTimeUp() {
    playing_ = false;
    if (style_.timeUpFreezesChildren) {
        pauseWithChildren(this, true);
        unscheduleAllSelectors();
    } else {
        pauseSchedulerAndActions();
    }
}

void MiniGameFrame::showTime() { timeLabel_->setString(std::to_string(timeLeftValue())); }
void MiniGameFrame::showScore() { scoreLabel_->setString(std::to_string(scoreValue())); }

void MiniGameFrame::addScore(int points) {
    scoreValue() += points;
    showScore();
}

// --- pause popup ---------------------------------------------------------------------------

bool MiniGameFrame::pauseIconContains(const eng::Vec2& layerPoint) const {
    return pauseIcon_ && pauseIcon_->boundingBox().containsPoint(layerPoint);
}

void MiniGameFrame::pauseFromIcon() {
    if (gameOver_ || leaving_) return;
    audio().playEffect(kButtonSound, false);
    pausePlay();
    Open_Pause_Screen();
}

void MiniGameFrame::pausePlay() {
    if (style_.pausePausesPlay) pauseWithChildren(this, true);
    if (style_.pauseStopsClock) stopClock();
}

void MiniGameFrame::resumePlay() {
    if (style_.pausePausesPlay) pauseWithChildren(this, false);
    if (style_.pauseStopsClock && playing_) startClock();
}

void MiniGameFrame::Open_Pause_Screen() {
    pauseLayer_->setVisible(true);
    pauseLayer_->setTouchEnabled(true);
    coinPanel_->setVisible(false);
    for (eng::Node* node : {static_cast<eng::Node*>(pauseBox_), static_cast<eng::Node*>(closeButton_),
                            static_cast<eng::Node*>(resumeButton_), static_cast<eng::Node*>(restartButton_),
                            static_cast<eng::Node*>(quitButton_)}) {
        node->setScale(0.8f);
        node->runAction(eng::EaseBounceOut::create(eng::ScaleTo::create(0.5f, 1.0f)));
    }
    audio().playEffect(kPopupSound, false);
}

void MiniGameFrame::Close_Pause_Screen() {
    pauseLayer_->setVisible(false);
    pauseLayer_->setTouchEnabled(false);
    resumePlay();
}

void MiniGameFrame::enablePauseMenus(bool enabled) {
    for (eng::Menu* menu : {closeMenu_, resumeMenu_, restartMenu_, quitMenu_}) menu->setEnabled(enabled);
}

void MiniGameFrame::PauseGameMethods(eng::Node* item) {
    if (!item || leaving_) return;
    switch (item->getTag()) {
        case kCloseTag:
            audio().playEffect(kButtonSound, false);
            Close_Pause_Screen();
            break;
        case kRestartTag:
            leaveGame(Leave::Restart);
            break;
        case kQuitTag:
            leaveGame(Leave::Quit);
            break;
        default:
            break;  // the backdrop only swallows the touch
    }
}

void MiniGameFrame::keyBackClicked() {
    // A second press while the scene is already changing would pop the chooser's scene too.
    if (leaving_) return;
    leaveGame(Leave::Back);
}

void MiniGameFrame::leaveGame(Leave how) {
    leaving_ = true;
    enablePauseMenus(false);
    if (how != Leave::Restart) {
        NavigationState::gameLeftForChooser();
    }
    payPendingAward();
    if (how != Leave::Back) audio().playEffect(kButtonSound, false);
    if (how == Leave::Quit) {
        eng::SettingsStore& store = eng::SettingsStore::instance();
        store.setBool(info_->helpKey, true);
        store.flush();
    }
    onLeave(how);
    eng::Director& director = eng::Director::instance();
    if (how == Leave::Restart) {
        GameSceneFactory factory = MiniGameRegistry::forSlot(info_->slot);
        eng::Scene* fresh = factory ? factory() : nullptr;
        if (fresh) {
            director.replaceScene(fresh, 0.5f);
            return;
        }
        eng::log("MiniGameFrame: %s cannot be built again; back to the chooser", info_->className);
    }
    director.popScene();
}

// --- game over and the coin award ------------------------------------------------------------

void MiniGameFrame::Open_Game_Complete() {
    if (gameOver_) return;
    gameOver_ = true;
    playing_ = false;
    pauseLayer_->setVisible(true);
    pauseLayer_->setTouchEnabled(true);
    storeBestScore();
    if (shopMode_) {
        coinPanel_->setVisible(true);
        lowerLabel_->setString(std::to_string(info_->target));
        if (scoreValue() >= info_->target) {
            awardPending_ = true;
            // The freeze stopped this layer's timers: the award runs on a node of its own.
            awardTimer_ = eng::Node::create();
            addChild(awardTimer_);
            awardTimer_->scheduleOnce("MiniGameFrame.award", [this](float dt) { showGetCoinLable(dt); }, kAwardDelay);
        }
    } else {
        lowerLabel_->setString(std::to_string(eng::SettingsStore::instance().getInt(info_->bestKey)));
    }
    upperLabel_->setString(std::to_string(scoreValue()));
    upperBoard_->setVisible(true);
    lowerBoard_->setVisible(true);

    for (eng::Menu* menu : {restartMenu_, closeMenu_, resumeMenu_}) {
        menu->setVisible(false);
        menu->setEnabled(false);
    }
    quitMenu_->setPositionY(350);

    const struct {
        std::string key;
        float y;
    } headings[] = {{shopMode_ ? info_->gameOverHeading : "High Score", 560}, {"your score", 715}};
    for (const auto& row : headings) {
        eng::Label* text = heading(row.key, 50);
        text->setColor(eng::colors::black);
        text->setPosition(384, row.y);
        pauseLayer_->addChild(text);
    }
    audio().playEffect(kPopupSound, false);
}

void MiniGameFrame::storeBestScore() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    if (scoreValue() <= store.getInt(info_->bestKey)) return;
    store.setInt(info_->bestKey, scoreValue());
    store.flush();
}

void MiniGameFrame::showGetCoinLable(float) {
    if (!awardPending_) return;  // already paid by a quit or the back key
    awardLabel_ = ui::pointsLabel("+50", "Brady Bunch Remastered", 100, eng::colors::white);
    awardLabel_->setPosition(384, 512);
    awardLabel_->setScale(0);
    addChild(awardLabel_, kAwardZ);
    isStartCoinAnimation = 1;
    awardLabel_->runAction(eng::Spawn::create(
        eng::MoveTo::create(0.8f, coinPanel_->getPosition()),  // the pause layer sits at the origin
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(0.8f),
                              eng::ScaleTo::create(0.1f, 0.0f))));
    awardTimer_->scheduleOnce("MiniGameFrame.pay", [this](float dt) { addCoin(dt); }, kAwardFlight);
}

void MiniGameFrame::addCoin(float) {
    if (!awardPending_) return;
    awardPending_ = false;
    isStartCoinAnimation = 0;
    ORBRewards::EarnCoins(kAward);
    coinLabel_->setString(std::to_string(ORBRewards::getCoins()));
}

void MiniGameFrame::payPendingAward() { addCoin(0); }
