#pragma once
// The root of what the director shows. Window-sized; usually holds one main layer.

#include "engine/core/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    AffineTransform nodeToParentTransform() const override;

    // The first child that is a Layer (the screen's own class), or nullptr.
    Node* mainLayer() const;
    // Class name of the main layer ("MyLayer"), for traces; "Scene" when there is none.
    std::string mainLayerName() const;

protected:
    Scene() = default;
};

// The scene() pattern of a screen class: a new scene holding a new layer made by L::create().
// Null when either cannot be built (nothing is left half made: the autoreleased one goes with
// the pool), so a caller never pushes an empty scene nobody can leave.
template <class L>
Scene* sceneWith() {
    Scene* scene = Scene::create();
    L* layer = L::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

}  // namespace eng
