/*
 * Builds one layer out of painted sprites, labels, a particle system and a menu button, then only
 * reacts to taps and the back key. init stacks the parts by z-order: background at -10, sprites at
 * 1, greetings at 2, the fountain at 3, the menu at 4 and the button's caption at 5. addButton
 * fills button_ and counter_, which onButton later animates, and either may stay null. Positions
 * are mostly fractions of the window size, so the layout follows the design resolution.
 */
#include "DemoScene.h"

#include "DemoPictures.h"

#include "engine/actions/Actions.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"

#include <string>

namespace {

// `code` must match the text of Device::language() exactly for the greeting to be marked as the
// device's own.
struct Greeting {
    const char* code;
    const char* text;
};

// The game's languages, in the order of its language index.
const Greeting kGreetings[] = {
    {"zh", "你好，医生！"}, {"fr", "Bonjour, docteur !"}, {"de", "Hallo, Doktor!"},
    {"es", "¡Hola, doctor!"}, {"ru", "Привет, доктор!"}, {"ko", "안녕하세요, 의사 선생님!"},
    {"ja", "こんにちは、先生！"}, {"nl", "Hallo, dokter!"}, {"ar", "مرحبا يا دكتور!"},
    {"hi", "नमस्ते, डॉक्टर!"}, {"en", "Hello, doctor!"},
};

// Used by position: 1 is the sun, 3 the ball, 2 and 0 the button at rest and pressed. The row of
// dots reads entries 0 to 4, so five are needed.
const eng::Color4B kPalette[] = {
    {239, 83, 80, 255}, {255, 167, 38, 255}, {102, 187, 106, 255}, {66, 165, 245, 255}, {171, 71, 188, 255},
};

}  // namespace

// On success the creator's reference passes to the autorelease pool, so the caller must add or
// retain the layer before the pool drains. A layer whose init fails is released here and null is
// returned.
DemoScene* DemoScene::create() {
    auto* layer = new DemoScene();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    layer->release();
    return nullptr;
}

// If the layer cannot be built, the scene is still returned, only empty.
eng::Scene* DemoScene::scene() {
    eng::Scene* scene = eng::Scene::create();
    DemoScene* layer = create();
    if (scene && layer) scene->addChild(layer);
    return scene;
}

bool DemoScene::init() {
    if (!Layer::init()) return false;
    addChild(eng::LayerColor::create(eng::Color4B{250, 244, 230, 255}), -10);
    addSprites();
    addGreetings();
    addFountain();
    addButton();
    setKeypadEnabled(true);
    return true;
}

void DemoScene::addSprites() {
    const eng::Size win = eng::Director::instance().getWinSize();
    eng::Texture* sun = DemoPictures::disc("DemoSun.png", 160, kPalette[1]);
    eng::Sprite* spinner = eng::Sprite::createWithTexture(sun);
    spinner->setPosition(win.width * 0.2f, win.height * 0.85f);
    spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(4.0f, 360)));
    addChild(spinner, 1, 10);

    eng::Sprite* ball = eng::Sprite::createWithTexture(DemoPictures::disc("DemoBall.png", 96, kPalette[3]));
    ball->setPosition(win.width * 0.8f, win.height * 0.8f);
    // The jump has no sideways or upward offset, so each one lands where it began and repeating it
    // forever does not make the ball drift.
    ball->runAction(eng::RepeatForever::create(eng::JumpBy::create(1.2f, eng::Vec2(0, 0), 120, 1)));
    addChild(ball, 1, 11);

    for (int i = 0; i < 5; ++i) {
        // Painted white so that the tint set below decides each dot's colour.
        eng::Sprite* dot = eng::Sprite::createWithTexture(DemoPictures::disc("DemoDot.png", 64, eng::Color4B{255, 255, 255, 255}));
        const eng::Color4B& c = kPalette[i];
        dot->setColor(eng::Color3B{c.r, c.g, c.b});
        // Five dots in steps of 0.15 span 0.2 to 0.8 of the width, growing from scale 0.6 to 1.0.
        dot->setPosition(win.width * (0.2f + 0.15f * i), win.height * 0.7f);
        dot->setScale(0.6f + 0.1f * i);
        addChild(dot, 1, 20 + i);
    }
}

void DemoScene::addGreetings() {
    const eng::Size win = eng::Director::instance().getWinSize();
    const std::string device = eng::Device::language();
    int index = 0;
    for (const Greeting& g : kGreetings) {
        const bool mine = device == g.code;
        eng::Label* label = eng::Label::create(g.text, "Arial Rounded MT Bold", mine ? 40 : 28);
        // A label that cannot be made is skipped without a gap, because `index` moves on only
        // after one is added.
        if (!label) continue;
        // Lines are 38 points apart. At a height of 1024 the first sits at 614.4 and the eleventh
        // at 234.4.
        label->setPosition(win.width * 0.5f, win.height * 0.6f - 38.0f * index);
        label->setColor(mine ? eng::Color3B{200, 40, 60} : eng::Color3B{60, 60, 90});
        addChild(label, 2, kGreetingTagBase + index);
        ++index;
    }
}

void DemoScene::addFountain() {
    eng::ParticleSystem* fountain = eng::ParticleSystem::create("DemoSparkle.plist");
    // Without its particle file the demo simply runs without a fountain.
    if (!fountain) return;
    const eng::Size win = eng::Director::instance().getWinSize();
    fountain->setPosition(win.width * 0.8f, win.height * 0.08f);
    addChild(fountain, 3, kFountainTag);
}

void DemoScene::addButton() {
    const eng::Size win = eng::Director::instance().getWinSize();
    eng::Sprite* normal = eng::Sprite::createWithTexture(DemoPictures::button("DemoButton.png", 280, 110, kPalette[2]));
    eng::Sprite* pressed = eng::Sprite::createWithTexture(DemoPictures::button("DemoButtonDown.png", 280, 110, kPalette[0]));
    // The callback holds a bare `this`, so the item must not outlive the layer. It hangs in a menu
    // that is this layer's child.
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(normal, pressed, [this](eng::Node*) { onButton(); });
    if (!item) return;
    item->setPosition(win.width * 0.35f, win.height * 0.1f);
    item->setTag(kButtonTag);
    button_ = item;
    eng::Menu* menu = eng::Menu::create(item);
    // With the menu at the origin, the item's position reads as a position in the layer, and the
    // caption below can use the same numbers.
    menu->setPosition(0, 0);
    addChild(menu, 4);

    // On the button; labels take no touches, so the tap still reaches the menu.
    counter_ = eng::Label::create("Tap me", "Arial Rounded MT Bold", 36);
    if (counter_) {
        counter_->setPosition(win.width * 0.35f, win.height * 0.1f);
        counter_->setColor(eng::Color3B{255, 255, 255});
        addChild(counter_, 5);
    }
}

void DemoScene::onButton() {
    ++taps_;
    eng::log("demo: button tapped (%d)", taps_);
    eng::AudioPlayer::instance().playEffect("other button.mp3");
    if (counter_) counter_->setString("Taps: " + std::to_string(taps_));
    // Button and caption are separate nodes, so each gets its own copy of the pulse to stay
    // together. ScaleTo aims at absolute sizes, so quick repeated taps still settle at 1.0.
    for (eng::Node* node : {button_, static_cast<eng::Node*>(counter_)}) {
        if (node) node->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.1f, 1.0f)));
    }
}

void DemoScene::keyBackClicked() { eng::log("demo: back key"); }
