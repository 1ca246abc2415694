// The action manager: retaining, pausing, stopping (also from inside an action's own handler),
// and when added actions take their first step.

#include "ActionTestSupport.h"

namespace eng::testing {
namespace {

// A node that reports its own destruction.
class WatchedNode : public Node {
public:
    // The flag is written by the destructor, so it must not be null and has to outlive the node.
    static WatchedNode* create(bool* destroyed) {
        auto* node = new WatchedNode();
        node->destroyed_ = destroyed;
        node->autorelease();
        return node;
    }
    ~WatchedNode() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

// The first step is time 0, so 31 frames are 0.5 s. Half way from 50 to 100 is 75; had the start
// been taken when the action was added, the result would be 50.
TEST_F(ActionTest, StartStateIsTakenAtTheFirstStep) {
    node->setPosition(0, 0);
    run(MoveTo::create(1.0f, {100, 0}));
    node->setPosition(50, 0);  // set after runAction, before the first frame
    frames(31);
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
}

TEST_F(ActionTest, ManagerRetainsUntilTheActionEnds) {
    // The test's own reference keeps the action alive after the manager lets go, so that its count
    // can still be read. An action of 0.05 s ends in frame 4: one frame at time 0, then three of
    // 1/60 s.
    RefPtr<Probe> action(Probe::create(0.05f, &probe));
    const uint32_t before = action->referenceCount();
    run(action.get());
    EXPECT_EQ(action->referenceCount(), before + 1);
    frames(4);
    EXPECT_EQ(action->referenceCount(), before);
    EXPECT_EQ(probe.lines.back(), "4 stop");
}

// The delay of 0.1 s ends in frame 7, six frames after time 0. Stopping there has to end both the
// other move and the sequence that is calling, so the sideways move behind the callback must not
// begin and x stays 0.
TEST_F(ActionTest, CallbackStoppingAllActionsOfItsNodeIsImmediate) {
    int calls = 0;
    node->setPosition(0, 0);
    run(MoveBy::create(1.0f, {0, 100}));
    run(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                             ++calls;
                             node->stopAllActions();
                         }),
                         MoveBy::create(1.0f, {100, 0})));
    frames(7);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
    const Vec2 stoppedAt = node->getPosition();
    frames(60);
    EXPECT_EQ(node->getPosition(), stoppedAt);
    EXPECT_EQ(stoppedAt.x, 0);
}

TEST_F(ActionTest, CallbackRemovingItsNodeKeepsItAliveUntilTheStepEnds) {
    bool destroyed = false;
    // Starts as true, so the test also fails if the callback does not run at all.
    bool destroyedInCallback = true;
    RefPtr<Node> parent(Node::create());
    WatchedNode* child = WatchedNode::create(&destroyed);
    parent->addChild(child);
    AutoreleasePool::instance().drain();  // the parent holds the child's only reference
    // Removing the child drops its parent's reference, the only one outside the manager. The
    // manager therefore has to hold the node until the step is over, and must let it go then,
    // without carrying on with the move that comes next in the sequence.
    manager().addAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                             n->removeFromParent();
                                             n->setPosition(1, 1);  // still a live node
                                             destroyedInCallback = destroyed;
                                         }),
                                         MoveBy::create(1.0f, {10, 0})),
                        child, false);
    frames(1);
    EXPECT_FALSE(destroyedInCallback);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    frames(5);  // nothing left that points at the node
}

TEST_F(ActionTest, ForeverActionStoppingItselfFromItsHandlerRunsNoMore) {
    int calls = 0;
    // Declared before the action is built because the handler captures it by reference. It is read
    // only when the handler runs, after run has returned and filled it in.
    Action* forever = nullptr;
    forever = run(RepeatForever::create(Sequence::create(DelayTime::create(0.05f), CallFuncN::create([&](Node* n) {
                                                             ++calls;
                                                             n->stopAction(forever);
                                                         }))));
    // Without the stop, about nine loops of three frames each would fit into this time.
    frames(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
}

TEST_F(ActionTest, CallbackStoppingAnotherNodesActionsStopsThemAtOnce) {
    RefPtr<Node> other(Node::create());
    ProbeLog otherLog;
    // Added before the action that stops it, so it is stepped first in each frame. That is why its
    // update of frame 4 is still logged before the stop arrives in the same frame.
    manager().addAction(Probe::create(1.0f, &otherLog), other.get(), false);
    run(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { other->stopAllActions(); })));
    frames(10);
    EXPECT_EQ(otherLog.count("start"), 1);
    EXPECT_EQ(otherLog.count("stop"), 1);
    EXPECT_EQ(otherLog.lines.size(), 2u + 4u);  // start, updates in frames 1..4, stop
    EXPECT_EQ(manager().numberOfRunningActions(other.get()), 0u);
}

TEST_F(ActionTest, ActionAddedDuringTheUpdateStartsInTheNextOne) {
    // The callback fires in frame 1 and adds the probe while the manager is going through its
    // actions. The probe must wait for frame 2 and begin there at progress 0, without being given
    // part of the frame it was added in.
    run(CallFunc::create([&] { run(Probe::create(0.05f, &probe)); }));
    frames(3);
    EXPECT_EQ(probe.lines, (std::vector<std::string>{"2 start", "2 update 0", "3 update 0.3333"}));
}

TEST_F(ActionTest, PausedTargetWaitsAndResumesWhereItWas) {
    run(Probe::create(0.05f, &probe));
    frames(2);
    manager().pauseTarget(node.get());
    EXPECT_TRUE(manager().isTargetPaused(node.get()));
    // The frame number in the log goes on during the pause although the action's time does not.
    // After 2 + 10 frames the next line is therefore marked 13, and it continues at 0.6667 instead
    // of jumping ahead.
    frames(10);
    EXPECT_EQ(probe.lines.size(), 3u);  // start, update 0, update 0.3333
    manager().resumeTarget(node.get());
    frames(2);
    // Two more frames of time after the pause end it.
    EXPECT_EQ(probe.lines, (std::vector<std::string>{"1 start", "1 update 0", "2 update 0.3333",
                                                     "13 update 0.6667", "14 update 1", "14 stop"}));
}

TEST_F(ActionTest, ActionOnANodeOutsideTheSceneStartsWhenItEnters) {
    // Goes through the node, not through the fixture's run, which adds actions unpaused. An action
    // added this way to a node that has not entered waits, and takes its first step in frame 6.
    node->runAction(Probe::create(0.05f, &probe));
    frames(5);
    EXPECT_TRUE(probe.lines.empty());
    node->onEnter();
    frames(2);
    EXPECT_EQ(probe.lines, (std::vector<std::string>{"6 start", "6 update 0", "7 update 0.3333"}));
    // Leaving pauses the action instead of ending it: no "stop" line appears, and the log stays at
    // three lines.
    node->onExit();
    frames(5);
    EXPECT_EQ(probe.lines.size(), 3u);
}

TEST_F(ActionTest, TagsFindAndStopOneAction) {
    Action* move = MoveBy::create(1.0f, {10, 0});
    move->setTag(7);
    run(move);
    run(ScaleTo::create(1.0f, 2.0f));
    EXPECT_EQ(manager().getActionByTag(7, node.get()), move);
    EXPECT_EQ(manager().getActionByTag(8, node.get()), nullptr);
    // Removing by tag takes away only the matching action, so the untagged scaling keeps running
    // and the count is 1.
    manager().removeActionByTag(7, node.get());
    EXPECT_EQ(manager().getActionByTag(7, node.get()), nullptr);
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 1u);
}

TEST_F(ActionTest, OneObjectRunOnTwoNodesDrivesBothThroughACopy) {
    RefPtr<Node> other(Node::create());
    node->setPosition(0, 0);
    other->setPosition(0, 0);
    Action* move = MoveBy::create(0.5f, {10, 0});
    EXPECT_EQ(run(move), move);
    // An action holds the state of one run, such as its start position, so an object that is
    // already running cannot serve a second node. The manager runs a copy and returns it, and a
    // caller who wants to stop the second run needs this pointer, not the one passed in.
    Action* second = manager().addAction(move, other.get(), false);
    EXPECT_NE(second, move);
    frames(31);
    EXPECT_EQ(node->getPositionX(), 10);
    EXPECT_EQ(other->getPositionX(), 10);
}

// A missing action or a missing target gives null back and leaves nothing scheduled, so callers
// can test the returned pointer.
TEST_F(ActionTest, BadArgumentsAreRefused) {
    EXPECT_EQ(manager().addAction(nullptr, node.get(), false), nullptr);
    EXPECT_EQ(manager().addAction(DelayTime::create(1.0f), nullptr, false), nullptr);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    EXPECT_EQ(manager().numberOfRunningActions(node.get()), 0u);
}

}  // namespace
}  // namespace eng::testing
