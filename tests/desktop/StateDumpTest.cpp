/*
 * Checks the JSON text that StateDump builds from the game's globals, the settings store and the
 * stack of scenes. Each test sets up a harness first, puts known values or scenes in place, and
 * compares the whole string, so key order and spacing matter as well.
 */
#include "StateDump.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Harness.h"
#include "frame/GlobalsJson.h"

#include <gtest/gtest.h>

namespace {

// A layer whose class name is what the scene list is expected to show for the scene that holds it.
class Curtain : public eng::Layer {
public:
    static eng::Scene* scene() {
        eng::Scene* scene = eng::Scene::create();
        auto* layer = new Curtain();
        layer->init();
        layer->autorelease();
        scene->addChild(layer);
        return scene;
    }
};

TEST(StateDump, StoreValuesAreTypedAndSortedByKey) {
    eng::Harness harness;
    auto& store = eng::SettingsStore::instance();
    store.setInt("TotalCoins", 800);
    store.setBool("isMainScreen", true);
    store.setBool("IsSeTLanguageManually", false);
    store.setInt("Negative", -3);
    // The order is by character code, where capitals come before small letters, so "isMainScreen"
    // goes last, after "TotalCoins".
    EXPECT_EQ(StateDump::store(),
              "{\"IsSeTLanguageManually\":false,\"Negative\":-3,\"TotalCoins\":800,\"isMainScreen\":true}");
}

TEST(StateDump, ScenesGoBottomToTopByTheirMainLayer) {
    eng::Harness harness;
    EXPECT_EQ(StateDump::scenes(), "[]");
    harness.run(Curtain::scene());
    // This scene has no layer to be named after, so it is listed as plain "Scene". The step that
    // follows lets the director take up the push before the list is read.
    eng::Director::instance().pushScene(eng::Scene::create());
    harness.step();
    EXPECT_EQ(StateDump::scenes(), "[\"Curtain\",\"Scene\"]");
}

TEST(StateDump, TheWholeObjectJoinsGlobalsStoreAndScenes) {
    eng::Harness harness;
    eng::SettingsStore::instance().setInt("TotalCoins", 5);
    const std::string state = StateDump::current();
    EXPECT_EQ(state, "{\"globals\":" + globalsAsJson() + ",\"store\":{\"TotalCoins\":5},\"scenes\":[]}");
    EXPECT_NE(state.find("\"iplus\":"), std::string::npos) << state;
}

}  // namespace
