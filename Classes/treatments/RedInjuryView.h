#pragma once
// Treatment 12: a piece of cotton falls onto a shelf; the child rubs the red scrape with it
// until the red has faded, then a bandaid drops in and must be pulled up onto the wound.

#include "treatments/CleaningScene.h"
#include "treatments/LoopingSound.h"

#include "engine/core/Ref.h"

namespace eng {
class Animation;
class Sprite;
}

class RedInjuryView : public CleaningScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::RedInjuryView;
    static RedInjuryView* create();
    static eng::Scene* scene();
    bool init() override;

    // The cotton: picture "Zuli_RedInjury_cotton.png" (uniform scale, z 5) at (x, y) points
    // with `tag`, and its dynamic body. `n` is not used.
    b2Body* AddBox(int n, float x, float y, int tag);
    // Plays "redinjury_band aid.mp3" (2 s after the bandaid dropped in).
    void PlaySFX(float dt = 0.0f);
    // Stops the stored loop (the sparrows by now), writes the key and shows the popup.
    void LevelCompleteAnimation(float dt);

    void touchesMoved(const eng::TouchList& touches) override;
    void update(float dt) override;

    static constexpr int kCottonTag = 1;
    static constexpr int kBandaidTag = 2;

    eng::Sprite* wound() const { return wound_; }
    eng::Sprite* scrape() const { return scrape_; }
    eng::Sprite* fixedBandaid() const { return fixedBandaid_; }
    bool isCleaned() const { return cleaned_; }
    bool isWiping() const { return cottonSound_.isHeard(); }
    const LoopingSound& cottonSound() const { return cottonSound_; }

protected:
    RedInjuryView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addPictures();
    void piecePicked(b2Body* body) override;
    void onDragFinished() override;
    void rub();
    void dropBandaid(b2Body* cotton);
    void putBandaidOn(b2Body* bandaid);

    eng::Sprite* wound_ = nullptr;
    eng::Sprite* scrape_ = nullptr;
    eng::Sprite* fixedBandaid_ = nullptr;
    eng::RefPtr<eng::Animation> woundAnimation_;
    eng::RefPtr<eng::Animation> fixedBandaidAnimation_;
    LoopingSound cottonSound_{"redinjury_cotton left.mp3"};
    bool cleaned_ = false;
};
