/*
 * Turns recorded draw calls back into nodes that issue the same calls to whatever renderer visits
 * them. sceneOf() makes one node per call, and draw() adds the node's current offset to the
 * recorded geometry.
 */
#include "engine/testing/ReplayedDraw.h"

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"

namespace eng {

ReplayedDraw* ReplayedDraw::create(DrawCall call) {
    auto* node = new ReplayedDraw();
    node->init();
    node->call_ = std::move(call);
    node->autorelease();
    return node;
}

Scene* ReplayedDraw::sceneOf(const std::vector<DrawCall>& calls, const std::function<void(ReplayedDraw&, int)>& each) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    int i = 0;
    for (const DrawCall& call : calls) {
        // Autoreleased by create(), so the layer has to take it in to keep it alive.
        ReplayedDraw* node = create(call);
        if (each) each(*node, i);
        // The index is also the z-order, so later calls are drawn over earlier ones.
        layer->addChild(node, i++);
    }
    return scene;
}

void ReplayedDraw::draw(Renderer& renderer, const AffineTransform& toWorld) {
    // toWorld is the node's offset from where the call was recorded (window points).
    switch (call_.kind) {
        case DrawCall::Kind::Quad:
            // The recorded transform already leads to the window, so the offset goes in front: a
            // quad recorded at (100, 50) on a node moved by (0, 5) lands at (100, 55). The call
            // must have a texture, as it is dereferenced.
            renderer.drawQuad(*call_.texture, call_.src, call_.size, toWorld * call_.toWorld, call_.color, call_.blend,
                              call_.flipX, call_.flipY);
            return;
        case DrawCall::Kind::Rect:
            renderer.drawRect(call_.size, toWorld * call_.toWorld, call_.color);
            return;
        case DrawCall::Kind::Triangles:
            moved_.resize(call_.vertices.size());
            for (size_t i = 0; i < moved_.size(); ++i) {
                // Starts again from the recorded vertex each time, so offsets do not add up over
                // frames.
                moved_[i] = call_.vertices[i];
                moved_[i].position = toWorld.apply(call_.vertices[i].position);
            }
            renderer.drawTriangles(call_.texture.get(), moved_, call_.blend);
            return;
        case DrawCall::Kind::Line:
            renderer.drawLine(toWorld.apply(call_.from), toWorld.apply(call_.to), call_.color);
            return;
    }
}

}  // namespace eng
