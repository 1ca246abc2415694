#include "engine/testing/Screenshot.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/sdl/HeadlessRenderer.h"

namespace eng {

bool takeScreenshot(const std::string& pngPath) {
    Director& director = Director::instance();
    if (!director.getRunningScene()) {
        log("Screenshot: no running scene");
        return false;
    }
    std::unique_ptr<HeadlessRenderer> renderer = HeadlessRenderer::create(director.getFrameSize());
    if (!renderer) {
        return false;
    }
    Renderer* previous = director.renderer();
    director.setRenderer(renderer.get());
    renderer->requestShot(pngPath);
    director.drawScene();
    director.setRenderer(previous);
    return renderer->lastShotSaved();
}

}  // namespace eng
