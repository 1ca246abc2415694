#pragma once
// The title screen, first scene of the game.
//
// Placeholder until the full title screen lands: the background, the screen-view hit, the
// more-games button and the main-screen flag, and the back key handed to the Java side.

#include "engine/core/Layer.h"

namespace eng {
class Scene;
}

class HelloWorld : public eng::Layer {
public:
    static HelloWorld* create();
    // A new scene holding a new title layer.
    static eng::Scene* scene();
    bool init() override;
    void keyBackClicked() override;

protected:
    HelloWorld() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);
};
