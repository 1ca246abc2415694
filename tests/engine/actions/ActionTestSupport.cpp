/*
 * Implements the probe action, its log and the node fixture shared by the action tests. The
 * fixture raises the frame number and then steps the manager, whose calls into the probe become
 * log lines carrying that number.
 */
#include "ActionTestSupport.h"

#include <cmath>
#include <cstdio>

namespace eng::testing {

int ProbeLog::count(const std::string& what) const {
    int n = 0;
    for (const std::string& line : lines) {
        // Compares everything after the frame number, so "update 1" does not match "12 update
        // 0.3333".
        n += line.substr(line.find(' ') + 1) == what ? 1 : 0;
    }
    return n;
}

int Probe::made = 0;

Probe* Probe::create(float duration, ProbeLog* log) {
    // Copies pass through here too, since clone calls create, and they share the same log.
    ++made;
    auto* probe = new Probe();
    probe->initWithDuration(duration);
    probe->log_ = log;
    probe->autorelease();
    return probe;
}

void Probe::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    log_->add("start");
}

void Probe::stop() {
    log_->add("stop");
    ActionInterval::stop();
}

void Probe::update(float t) {
    char text[32];
    // Rounding hides small float errors, so a third is logged as "0.3333" and the end as plain
    // "1".
    std::snprintf(text, sizeof text, "update %g", std::round(static_cast<double>(t) * 1e4) / 1e4);
    log_->add(text);
}

ActionTest::ActionTest() : node(Node::create()) {}

ActionTest::~ActionTest() {
    // The manager belongs to the director and outlives the test. Its actions must go while the log
    // they write to still exists.
    manager().removeAllActions();
    AutoreleasePool::instance().drain();
}

void ActionTest::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        ++probe.frame;
        manager().update(dt);
    }
}

}  // namespace eng::testing
