/*
 * Shows a modal-style settings layer whose buttons all report to one handler, which picks the
 * action from the sender's tag. Opening builds the backdrop, content layer and buttons in that
 * order, switches tilting off and slides the content up. The ways out by button share leave(),
 * which disables the buttons and gives the global flags back before a half-second delayed step
 * finishes the exit. Sound state, the remaining game count and the tilt switch are globals shared
 * with other screens, so the panel reads them on opening and writes changes straight back.
 */
#include "kit/SettingPanel.h"

#include "frame/GameGlobals.h"
#include "frame/JavaBridge.h"
#include "frame/Navigation.h"
#include "frame/MiniGameBadge.h"
#include "frame/MiniGameChooserOpener.h"
#include "frame/NavigationState.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"
#include "ui/DimBackdrop.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <string>

namespace {

constexpr const char* kSoundOn = "Zuli_Doctor_Sound-on.png";
constexpr const char* kSoundOff = "Zuli_Doctor_Sound-off.png";

struct ButtonRow {
    int tag;
    const char* image;
    eng::Vec2 position;
};
// The order matters as well as the tags: addButtons stores row i in buttons_[i], and other code
// takes index 1 as the sound button and index 3 as the mini-game button.
const ButtonRow kButtons[] = {
    {SettingPanel::kHubButton, "Zuli_Doctor_Menu.png", {280, 600}},
    {SettingPanel::kSoundButton, kSoundOn, {498, 600}},
    {SettingPanel::kCloseButton, "Zuli_Doctor_Close.png", {606, 764}},
    {SettingPanel::kMiniGameButton, "Zuli_Doctor_Mini-game.png", {400, 437}},
};

float winHeight() { return eng::Director::instance().getWinSize().height; }

}  // namespace

SettingPanel* SettingPanel::create() { return eng::createAutoreleased<SettingPanel>(); }

eng::Scene* SettingPanel::scene() { return eng::sceneWith<SettingPanel>(); }

bool SettingPanel::init() {
    if (!eng::Layer::init()) return false;
    setTouchEnabled(true);
    setTag(kLayerTag);
    NavigationState::panelOpened();

    addDimmingButton();
    addContent();
    addButtons();
    CheckMiniGameCounter();
    // An interval of 0 runs this every frame, which keeps the count label current while the panel
    // is open.
    schedule(&SettingPanel::everyFrame, 0.0f);
    // The table always starts the sound button with the "on" picture, so a muted game has to swap
    // it. This must come after addButtons, which fills buttons_.
    if (isPlaySound == 0) {
        buttons_[1]->setNormalImage(kSoundOff);
        buttons_[1]->setSelectedImage(kSoundOff);
    }

    isAccelometerEnabled = 0;
    // addContent parked the layer one window height below, so moving to (0, 0) brings it fully
    // into view. The ease overshoots slightly before settling.
    content_->runAction(eng::EaseBackOut::create(eng::MoveTo::create(1.0f, eng::Vec2(0, 0))));

    if (isIphoneActivate) {
        // The scene below stretched itself: the panel squeezes back.
        setScaleY(0.9f);
        // This replaces the vertical scale of 1.5 set in addDimmingButton, and it is further
        // multiplied by the panel's own 0.9.
        dimming_->setScaleY(DesignSpace::scaleY() * 1.4f);
    }
    // The flag is used up here, so a later panel is squeezed only if something sets it again.
    isIphoneActivate = false;
    setKeypadEnabled(true);
    return true;
}

void SettingPanel::addDimmingButton() {
    dimming_ = ui::dimBackdrop("Complete_PopupBg.png", [this](eng::Node* sender) { TempAction(sender); });
    dimming_->setScale(1.0f, 1.5f);
    dimming_->setPosition(384, 512);
    dimming_->setOpacity(150);
    dimmingMenu_ = eng::Menu::create(dimming_);
    dimmingMenu_->setPosition(0, 0);
    addChild(dimmingMenu_);
}

void SettingPanel::addContent() {
    content_ = eng::Layer::create();
    content_->setContentSize(eng::Size(768, 1024));
    content_->setPosition(0, -winHeight());
    addChild(content_);
    eng::Sprite* box = eng::Sprite::create("Setting_PopupBox.png");
    box->setPosition(384, 512);
    content_->addChild(box);
}

void SettingPanel::addButtons() {
    buttonMenu_ = eng::Menu::create();
    buttonMenu_->setPosition(0, 0);
    // The count must match both kButtons and the size of buttons_.
    for (int i = 0; i < 4; ++i) {
        const ButtonRow& row = kButtons[i];
        eng::MenuItemImage* item = eng::MenuItemImage::create(row.image, row.image,
                                                              [this](eng::Node* sender) { TempAction(sender); });
        item->setTag(row.tag);
        item->setPosition(row.position);
        buttonMenu_->addChild(item);
        buttons_[i] = item;
    }
    content_->addChild(buttonMenu_);

    eng::MenuItemImage* games = buttons_[3];
    // The label is a child of the mini-game button, so it moves and scales with it. It sits at
    // half the width and a third of the height: on a 90 by 90 button that is (45, 30).
    count_ = eng::Label::create(std::to_string(remainingGameToPlay), "Arial Rounded MT Bold", 30);
    count_->setColor(eng::colors::white);
    const eng::Size& size = games->getContentSize();
    count_->setPosition(size.width * 0.5f, size.height / 3.0f);
    games->addChild(count_, 100);
}

// The null check lets this be called before addButtons has filled the array; an unknown tag gives
// nullptr.
eng::MenuItemImage* SettingPanel::button(int tag) const {
    for (eng::MenuItemImage* b : buttons_) {
        if (b && b->getTag() == tag) return b;
    }
    return nullptr;
}

void SettingPanel::CheckMiniGameCounter() { MiniGameBadge::CheckMiniGameCounter(count_); }

void SettingPanel::everyFrame(float) { CheckMiniGameCounter(); }

void SettingPanel::TempAction(eng::Node* sender) {
    if (!sender) return;
    const int tag = sender->getTag();
    // The range test relies on the four tags being consecutive, from 1000 to 1003. A new button
    // needs a tag inside the range, with the bounds moved if necessary, or its taps are dropped
    // here.
    if (tag < kHubButton || tag > kMiniGameButton) return;  // the dimmed area does nothing
    ButtonFeedback::playSound();
    switch (tag) {
        case kHubButton:
            ButtonFeedback::bounce(sender);
            goToHub();
            break;
        case kSoundButton:
            toggleSound(static_cast<eng::MenuItemImage*>(sender));
            break;
        case kCloseButton:
            close();
            break;
        case kMiniGameButton:
            openMiniGames(sender);
            break;
        default:
            break;
    }
}

void SettingPanel::goToHub() {
    // Disabling the buttons first means no second tap can schedule another departure during the
    // half second before navigation.
    leave();
    NavigationState::leavingForNewHub();
    scheduleOnce("SettingPanel.toHub", [](float) { Navigation::leaveForNewHub(); }, 0.5f);
}

void SettingPanel::toggleSound(eng::MenuItemImage* button) {
    eng::AudioPlayer& audio = eng::AudioPlayer::instance();
    // Only the value 1 counts as on: 1 becomes 0, and anything else becomes 1. The picture and
    // both volumes follow from this one decision, so they stay in step with the flag.
    const bool turnOff = isPlaySound == 1;
    isPlaySound = turnOff ? 0 : 1;
    ButtonFeedback::bounce(button);
    const char* image = turnOff ? kSoundOff : kSoundOn;
    button->setNormalImage(image);
    button->setSelectedImage(image);
    audio.setBackgroundMusicVolume(turnOff ? 0.0f : 0.3f);
    audio.setEffectsVolume(turnOff ? 0.0f : 5.0f);
}

void SettingPanel::close() {
    leave();
    setTouchEnabled(false);
    // The slide, the fade and the removal below all use 0.5 seconds; changing one alone would cut
    // the animation short or leave an invisible panel behind.
    content_->runAction(eng::EaseBackOut::create(eng::MoveTo::create(0.5f, eng::Vec2(0, -winHeight()))));
    dimming_->runAction(eng::FadeOut::create(0.5f));
    dimming_->setEnabled(false);
    scheduleOnce(&SettingPanel::removeSelf, 0.5f);
}

// The rising chooser covers the panel's buttons only after a few frames, so a second tap can
// reach the hub or close button while the chooser opened by the first is still coming in.
// Leaving takes that chooser away with every flag the panel and the chooser set (a chooser flag
// left at 1 would keep every later treatment's back key dead), and no button answers again.
void SettingPanel::leave() {
    for (eng::MenuItemImage* b : buttons_) b->setEnabled(false);
    removeChildByTag(kChooserTag);
    chooser_ = nullptr;
    NavigationState::panelLeft();
    isAccelometerEnabled = 1;
}

SettingPanel::~SettingPanel() {
    // After a normal close this is the second call, as leave() has already made one, so panelLeft
    // has to stay harmless when repeated.
    NavigationState::panelLeft();
    isAccelometerEnabled = 1;
}

void SettingPanel::removeSelf(float) {
    // The state is updated before removal, because removeFromParent may release the last reference
    // and destroy this panel. Nothing after it should touch a member.
    NavigationState::panelClosed();
    removeFromParent();
}

void SettingPanel::openMiniGames(eng::Node* button) {
    ButtonFeedback::bounce(button);
    JavaBridge::instance().Full_Ad_Show();
    eng::Layer* chooser = MiniGameChooserOpener::build("SettingPanel");
    // Without a chooser the panel stays as it was: no child is added and the chooser state is not
    // set.
    if (!chooser) return;
    MiniGameChooserOpener::layOver(*this, chooser, {kChooserZ, kChooserTag, PopupEntrance::Rise});
    chooser_ = chooser;
    NavigationState::chooserOpenedFromPanel();
}

void SettingPanel::keyBackClicked() {
    // Only the CloseChooser answer takes the chooser away; the two lines after the branch run for
    // every answer.
    if (NavigationState::backStep(BackScreen::SettingPanel) == BackStep::CloseChooser) {
        removeChildByTag(kChooserTag);
        chooser_ = nullptr;
    }
    NavigationState::panelBackKey();
    isAccelometerEnabled = 1;
}
