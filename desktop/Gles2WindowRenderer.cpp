/*
 * Ties an OpenGL ES 2 backend to an SDL window. Creation makes the context first and the backend
 * second, and destruction undoes them in the opposite order. Each frame opens by giving the
 * backend the window's present pixel size, passes the draw calls straight through, and closes by
 * finishing the backend's work and swapping the buffers.
 */
#include "Gles2WindowRenderer.h"

#include "engine/platform/Platform.h"
#include "engine/render/gles2/Gles2Renderer.h"

#include <SDL.h>

namespace {

// Asks for pixels, not window units: on a high-density display the drawable can be larger than the
// window's own size.
eng::Size drawableSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return eng::Size(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace

std::unique_ptr<Gles2WindowRenderer> Gles2WindowRenderer::create(SDL_Window* window, bool vsync) {
    // A null window takes the same failure path as a refused context. On success SDL also makes
    // the new context current, which the backend needs for its GL calls.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        eng::log("Renderer: no OpenGL ES 2 context for the window: %s", SDL_GetError());
        return nullptr;
    }
    // Failing to get vsync is not fatal: the run goes on unsynchronised, and the log mentions it
    // only if vsync was asked for.
    if (SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0 && vsync) {
        eng::log("Renderer: the window's swaps do not wait for the display: %s", SDL_GetError());
    }
    std::unique_ptr<eng::Gles2Renderer> backend = eng::Gles2Renderer::create(drawableSize(window));
    if (!backend) {
        // No object owns the context yet, so it has to be deleted by hand here.
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return std::unique_ptr<Gles2WindowRenderer>(new Gles2WindowRenderer(window, context, std::move(backend)));
}

Gles2WindowRenderer::Gles2WindowRenderer(SDL_Window* window, void* context, std::unique_ptr<eng::Gles2Renderer> backend)
    : window_(window), context_(context), backend_(std::move(backend)) {}

Gles2WindowRenderer::~Gles2WindowRenderer() {
    // GL calls act on the current context, so this one is made current before the backend goes.
    // The explicit reset matters: left to member destruction, the backend would go after its
    // context was deleted.
    SDL_GL_MakeCurrent(window_, context_);
    backend_.reset();
    SDL_GL_DeleteContext(context_);
}

void Gles2WindowRenderer::beginFrame(const eng::Color4B& clear) {
    // A window dragged to another size (or another display's scale) draws into its new
    // drawable at once; touches map through the window's own size.
    backend_->setSurfaceSize(drawableSize(window_));
    backend_->beginFrame(clear);
}

void Gles2WindowRenderer::endFrame() {
    backend_->endFrame();
    SDL_GL_SwapWindow(window_);
}

void Gles2WindowRenderer::drawQuad(const eng::Texture& texture, const eng::Rect& srcPixels, const eng::Size& quadSize,
                                   const eng::AffineTransform& toWorld, const eng::Color4B& color, eng::BlendMode blend,
                                   bool flipX, bool flipY) {
    backend_->drawQuad(texture, srcPixels, quadSize, toWorld, color, blend, flipX, flipY);
}

void Gles2WindowRenderer::drawRect(const eng::Size& size, const eng::AffineTransform& toWorld, const eng::Color4B& color) {
    backend_->drawRect(size, toWorld, color);
}

void Gles2WindowRenderer::drawTriangles(const eng::Texture* texture, const std::vector<eng::Vertex2D>& vertices,
                                        eng::BlendMode blend) {
    backend_->drawTriangles(texture, vertices, blend);
}

void Gles2WindowRenderer::drawLine(const eng::Vec2& from, const eng::Vec2& to, const eng::Color4B& color) {
    backend_->drawLine(from, to, color);
}
