// Reference counting: autorelease, parents retaining, objects alive during their own handlers.
#include "CoreTestSupport.h"

#include "engine/core/Director.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace eng;
using coretest::NamedNode;

namespace {

// Counts destructor calls in a local integer to pin down when a reference-counted object dies. A
// new object starts with one reference that the autorelease pool drops at the end of a frame or on
// a direct drain, while parents and RefPtr add their own. The tests therefore step or drain before
// they expect an object to be gone.
TEST(Ref, AutoreleasedObjectsGoAtTheEndOfTheFrameUnlessRetained) {
    Harness h;
    Layer* root = Layer::create();
    h.run(coretest::sceneWith(root));
    int destroyed = 0;
    NamedNode::create("loose", nullptr, &destroyed);
    NamedNode* kept = NamedNode::create("kept", nullptr, &destroyed);
    root->addChild(kept);
    // One reference from creation and one from the parent; the step below takes the first away.
    EXPECT_EQ(kept->referenceCount(), 2u);
    h.step();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(kept->referenceCount(), 1u);
    kept->removeFromParent();
    EXPECT_EQ(destroyed, 2);
}

TEST(Ref, RefPtrKeepsAnObjectPastItsParent) {
    Harness h;
    int destroyed = 0;
    RefPtr<Node> hold;
    {
        Node* parent = Node::create();
        parent->retain();
        NamedNode* child = NamedNode::create("c", nullptr, &destroyed);
        parent->addChild(child);
        hold = child;
        parent->release();
        // Lets go of the parent for good and of the child's creation reference, which leaves hold
        // as the child's one owner.
        AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(hold->getParent(), nullptr);
    hold.reset();
    EXPECT_EQ(destroyed, 1);
}

TEST(Ref, ANodeRemovingItselfInItsTimerStaysAliveUntilTheHandlerReturns) {
    Harness h;
    Layer* root = Layer::create();
    h.run(coretest::sceneWith(root));
    int destroyed = 0;
    NamedNode* node = NamedNode::create("self", nullptr, &destroyed);
    root->addChild(node);
    std::string seen;
    // The node is captured by value, and the name is read after the parent has let go of it.
    node->schedule("bye", [&, node](float) {
        node->removeFromParent();
        seen = node->name();  // the scheduler holds a reference while this runs
    });
    h.step();
    EXPECT_EQ(seen, "self");
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST(Ref, ADrainReleasesWhatADrainAutoreleasesNextTime) {
    Harness h;
    int destroyed = 0;
    struct Chained : Node {
        static Chained* make(int* d) {
            auto* c = new Chained();
            c->destroyed = d;
            c->autorelease();
            return c;
        }
        ~Chained() override {
            ++*destroyed;
            // Autoreleases a node while the drain is still running. That drain must leave it in
            // the pool, so the size is 1 afterwards and the count reaches 2 with the second drain.
            if (*destroyed == 1) NamedNode::create("next", nullptr, destroyed);
        }
        int* destroyed = nullptr;
    };
    Chained::make(&destroyed);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(AutoreleasePool::instance().size(), 1u);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
