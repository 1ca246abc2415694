#pragma once
// Shared pieces of the action tests: a node fixture stepping the director's action manager,
// and a probe action that records when it is started, updated and stopped.

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::testing {

constexpr float kFrame = 1.0f / 60.0f;

// One line per call, with the manager frame it happened in: "3 start", "3 update 0.5", "4 stop"
// (progress rounded to 4 decimals).
struct ProbeLog {
    int frame = 0;
    std::vector<std::string> lines;
    void add(const std::string& what) { lines.push_back(std::to_string(frame) + " " + what); }
    int count(const std::string& what) const;
};

class Probe : public ActionInterval {
public:
    static Probe* create(float duration, ProbeLog* log);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Probe* clone() const override { return create(duration_, log_); }
    // Probes made so far (copies included).
    static int made;

private:
    ProbeLog* log_ = nullptr;
};

// A node retained by the test, its actions run by the director's manager (the one Node uses).
class ActionTest : public ::testing::Test {
protected:
    ActionTest();
    ~ActionTest() override;

    ActionManager& manager() { return Director::instance().actionManager(); }
    // Runs the action on the test node, unpaused.
    Action* run(Action* action) { return manager().addAction(action, node.get(), false); }
    // Steps the manager `frames` times; the probe log counts frames from 1.
    void frames(int count, float dt = kFrame);

    RefPtr<Node> node;
    ProbeLog probe;
};

}  // namespace eng::testing
