/*
 * Checks the JSON text that NodeDump writes for engine nodes, which tools read by key and
 * position. Small trees are built by hand, with known positions and scales, and dumped either as
 * one node or as the fields of a whole scene's event. Most checks look for fragments including
 * their punctuation, so the order of the keys matters as well as their values.
 */
#include "NodeDump.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

class NodeDumpTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so each one has a harness of its own, ready
    // before its body creates nodes.
    eng::Harness harness_;
};

// Compares the complete text, so adding, removing or reordering a key breaks it. The box is left,
// bottom, width and height: 50 x 2 = 100 wide and 40 x 1.5 = 60 high, from 100 - 50 = 50 and 200 -
// 30 = 170. The z of 3 comes from addChild, and a hidden node is still written.
TEST_F(NodeDumpTest, ANodeListsItsPropertiesWorldPointAndBox) {
    eng::Node* node = eng::Node::create();
    node->setPosition(100, 200);
    node->setContentSize(eng::Size(50, 40));
    node->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    node->setScale(2.0f, 1.5f);
    node->setTag(5);
    node->setOpacity(128);
    node->setVisible(false);
    eng::Layer* layer = eng::Layer::create();
    layer->addChild(node, 3);
    EXPECT_EQ(NodeDump::node(*node),
              "{\"class\":\"Node\",\"tag\":5,\"z\":3,\"pos\":[100,200],\"anchor\":[0.5,0.5],\"scale\":[2,1.5],"
              "\"rot\":0,\"visible\":false,\"opacity\":128,\"picture\":null,\"world\":[100,200],"
              "\"box\":[50,170,100,60],\"children\":[]}");
}

TEST_F(NodeDumpTest, WorldPointsFollowAScaledLayerAsATapWould) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    layer->setScale(0.5f);  // about its centre (384, 512)
    eng::Node* node = eng::Node::create();
    node->setPosition(100, 200);
    node->setContentSize(eng::Size(40, 20));
    node->setRotation(90);
    layer->addChild(node);
    harness_.run(scene);
    // Only the child is dumped, yet its world point and box include the layer's scale. The box
    // starts at 356 - 20 = 336, as it lists the bottom edge and not the anchor.
    const std::string json = NodeDump::node(*node);
    // 384 + (100 - 384) / 2, 512 + (200 - 512) / 2; the node's own anchor is its corner.
    EXPECT_NE(json.find("\"world\":[242,356]"), std::string::npos) << json;
    // Turned a quarter clockwise and halved: 10 wide, 20 high, hanging below the anchor.
    EXPECT_NE(json.find("\"box\":[242,336,10,20]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"rot\":90"), std::string::npos) << json;
}

TEST_F(NodeDumpTest, TheEventHoldsTheSceneTreeWithPicturesByName) {
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::Sprite* sprite = eng::Sprite::create("no such picture.png");  // empty, but named
    // A picture that cannot be found must still give a sprite, or there would be no name to look
    // for.
    ASSERT_NE(sprite, nullptr);
    sprite->setTag(7);
    layer->addChild(sprite, -1);
    harness_.run(scene);
    const std::string fields = NodeDump::eventFields(scene);
    // rfind with position 0 matches only at the start. The text begins with a key and no brace,
    // since these are fields to be placed inside an event.
    EXPECT_EQ(fields.rfind("\"ev\":\"dump\",\"nodes\":[{\"class\":\"Scene\"", 0), 0u) << fields;
    EXPECT_NE(fields.find("\"children\":[{\"class\":\"Layer\""), std::string::npos) << fields;
    EXPECT_NE(fields.find("{\"class\":\"Sprite\",\"tag\":7,\"z\":-1,"), std::string::npos) << fields;
    EXPECT_NE(fields.find("\"picture\":\"no such picture.png\""), std::string::npos) << fields;
    // Without a scene the node list is empty, but the event keeps its form.
    EXPECT_EQ(NodeDump::eventFields(nullptr), "\"ev\":\"dump\",\"nodes\":[]");
}

// Neither sprite has a parent, so a node can be dumped on its own.
TEST_F(NodeDumpTest, ATintedNodeNamesItsTintAndAnUntintedOneDoesNot) {
    eng::Sprite* tinted = eng::Sprite::create("no such picture.png");
    eng::Sprite* plain = eng::Sprite::create("no such picture.png");
    ASSERT_NE(tinted, nullptr);
    ASSERT_NE(plain, nullptr);
    tinted->setColor({212, 111, 249});
    const std::string json = NodeDump::node(*tinted);
    // The tint stands between picture and world, as red, green and blue.
    EXPECT_NE(json.find("\"picture\":\"no such picture.png\",\"tint\":[212,111,249],\"world\""), std::string::npos)
        << json;
    // An untinted sprite leaves the key out altogether, so readers must treat it as optional.
    EXPECT_EQ(NodeDump::node(*plain).find("tint"), std::string::npos);
}

}  // namespace
