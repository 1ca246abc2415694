/*
 * Builds the parts all treatment scenes share and takes a scene from its first layer to its
 * completion popup. initTreatment fetches the row that info_ points to, and since the later steps
 * read it without asking, it has to succeed before any of them runs. Touches, tilt and debug
 * drawing pass straight to the physics stage when there is one, and its drag reports come back to
 * hide and show the settings button. markFinished and completeTreatment then close the scene,
 * sharing the finished_ flag and the saved key between them.
 */
#include "kit/TreatmentScene.h"

#include "kit/LevelCompleted.h"
#include "kit/ParticleCompletion.h"
#include "kit/PlayVocal.h"
#include "kit/SettingPanel.h"
#include "kit/ZoomPresentation.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/Navigation.h"
#include "frame/NavigationState.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/EdgeRows.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"

namespace {

constexpr const char* kSettingsPicture = "Zuli_Doctor_Setting.png";
constexpr const char* kBurstFile = "InjuryComplete.plist";
// Far off screen: the burst waits there until a piece lands.
const eng::Vec2 kBurstParking(1000000.0f, 10000.0f);
// The settings button's design point: top left, or top middle (lifted by iplus itself).
const eng::Vec2 kSettingsButtonAt(67.0f, 958.0f);
const eng::Vec2 kSettingsButtonMiddleAt(376.0f, 958.0f);

eng::Size winSize() { return eng::Director::instance().getWinSize(); }

}  // namespace

TreatmentScene::~TreatmentScene() = default;

bool TreatmentScene::initTreatment(TreatmentKind kind) {
    if (!eng::Layer::init()) return false;
    // Points into the table rather than at a copy, so the row must outlive the scene.
    info_ = &TreatmentTable::row(kind);
    return true;
}

bool TreatmentScene::initPhysicsTreatment(TreatmentKind kind) {
    if (!initTreatment(kind)) return false;
    const PhysicsSceneInfo* row = TreatmentTable::physics(kind);
    // A kind without a physics row fails the build here, although info_ is already set by then.
    if (!row) return false;
    // The scene hands itself over as the listener too, which is how drag reports reach
    // onPiecePicked and onDragEnded.
    physics_ = std::make_unique<PhysicsComponent>(*this, row->settings, this);
    return true;
}

void TreatmentScene::sendScreenView() {
    GoogleAnalytics::sendScreenView(*this, info_->screenName);
}

void TreatmentScene::enableTouchAndBackKey() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

void TreatmentScene::addBackground() { addBackground(info_->background); }

void TreatmentScene::addBackground(const char* picture) {
    eng::Size win = winSize();
    background_ = eng::Sprite::create(picture);
    background_->setScale(DesignSpace::scaleX(), DesignSpace::scaleY());
    background_->setPosition(win.width / 2.0f, win.height / 2.0f);
    addChild(background_, 0);
    // On a window taller than the squeezed, stretched-back picture its top and bottom rows
    // reach the edges (the picture itself keeps the patient where the layout puts him).
    eng::EdgeRows::attachTo(background_);
}

void TreatmentScene::playVoiceLine(int id) {
    // playVocals takes no argument and finds its line through this global, so the id has to be set
    // first.
    idVocal = id;
    PlayVocal::playVocals();
}

void TreatmentScene::addSettingsButton() {
    settingsButton_ = eng::MenuItemImage::create(kSettingsPicture, kSettingsPicture,
                                                 [this](eng::Node* sender) { SettingAction(sender); });
    settingsButton_->setScale(DesignSpace::uniformScale());
    // SettingAction ignores any sender without this tag, so the button would do nothing without
    // it.
    settingsButton_->setTag(kSettingsButtonTag);
    // Two places are lifted by iplus, each once. TopLeft lifts the menu and leaves the button at
    // its point; TopMiddle lifts the button and puts the menu at 0. With iplus at 20 both end up
    // 20 higher, while TopLeftSqueezed gets no lift.
    eng::Vec2 menuAt(0, static_cast<float>(iplus));
    switch (info_->settingsButton) {
        case SettingsButtonPlace::TopLeft:
            settingsButton_->setPosition(DesignSpace::point(kSettingsButtonAt));
            break;
        case SettingsButtonPlace::TopMiddle:
            settingsButton_->setPosition(DesignSpace::point(kSettingsButtonMiddleAt) + eng::Vec2(0, static_cast<float>(iplus)));
            menuAt = eng::Vec2(0, 0);
            break;
        case SettingsButtonPlace::TopLeftSqueezed:
            settingsButton_->setPosition(DesignSpace::point(kSettingsButtonAt));
            // Replaces only the vertical half of the uniform scale set above. This row's layer is
            // not squeezed, so the button takes the squeeze itself.
            settingsButton_->setScaleY(ScaleingRatio);
            menuAt = eng::Vec2(0, 0);
            break;
    }
    buttonMenu_ = eng::Menu::create(settingsButton_);
    buttonMenu_->setPosition(menuAt);
    addChild(buttonMenu_, 1000);
}

void TreatmentScene::ScaleMyView_Init() { ZoomPresentation::ScaleMyView_Init(this, ZoomVariant::Scene); }

// Worked out from the globals at each call and not remembered from the build, so a change of
// isViewScale changes the answer.
bool TreatmentScene::isFixedStretch() const { return IsIphone == 1 && isViewScale == 0; }

float TreatmentScene::overlaySqueeze() const {
    const bool fullHeight = isFixedStretch() && info_->settingsButton == SettingsButtonPlace::TopLeftSqueezed;
    return fullHeight ? ScaleingRatio : 1.0f;
}

void TreatmentScene::stretchBackground(float factor) {
    // factor takes the place of 1.25 and is not multiplied with it: a design scale of 2 and a
    // factor of 1.1 give 2.2. Call this after startZoomPresentation, which would otherwise set the
    // 1.25 stretch over it.
    if (isFixedStretch() && background_) background_->setScaleY(DesignSpace::scaleY() * factor);
}
void TreatmentScene::ScaleMyView(float) { ZoomPresentation::ScaleMyView(this, ZoomVariant::Title, fullSizeScaleY()); }

// The squeeze the fixed stretch gives the layer on a phone (the squeezed-button row keeps its
// layer at full height), whether or not the scene was built zoomed.
float TreatmentScene::fullSizeScaleY() const {
    return IsIphone == 1 && info_->settingsButton != SettingsButtonPlace::TopLeftSqueezed ? ScaleingRatio : 1.0f;
}

void TreatmentScene::startZoomPresentation(std::initializer_list<eng::Node*> alsoStretch) {
    if (!isFixedStretch()) {
        ScaleMyView_Init();
    } else {
        // Stretches the pictures back against the squeezed layer: at a ScaleingRatio of 0.8, 0.8 *
        // 1.25 = 1 and they regain their full height.
        const float stretch = DesignSpace::scaleY() * 1.25f;
        // The squeezed-button row keeps the layer at full height (its button is squeezed).
        if (info_->settingsButton != SettingsButtonPlace::TopLeftSqueezed) setScaleY(ScaleingRatio);
        if (background_) background_->setScaleY(stretch);
        for (eng::Node* node : alsoStretch) {
            if (node) node->setScaleY(stretch);
        }
    }
    // Goes through the virtual ScaleMyView, so a class with its own step gets its override called.
    // In the game's rows only DentClinicView asks for this.
    if (info_->ownZoomStep) {
        schedule(ZoomPresentation::kScheduleKey, [this](float dt) { ScaleMyView(dt); }, 0.0f);
    } else {
        ZoomPresentation::schedulePerFrame(this, ZoomVariant::Title, fullSizeScaleY());
    }
}

void TreatmentScene::placeBurst(const eng::Vec2& at, int z) {
    burst_ = eng::ParticleSystem::create(kBurstFile);
    // Without the particle file burst_ stays null, and burstAt then does nothing.
    if (!burst_) return;
    burst_->setScale(DesignSpace::uniformScale());
    burst_->setPosition(at);
    // Stopped before it joins the scene, so it emits nothing until burstAt resets it.
    burst_->stopSystem();
    addChild(burst_, z);
}

void TreatmentScene::addCompletionBurst() {
    // The two overloads exclude each other: this one serves rows with AtPiece, the one taking a
    // place serves rows with Fixed. A call that does not fit the row is logged and adds no burst.
    if (info_->burst != BurstPlace::AtPiece) {
        eng::log("%s: no completion burst at the pieces in its row", info_->className);
        return;
    }
    placeBurst(kBurstParking, kCompletionParticlesZ);
}

void TreatmentScene::addCompletionBurst(const eng::Vec2& place) {
    if (info_->burst != BurstPlace::Fixed) {
        eng::log("%s: no fixed completion burst in its row", info_->className);
        return;
    }
    placeBurst(place, info_->burstZ);
}

void TreatmentScene::burstAt(const eng::Vec2& position) {
    if (!burst_) return;
    burst_->setPosition(position);
    burst_->resetSystem();
}

void TreatmentScene::showSettingsButton(bool shown) {
    // Once finished, the button stays away for good.
    if (shown && finished_) return;
    if (settingsButton_) settingsButton_->setVisible(shown);
}

void TreatmentScene::onPiecePicked(b2Body* body) {
    if (hidesSettingsWhileDragging_) showSettingsButton(false);
    piecePicked(body);
}

void TreatmentScene::onDragEnded() {
    // Runs even when the pick did not hide the button. If the scene finished during the drag,
    // showSettingsButton refuses and the button stays hidden.
    showSettingsButton(true);
    pieceReleased();
}

void TreatmentScene::touchesBegan(const eng::TouchList& touches) {
    if (physics_) physics_->touchesBegan(touches);
}

void TreatmentScene::touchesMoved(const eng::TouchList& touches) {
    if (physics_) physics_->touchesMoved(touches);
}

void TreatmentScene::touchesEnded(const eng::TouchList& touches) {
    if (physics_) physics_->touchesEnded(touches);
}

void TreatmentScene::didAccelerate(const eng::Acceleration& acceleration) {
    if (physics_) physics_->didAccelerate(acceleration);
}

void TreatmentScene::draw(eng::Renderer& renderer, const eng::AffineTransform& toWorld) {
    eng::Layer::draw(renderer, toWorld);
    // The layer draws before its children: the outlines lie under the scene's pictures.
    if (physics_) physics_->drawDebug(renderer, toWorld);
}

void TreatmentScene::SettingAction(eng::Node* sender) {
    if (!sender || sender->getTag() != kSettingsButtonTag) return;
    ButtonFeedback::playSound();
    SettingPanel* panel = SettingPanel::create();
    if (!panel) return;
    panel->setTag(info_->panelTag);
    // Multiplied into the scale the panel already has, unlike the popup, whose vertical scale is
    // simply set.
    panel->setScaleY(panel->getScaleY() * overlaySqueeze());
    addChild(panel, kSettingsPanelZ);
    // Reported only once the panel is really in the scene, since keyBackClicked lets
    // NavigationState decide whether the back key closes a panel or leaves.
    NavigationState::panelOpened();
}

void TreatmentScene::keyBackClicked() {
    switch (NavigationState::backStep(BackScreen::Treatment)) {
        case BackStep::ClosePanel:
            NavigationState::panelClosed();
            // The panel listens to the same key but started listening later, so it would hear it
            // only after this handler has removed it: let it do its part (tilt back on) first.
            if (auto* panel = dynamic_cast<SettingPanel*>(getChildByTag(info_->panelTag))) panel->keyBackClicked();
            removeChildByTag(info_->panelTag);
            break;
        case BackStep::LeaveForHub:
            NavigationState::leavingForNewHub();
            Navigation::leaveForNewHub();
            break;
        default:
            break;  // a game started from the panel's chooser has the key
    }
}

void TreatmentScene::writeKey() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(info_->key, true);
    store.flush();
}

void TreatmentScene::markFinished() {
    // Set before anything else, so that no later call to showSettingsButton can bring the button
    // back.
    finished_ = true;
    if (settingsButton_) {
        settingsButton_->setEnabled(false);
        settingsButton_->setVisible(false);
    }
    addChild(ParticleCompletion::create(), kCompletionParticlesZ);
    // The key is written exactly once in the sequence, here or in completeTreatment.
    // DentClinicView writes it here, so leaving during its 3 seconds before the popup still keeps
    // the result; a row without keyAtFinish has saved nothing until the popup's turn.
    if (info_->keyAtFinish) writeKey();
}

void TreatmentScene::completeTreatment() {
    // Rows without a sound hold a null pointer and stay silent; of the game's rows only RedEyeView
    // names one.
    if (info_->completionSound) eng::AudioPlayer::instance().playEffect(info_->completionSound, false);
    if (!info_->keyAtFinish) writeKey();
    showCompletionPopup();
}

void TreatmentScene::showCompletionPopup() {
    LevelCompleted* popup = LevelCompleted::create();
    popup->setPosition(0, 0);
    popup->setScaleY(overlaySqueeze());
    addChild(popup, info_->popupZ);
    unscheduleUpdate();
}
