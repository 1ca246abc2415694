#pragma once
// Treatment 3: a leg with three cuts. The child wipes each cut with the cotton; once all three
// are clean, their numbered outlines show, three bandaids drop in, and after 5 s each can be
// dragged onto its own outline. The third one in finishes the treatment.

#include "treatments/CleaningScene.h"
#include "treatments/LoopingSound.h"

#include <array>

namespace eng {
class Sprite;
}

class LegSergery : public CleaningScene {
public:
    static constexpr TreatmentKind kKind = TreatmentKind::LegSergery;
    static LegSergery* create();
    static eng::Scene* scene();
    bool init() override;

    // Bandaid `index`: picture "Zuli_Leg_Bandaid_<index>.png" (per-axis scale, z 5) at (x, y)
    // points with `tag`, and its dynamic body.
    b2Body* AddBox(int index, float x, float y, int tag);
    // Plays "band aid drop.mp3" (1 s after the bandaids dropped in, unless a drag began).
    void PlaySFX(float dt = 0.0f);
    void LevelCOmpleteAnimation(float dt);

    void update(float dt) override;

    static constexpr int kInjuries = 3;
    static constexpr int kCottonTag = 100;

    eng::Sprite* leg() const { return leg_; }
    // Outline and injury k = 1..3.
    eng::Sprite* outline(int k) const { return outlines_[static_cast<size_t>(k - 1)]; }
    eng::Sprite* injury(int k) const { return injuries_[static_cast<size_t>(k - 1)]; }
    bool isCleaned() const { return cleaned_; }
    const LoopingSound& cottonSound() const { return cottonSound_; }

protected:
    LegSergery() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    void addPictures();
    void piecePicked(b2Body* body) override;
    void onDragFinished() override;
    // One rubbing frame of `piece` over injury k; true when it cleaned some red.
    bool clean(const eng::Node* piece, int k);
    bool allClean() const;
    void dropBandaids(b2Body* cotton);
    void place(b2Body* bandaid, int k);
    void finish();

    eng::Sprite* leg_ = nullptr;
    std::array<eng::Sprite*, kInjuries> outlines_{};
    std::array<eng::Sprite*, kInjuries> injuries_{};
    LoopingSound cottonSound_{"noseview_cotton.mp3"};
    bool cleaned_ = false;
    bool cottonTaken_ = false;  // the child has picked the cotton up at least once
};
