#pragma once
// Frame animations: a list of pictures with a delay per frame, run on a sprite as an action.
// Also the sprite-only actions FlipX and FlipY.

#include "engine/actions/Action.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace eng {

class SpriteFrame;

class Animation : public Ref {
public:
    static Animation* create(float delayPerFrame);
    // From picture (or sprite-frame) names.
    static Animation* createWithNames(const std::vector<std::string>& names, float delayPerFrame);
    void addFrameWithName(const std::string& name);
    void addFrame(SpriteFrame* frame);
    float delayPerUnit() const { return delay_; }
    const std::vector<SpriteFrame*>& frames() const { return frames_; }
    // Show the first frame again when the animation ends.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool restoreOriginalFrame() const { return restore_; }
    unsigned loops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }

protected:
    Animation() = default;
    ~Animation() override;

private:
    std::vector<SpriteFrame*> frames_;  // retained
    float delay_ = 0.1f;
    bool restore_ = false;
    unsigned loops_ = 1;
};

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    ~Animate() override;

private:
    Animation* animation_ = nullptr;  // retained
    SpriteFrame* original_ = nullptr; // retained while running
    int lastFrame_ = -1;
};

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    void update(float t) override;
    FlipX* clone() const override;
private:
    bool flip_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    void update(float t) override;
    FlipY* clone() const override;
private:
    bool flip_ = false;
};

}  // namespace eng
