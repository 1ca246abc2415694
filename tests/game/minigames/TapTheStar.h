#pragma once
// The smallest mini-game, the worked example of the top README: a star on the play field;
// every tap on it scores a point and sends it somewhere else.

#include "minigames/MiniGameFrame.h"

#include "engine/core/Scene.h"
#include "engine/input/Touch.h"

class TapTheStar : public MiniGameFrame {
public:
    static TapTheStar* create() { return eng::createAutoreleased<TapTheStar>(); }
    static eng::Scene* scene() { return eng::sceneWith<TapTheStar>(); }
    bool init() override;
    void touchesBegan(const eng::TouchList& touches) override;
    eng::Sprite* star() const { return star_; }

protected:
    TapTheStar() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Sprite* star_ = nullptr;
};
