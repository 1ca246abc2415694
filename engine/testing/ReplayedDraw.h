#pragma once
// One recorded draw call (FrameRecorder) as a node: drawn where the recorded frame drew it,
// moved by the node's own position from there (actions bob it like the engine demo's sprites).
// Put it in a layer at the origin of an unmoved scene.

#include "engine/core/Node.h"
#include "engine/testing/FrameRecorder.h"

#include <functional>
#include <vector>

namespace eng {

class Scene;

class ReplayedDraw : public Node {
public:
    static ReplayedDraw* create(DrawCall call);
    // A scene of one layer holding every call in order; `each` (may be null) is handed each
    // node with its index, to give it actions.
    static Scene* sceneOf(const std::vector<DrawCall>& calls, const std::function<void(ReplayedDraw&, int)>& each = nullptr);

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
    const DrawCall& call() const { return call_; }

protected:
    ReplayedDraw() = default;

private:
    DrawCall call_;
    std::vector<Vertex2D> moved_;  // the triangles moved by the node's offset, reused each frame
};

}  // namespace eng
