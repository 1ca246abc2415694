/*
 * Turns the pause popup into the result panel and pays the coin award. build needs a popup that is
 * already built; open then fills the boards once and, when a shop target is reached, starts a
 * chain of two timers, showGetCoinLable and addCoin. Both timers and payPendingAward share
 * awardPending_, and whichever call to addCoin finds it set makes the payment.
 */
#include "minigames/MiniGameOver.h"

#include "minigames/FrameText.h"
#include "minigames/MiniGamePausePopup.h"

#include "coins/ORBRewards.h"
#include "frame/GameGlobals.h"

#include "ui/AddSprite.h"
#include "ui/PointsLabel.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Layer.h"
#include "engine/render/Label.h"
#include "engine/render/OutlinedLabel.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"

#include <string>

void MiniGameOver::build(eng::Node& frame, MiniGamePausePopup& popup) {
    frame_ = &frame;
    popup_ = &popup;
    addBoards();
}

void MiniGameOver::addBoards() {
    // Each row carries the addresses of the members to fill, so one loop builds both boards.
    const struct {
        eng::Sprite** board;
        eng::LabelBMFont** label;
        float y;
    } boards[] = {{&lowerBoard_, &lowerLabel_, 485}, {&upperBoard_, &upperLabel_, 635}};
    for (const auto& row : boards) {
        eng::Sprite* board = ui::addSprite(popup_->layer(), "GameOver_Score.png", {384, row.y}, 0);
        // Filler text: open() sets both numbers before it makes the boards visible.
        eng::LabelBMFont* label = eng::LabelBMFont::create("5000", frametext::kNumberFont);
        const eng::Size size = board->getContentSize();
        label->setPosition(size.width / 2, size.height / 2.5f);
        board->addChild(label);
        board->setVisible(false);
        *row.board = board;
        *row.label = label;
    }
}

void MiniGameOver::open(const MiniGameInfo& game, int score, bool shopMode) {
    if (open_) return;
    open_ = true;
    popup_->reveal();
    // Stored before the best score is read back below, so a record shows on both boards: with an
    // old best of 40 and a score of 55, both say 55. Shop mode stores it too, though it shows the
    // target.
    storeBestScore(game, score);
    if (shopMode) {
        popup_->showCoinPanel();
        lowerLabel_->setString(std::to_string(game.target));
        // Meeting the target exactly is enough: 30 points against a target of 30 earn the award.
        if (score >= game.target) {
            awardPending_ = true;
            // The freeze stopped the game layer's timers: the award runs on a node of its own.
            awardTimer_ = eng::Node::create();
            frame_->addChild(awardTimer_);
            awardTimer_->scheduleOnce("MiniGameFrame.award", [this](float dt) { showGetCoinLable(dt); }, kAwardDelay);
        }
    } else {
        lowerLabel_->setString(std::to_string(eng::SettingsStore::instance().getInt(game.bestKey)));
    }
    upperLabel_->setString(std::to_string(score));
    upperBoard_->setVisible(true);
    lowerBoard_->setVisible(true);
    popup_->leaveOnlyQuit();
    addHeadings(game, shopMode);
    eng::AudioPlayer::instance().playEffect(MiniGamePausePopup::kPopupSound, false);
}

void MiniGameOver::addHeadings(const MiniGameInfo& game, bool shopMode) {
    const struct {
        std::string key;
        float y;
    } headings[] = {{shopMode ? game.gameOverHeading : "High Score", 560}, {"your score", 715}};
    for (const auto& row : headings) {
        eng::Label* text = frametext::heading(row.key, 50);
        text->setColor(eng::colors::black);
        text->setPosition(384, row.y);
        popup_->layer()->addChild(text);
    }
}

void MiniGameOver::storeBestScore(const MiniGameInfo& game, int score) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    // Equalling the best writes nothing, which saves a flush.
    if (score <= store.getInt(game.bestKey)) return;
    store.setInt(game.bestKey, score);
    store.flush();
}

void MiniGameOver::showGetCoinLable(float) {
    if (!awardPending_) return;  // already paid by a quit or the back key
    awardLabel_ = ui::pointsLabel("+50", "Brady Bunch Remastered", 100, eng::colors::white);
    awardLabel_->setPosition(384, 512);
    awardLabel_->setScale(0);
    frame_->addChild(awardLabel_, kAwardZ);
    // Up while the label flies; addCoin lowers it, also when the player leaves before the flight
    // ends.
    isStartCoinAnimation = 1;
    // The move takes 0.8 s and the grow, wait and shrink together 1.0 s, so the label has vanished
    // shortly before the payment at 1.1 s.
    awardLabel_->runAction(eng::Spawn::create(
        eng::MoveTo::create(0.8f, popup_->coinPanel()->getPosition()),  // the popup's layer sits at the origin
        eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.0f), eng::DelayTime::create(0.8f),
                              eng::ScaleTo::create(0.1f, 0.0f))));
    awardTimer_->scheduleOnce("MiniGameFrame.pay", [this](float dt) { addCoin(dt); }, kAwardFlight);
}

void MiniGameOver::addCoin(float) {
    if (!awardPending_) return;
    // If the player quits in mid-flight, payPendingAward pays and lowers the flag, and a pay timer
    // that still fires returns above.
    awardPending_ = false;
    isStartCoinAnimation = 0;
    ORBRewards::EarnCoins(kAward);
    // The balance is read again after the payment, because the label still holds the amount from
    // the popup's build.
    popup_->showCoins(ORBRewards::getCoins());
}
