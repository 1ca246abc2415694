/*
 * Creates a node with the window size the director reports when init() runs, and names the scene
 * after the first Layer among its direct children, deeper ones not being searched.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"

namespace eng {

Scene* Scene::create() {
    Scene* scene = new Scene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    // The count is still the one from construction, so this release deletes the scene that failed
    // to initialise.
    scene->release();
    return nullptr;
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::instance().getWinSize());
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

AffineTransform Scene::nodeToParentTransform() const {
    // Like a layer: placed by the lower-left corner, turned and scaled about the anchor.
    return cachedTransform(getPosition() + getAnchorPointInPoints());
}

Node* Scene::mainLayer() const {
    for (Node* child : getChildren()) {
        if (dynamic_cast<Layer*>(child)) {
            return child;
        }
    }
    return nullptr;
}

std::string Scene::mainLayerName() const {
    const Node* layer = mainLayer();
    return layer ? layer->className() : std::string("Scene");
}

}  // namespace eng
