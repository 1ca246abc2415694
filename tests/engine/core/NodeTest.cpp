// The node tree: z-order, tags, drawing order, transforms, bounding boxes and conversions.
#include "CoreTestSupport.h"

#include "engine/core/Director.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;
using coretest::NamedNode;

namespace {

// Builds small node trees by hand and checks child order, drawing order, tags, the mapping between
// node, parent and world space, and which nodes run. Points and boxes are compared to within a
// thousandth, since rotation and scaling leave rounding errors. A root that a test retains is
// released at its end, which lets its children go too. The layer tests count on the 768 by 1024
// design area that the harness sets up.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

// Compares the lower-left corner and the size apart, so a failure tells a shifted box from one of
// the wrong size.
void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
    EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

// The cast is unchecked, so every child of the parent must be a NamedNode.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* child : parent->getChildren()) out.push_back(static_cast<NamedNode*>(child)->name());
    return out;
}

// Children sort by rising z, and equal z keeps the order of adding: b and e at -1, c at 0, then a
// and d at 2.
TEST(Node, ChildrenSortByZThenOrderOfAdding) {
    Harness h;
    Node* root = Node::create();
    root->retain();
    for (auto [name, z] : std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", -1}, {"c", 0}, {"d", 2}, {"e", -1}}) {
        root->addChild(NamedNode::create(name, nullptr), z);
    }
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "c", "a", "d"}));
    root->reorderChild(root->getChildren()[3], 2);  // "a" goes behind "d"'s back: after it
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "c", "d", "a"}));
    // Setting z on the child re-sorts the parent's list: b goes from -1 to 5 and so from first to
    // last.
    root->getChildren()[0]->setZOrder(5);
    EXPECT_EQ(names(root), (std::vector<std::string>{"e", "c", "d", "a", "b"}));
    root->release();
}

// Visits the root directly, without a scene or a director. A child at z 0 counts as in front of
// its parent, so "level" comes after "root"; "hiddenChild" is itself visible and is left out
// because its parent is not.
TEST(Node, VisitDrawsNegativeZBeforeItselfAndSkipsHiddenBranches) {
    Harness h;
    std::vector<std::string> drawn;
    NamedNode* root = NamedNode::create("root", &drawn);
    root->retain();
    root->addChild(NamedNode::create("front", &drawn), 1);
    root->addChild(NamedNode::create("back", &drawn), -2);
    root->addChild(NamedNode::create("level", &drawn), 0);
    NamedNode* hidden = NamedNode::create("hidden", &drawn);
    hidden->addChild(NamedNode::create("hiddenChild", &drawn));
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    coretest::NullRenderer renderer;
    root->visit(renderer, AffineTransform::identity());
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "root", "level", "front"}));
    root->release();
}

TEST(Node, TagsFindAndRemoveChildren) {
    Harness h;
    int destroyed = 0;
    Node* root = Node::create();
    root->retain();
    root->addChild(NamedNode::create("x", nullptr, &destroyed), 0, 7);
    root->addChild(NamedNode::create("y", nullptr, &destroyed), 0, 8);
    // Drops the references left from creation. Without this the pool would still hold "x" after
    // its removal, and the count below would stay at 0.
    AutoreleasePool::instance().drain();
    ASSERT_NE(root->getChildByTag(8), nullptr);
    EXPECT_EQ(static_cast<NamedNode*>(root->getChildByTag(8))->name(), "y");
    EXPECT_EQ(root->getChildByTag(9), nullptr);
    root->removeChildByTag(7);
    EXPECT_EQ(destroyed, 1);  // the parent held the last reference
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    root->removeAllChildren();
    EXPECT_EQ(destroyed, 2);
    root->release();
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. Rotation is in degrees, and the expected box is given as left, bottom, width,
// height.
struct BoxCase {
    const char* name;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float sx, sy, rotation;
    Rect box;
};

class BoundingBoxTable : public ::testing::TestWithParam<BoxCase> {};

// Position is where the anchor lands in the parent. In "Scaled" the 30 by 40 content becomes 60 by
// 20 around (100,100), so its lower-left corner is (70,90). "Flipped" reaches left from x = 100 to
// 70, and the width is still reported as positive.
TEST_P(BoundingBoxTable, ContentRectThroughTheTransform) {
    const BoxCase& c = GetParam();
    Harness h;
    Node* node = Node::create();
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setContentSize(c.size);
    node->setScale(c.sx, c.sy);
    node->setRotation(c.rotation);
    expectNear(node->boundingBox(), c.box);
}

// In "QuarterTurn" width and height swap to 40 by 30 around the centre (100,100), which puts the
// lower-left corner at (80,85).
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoundingBoxTable,
    ::testing::Values(
        BoxCase{"Plain", {10, 20}, {0, 0}, {30, 40}, 1, 1, 0, {10, 20, 30, 40}},
        BoxCase{"Centred", {100, 100}, {0.5f, 0.5f}, {30, 40}, 1, 1, 0, {85, 80, 30, 40}},
        BoxCase{"Scaled", {100, 100}, {0.5f, 0.5f}, {30, 40}, 2, 0.5f, 0, {70, 90, 60, 20}},
        BoxCase{"Flipped", {100, 100}, {0, 0}, {30, 40}, -1, 1, 0, {70, 100, 30, 40}},
        BoxCase{"QuarterTurn", {100, 100}, {0.5f, 0.5f}, {30, 40}, 1, 1, 90, {80, 85, 40, 30}},
        // Clockwise: the top-right corner (30,40) about the lower-left swings to (40,-30).
        BoxCase{"QuarterTurnAboutCorner", {0, 0}, {0, 0}, {30, 40}, 1, 1, 90, {0, -30, 40, 30}}),
    [](const ::testing::TestParamInfo<BoxCase>& p) { return std::string(p.param.name); });

// With y pointing up, a clockwise quarter turn takes a point on the right to one below.
TEST(Node, RotationIsClockwise) {
    Harness h;
    Node* node = Node::create();
    node->setRotation(90);
    expectNear(node->nodeToParentTransform().apply(Vec2(1, 0)), Vec2(0, -1));
}

// A parent point p lies at (100,200) + 2p in the world. The child's lower-left corner is (-5,-10)
// from its centre; the half turn makes that (5,10), the parent's scale (10,20), and added to the
// centre at (110,210) it gives (120,230).
TEST(Node, ConversionsBetweenNodeAndWorld) {
    Harness h;
    Node* parent = Node::create();
    parent->retain();
    parent->setPosition(100, 200);
    parent->setScale(2.0f);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(5, 5);
    child->setRotation(180);
    parent->addChild(child);

    // The child's centre sits at parent (5,5), which is world (110,210).
    expectNear(child->convertToWorldSpace(Vec2(5, 10)), Vec2(110, 210));
    // The AR forms measure from the anchor point, here (5,10) in the child, so (0,0) names the
    // same spot as (5,10) does in the plain form.
    expectNear(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(110, 210));
    expectNear(child->convertToNodeSpace(Vec2(110, 210)), Vec2(5, 10));
    expectNear(child->convertToNodeSpaceAR(Vec2(110, 210)), Vec2(0, 0));
    // Turned half way: the child's lower-left is up and right of its centre in the world.
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(120, 230));
    // Points outside the child are included, as the conversion is not limited to its content.
    for (const Vec2 p : {Vec2(0, 0), Vec2(3, -7), Vec2(250, 90)}) {
        expectNear(child->convertToWorldSpace(child->convertToNodeSpace(p)), p);
    }
    // The parent's position is where its own origin lies, so the inverse must bring it back to
    // zero.
    expectNear(parent->parentToNodeTransform().apply(Vec2(100, 200)), Vec2(0, 0));
    parent->release();
}

// A node squashed to nothing, by its own scale or a parent's, is hit by no point: not the
// point its empty box sits on, and not through a conversion into its space.
struct CollapseCase {
    const char* name;
    float childSx, childSy, parentSx, parentSy;
    // True when the child's or the parent's scale is zero on at least one axis; a negative scale
    // mirrors the node but leaves it its area.
    bool collapsed;
};

class CollapsedNodeTable : public ::testing::TestWithParam<CollapseCase> {};

// The child is centred on its parent's origin, which lies at (100,100) in the world. That point is
// therefore the best candidate for a hit, and a collapsed child must refuse even this one.
TEST_P(CollapsedNodeTable, ContainsNoPoint) {
    const CollapseCase& c = GetParam();
    Harness h;
    Node* parent = Node::create();
    parent->retain();
    parent->setPosition(100, 100);
    parent->setScale(c.parentSx, c.parentSy);
    Node* child = Node::create();
    child->setContentSize(Size(40, 40));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setScale(c.childSx, c.childSy);
    parent->addChild(child);

    // The parent's scale counts too: in "ParentFlatInX" the child's own scale is 1 on both axes
    // and it is still collapsed.
    EXPECT_EQ(child->isCollapsed(), c.collapsed);
    // Takes a point in the parent's space; a whole child covers -20 to 20 on both axes there, so
    // (0,0) is its middle.
    EXPECT_EQ(child->boundingBoxContains(Vec2(0, 0)), !c.collapsed);
    // Every world point lands inside the child's content or in no place at all.
    const Vec2 inChild = child->convertToNodeSpace(Vec2(100, 100));
    // For a child that is not collapsed the converted point is (20,20), the middle of the 40 by 40
    // content.
    EXPECT_EQ(Rect(0, 0, 40, 40).containsPoint(inChild), !c.collapsed);
    // The huge rectangle rules out every ordinary coordinate, so a collapsed conversion cannot
    // pass by landing just outside the content, where a sibling or a larger area might still catch
    // it.
    EXPECT_EQ(Rect(-1e30f, -1e30f, 2e30f, 2e30f).containsPoint(inChild), !c.collapsed);
    parent->release();
}

INSTANTIATE_TEST_SUITE_P(
    Collapse, CollapsedNodeTable,
    ::testing::Values(CollapseCase{"Whole", 1, 1, 1, 1, false},
                      CollapseCase{"Mirrored", -1, 1, 1, -1, false},
                      CollapseCase{"ChildScaledToZero", 0, 0, 1, 1, true},
                      CollapseCase{"ChildFlatInY", 1, 0, 1, 1, true},
                      CollapseCase{"ParentScaledToZero", 1, 1, 0, 0, true},
                      CollapseCase{"ParentFlatInX", 1, 1, 0, 1, true}),
    [](const ::testing::TestParamInfo<CollapseCase>& p) { return std::string(p.param.name); });

// One zero axis is enough to lose the inverse, since points that differ along it all land on the
// same place.
TEST(Geometry, OnlyInvertibleTransformsHaveAnInverse) {
    EXPECT_TRUE(AffineTransform::scaling(2, 0.5f).isInvertible());
    EXPECT_FALSE(AffineTransform::scaling(0, 1).isInvertible());
    EXPECT_FALSE(AffineTransform::scaling(1, 0).isInvertible());
    const AffineTransform round = AffineTransform::translation(5, 7) * AffineTransform::scaling(2, 4);
    expectNear(round.inverted().apply(round.apply(Vec2(3, -2))), Vec2(3, -2));
    // A singular transform does not pretend to be the identity.
    const Vec2 lost = AffineTransform::scaling(0, 0).inverted().apply(Vec2(384, 512));
    // The point fed in is the middle of the design area, so an inverse that fell back to the
    // identity would hand it back unchanged and count as a hit.
    EXPECT_FALSE(Rect(0, 0, 768, 1024).containsPoint(lost));
}

// Setters mark the transform dirty and it is rebuilt when next asked for, which clears the mark.
// The anchor is a fraction of the size: (1,1) on a 10 by 10 node shifts the origin by ten points,
// from (1,2) to (-9,-8).
TEST(Node, TransformFollowsSettersAndIsCached) {
    Harness h;
    Node* node = Node::create();
    node->setPosition(1, 2);
    EXPECT_TRUE(node->isTransformDirty());
    expectNear(node->nodeToParentTransform().apply(Vec2(0, 0)), Vec2(1, 2));
    EXPECT_FALSE(node->isTransformDirty());
    node->setContentSize(Size(10, 10));
    node->setAnchorPoint(Vec2(1, 1));
    EXPECT_TRUE(node->isTransformDirty());
    expectNear(node->nodeToParentTransform().apply(Vec2(0, 0)), Vec2(-9, -8));
}

// For a layer the anchor is only the pivot of scaling; unlike a plain node's, it does not shift
// the content.
TEST(Layer, IsWindowSizedAndScalesAboutItsAnchor) {
    Harness h;
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    expectNear(layer->boundingBox(), Rect(0, 0, 768, 1024));

    layer->setAnchorPoint(Vec2(0, 0));  // moves the pivot, not the layer
    expectNear(layer->boundingBox(), Rect(0, 0, 768, 1024));

    // The corner is position + anchor * size * (1 - scale) on each axis. The first case gives 384
    // * 0.5 = 192 and 512 * 0.5 = 256; the last gives 10 - 384 = -374 and -20 - 512 = -532.
    struct Case { Vec2 anchor; Vec2 position; float scale; Vec2 corner; };
    for (const Case& c : {Case{{0.5f, 0.5f}, {0, 0}, 0.5f, {192, 256}},
                          Case{{0, 0}, {0, 0}, 0.5f, {0, 0}},
                          Case{{0.5f, 0}, {0, 0}, 0.8f, {76.8f, 0}},
                          Case{{0.5f, 0.5f}, {10, -20}, 2.0f, {-374, -532}}}) {
        // All three values are set on every pass because the cases share one layer.
        layer->setAnchorPoint(c.anchor);
        layer->setPosition(c.position);
        layer->setScale(c.scale);
        expectNear(layer->convertToWorldSpace(Vec2(0, 0)), c.corner);
    }
}

// The pivot is at the bottom centre, so height shrinks towards y = 0 and 1024 * 0.8 = 819.2, while
// x keeps its 384.
TEST(Layer, ChildPositionsFollowAScaledLayer) {
    Harness h;
    Layer* layer = Layer::create();
    Node* child = Node::create();
    child->setPosition(384, 1024);  // top centre of the design area
    layer->addChild(child);
    layer->setAnchorPoint(Vec2(0.5f, 0.0f));
    layer->setScale(1.0f, 0.8f);
    expectNear(child->convertToWorldSpace(Vec2(0, 0)), Vec2(384, 819.2f));
}

namespace fixtures {
// Sits in a named namespace so that its class name has a qualifier to strip.
class SomeScreen : public Layer {
public:
    static SomeScreen* create() {
        auto* s = new SomeScreen();
        s->init();
        s->autorelease();
        return s;
    }
};
}  // namespace fixtures

TEST(Node, ClassNameWithoutNamespace) {
    Harness h;
    EXPECT_EQ(Node::create()->className(), "Node");
    EXPECT_EQ(Layer::create()->className(), "Layer");
    EXPECT_EQ(fixtures::SomeScreen::create()->className(), "SomeScreen");
    // A scene without a layer answers with its own class name. Once it has children, the plain
    // node is passed over although it was added first, and the layer gives the name.
    Scene* scene = Scene::create();
    EXPECT_EQ(scene->mainLayerName(), "Scene");
    scene->addChild(Node::create());
    scene->addChild(fixtures::SomeScreen::create());
    EXPECT_EQ(scene->mainLayerName(), "SomeScreen");
}

TEST(Node, EnterAndExitFollowTheRunningScene) {
    Harness h;
    Layer* layer = Layer::create();
    Node* child = Node::create();
    layer->addChild(child);
    EXPECT_FALSE(child->isRunning());
    Scene* scene = coretest::sceneWith(layer);
    h.run(scene);
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->getScene(), scene);
    // Added to a node that is already running, so it must start at once and not wait for a scene
    // change.
    Node* late = Node::create();
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    // Keeps the child alive past its removal, so its state and that of the node below it can still
    // be read.
    child->retain();
    child->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(child->getScene(), nullptr);
    child->release();
}

}  // namespace
