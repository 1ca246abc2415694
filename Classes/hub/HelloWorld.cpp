#include "hub/HelloWorld.h"

#include "frame/GameGlobals.h"
#include "frame/GoogleAnalytics.h"
#include "frame/JavaBridge.h"

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"

HelloWorld* HelloWorld::create() { return eng::createAutoreleased<HelloWorld>(); }

eng::Scene* HelloWorld::scene() {
    eng::Scene* scene = eng::Scene::create();
    HelloWorld* layer = HelloWorld::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool HelloWorld::init() {
    if (!eng::Layer::init()) return false;
    GoogleAnalytics* hits = GoogleAnalytics::create();
    addChild(hits);
    hits->call_google_analytics("HelloWorld");
    setKeypadEnabled(true);

    isShowMore = 1;
    JavaBridge::instance().showMore();
    JavaBridge::instance().setMainScreen(true);

    eng::Sprite* background = eng::Sprite::create("Wellbo_Main_Bg.png");
    if (background) {
        background->setPosition(384, 512);
        addChild(background);
    }
    return true;
}

void HelloWorld::keyBackClicked() {
    JavaBridge::instance().getInstance();
    eng::log("Back Key Click");
}
