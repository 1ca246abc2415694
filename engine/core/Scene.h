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

}  // namespace eng
