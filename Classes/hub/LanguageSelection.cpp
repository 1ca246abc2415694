/*
 * Builds the language popup from menu items and turns a press into either a plain close or a
 * change of language. All items share one handler, Button_TouchMethod, which tells them apart by
 * tag and calls close or choose. Both report the closing to NavigationState and take the popup off
 * its parent; choose also stores the id and replaces the running scene with a new title.
 */
#include "hub/LanguageSelection.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaBridge.h"
#include "frame/NavigationState.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "ui/ButtonFeedback.h"
#include "ui/DesignSpace.h"
#include "ui/DimBackdrop.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/WindowBackdrop.h"

#include <cstdio>
#include <string>

namespace {

// Button n chooses LanguageID n: three to a row, top to bottom.
const eng::Vec2 kLanguageAt[LanguageSelection::kLanguages] = {
    {180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
    {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240},
};

}  // namespace

LanguageSelection* LanguageSelection::create() { return eng::createAutoreleased<LanguageSelection>(); }

eng::Scene* LanguageSelection::scene() { return eng::sceneWith<LanguageSelection>(); }

bool LanguageSelection::init() {
    if (!eng::Layer::init()) return false;
    GoogleAnalytics::sendScreenView(*this, "LanguageSelection");
    JavaBridge::instance().hideMore();
    setTouchEnabled(true);

    sx_ = DesignSpace::scaleX();
    sy_ = DesignSpace::scaleY();
    const float uniform = DesignSpace::uniformScale();

    dim_ = ui::dimBackdrop("PopUp_Bg.png", [this](eng::Node* item) { Button_TouchMethod(item); });
    // Tags 1000 and 1001 lie beyond the language ids 0 to 10, so the shared handler cannot mix
    // them up.
    dim_->setTag(kDimTag);
    dim_->setPosition(384, 512);
    // The backdrop is stretched on each axis by itself to fill the window; the buttons use the
    // uniform scale and keep their shape.
    dim_->setScale(sx_, sy_);
    eng::Menu* dimMenu = eng::Menu::create(dim_);
    dimMenu->setPosition(0, 0);
    addChild(dimMenu);
    dim_->setOpacity(150);
    eng::Sprite* panel = eng::Sprite::create("PopUp_Box.png");
    const eng::Size dimSize = dim_->getContentSize();
    // The panel is a child of the backdrop: it is centred in the backdrop's own space and takes
    // over its stretch.
    panel->setPosition(dimSize.width / 2, dimSize.height / 2);
    dim_->addChild(panel);

    close_ = addButton("PopUp_Close.png", kCloseTag, uniform, {675, 850});
    for (int n = 0; n < kLanguages; ++n) {
        char picture[32];
        // The longest name, Language_10.png, needs 16 bytes with its terminator, so the buffer has
        // room to spare.
        std::snprintf(picture, sizeof picture, "Language_%d.png", n);
        buttons_[static_cast<size_t>(n)] = addButton(picture, n, uniform * 0.6f, kLanguageAt[n]);
    }
    setTag(kTag);
    return true;
}

eng::MenuItemImage* LanguageSelection::addButton(const std::string& picture, int tag, float scale,
                                                 const eng::Vec2& at) {
    eng::MenuItemImage* button = eng::MenuItemImage::create(
        picture, picture, [this](eng::Node* item) { Button_TouchMethod(item); });
    button->setTag(tag);
    button->setScale(scale);
    eng::Menu* menu = eng::Menu::create(button);
    // The menu carries the position and the button stays at the menu's origin, so `at` is where
    // the button appears in the layer.
    menu->setPosition(at);
    addChild(menu);
    return button;
}

void LanguageSelection::Button_TouchMethod(eng::Node* item) {
    if (!item) return;
    const int tag = item->getTag();
    if (tag == kCloseTag) {
        close();
    } else if (tag >= 0 && tag < kLanguages) {
        choose(tag);
    }
    // The dimmed area (kDimTag) only keeps the touch from the screen below.
}

void LanguageSelection::close() {
    NavigationState::languageChooserClosed();
    ButtonFeedback::playSound();
    JavaBridge& java = JavaBridge::instance();
    if (isShowMorePopup == 1) {
        java.setMainScreen(true);
        java.showMore();
    }
    eng::RetainGuard keep(this);  // the handler still runs on this popup
    removeFromParent();
    if (isShowMore != 0) java.showMore();
}

void LanguageSelection::choose(int languageId) {
    // Set before HelloWorld::scene() is called below, because building the title picks the logo by
    // LanguageID.
    LanguageID = languageId;
    NavigationState::languageChooserClosed();
    ButtonFeedback::playSound();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(keys::IsLocalAppLanguage, true);
    store.flush();
    store.setInt(keys::MyLanguageCode, languageId);
    store.flush();
    // Removal may drop the last reference to this popup while its handler is still running.
    eng::RetainGuard keep(this);
    removeFromParent();
    eng::Scene* title = HelloWorld::scene();
    if (title) eng::Director::instance().replaceScene(title);
    JavaBridge::instance().setPopupLanguage(LanguageID);
}
