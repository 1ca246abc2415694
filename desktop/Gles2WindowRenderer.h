#pragma once
// The runner's window drawn through the OpenGL ES 2 backend, the one the phone draws with: an
// ES 2 context on the SDL window (Mesa's llvmpipe under Xvfb), the viewport following the
// window's drawable size, and the back buffer shown at the end of every frame.

#include "engine/core/Renderer.h"

#include <memory>

struct SDL_Window;

namespace eng {
class Gles2Renderer;
}

class Gles2WindowRenderer : public eng::Renderer {
public:
    // nullptr (and a log line) when the window has no ES 2 context to give; the window must
    // have been made with SDL_WINDOW_OPENGL.
    static std::unique_ptr<Gles2WindowRenderer> create(SDL_Window* window, bool vsync);
    Gles2WindowRenderer(const Gles2WindowRenderer&) = delete;
    Gles2WindowRenderer& operator=(const Gles2WindowRenderer&) = delete;
    // Lets go of the backend's GL objects in its context, then of the context.
    ~Gles2WindowRenderer() override;

    void beginFrame(const eng::Color4B& clear) override;
    void endFrame() override;
    void drawQuad(const eng::Texture& texture, const eng::Rect& srcPixels, const eng::Size& quadSize,
                  const eng::AffineTransform& toWorld, const eng::Color4B& color, eng::BlendMode blend, bool flipX,
                  bool flipY) override;
    void drawRect(const eng::Size& size, const eng::AffineTransform& toWorld, const eng::Color4B& color) override;
    void drawTriangles(const eng::Texture* texture, const std::vector<eng::Vertex2D>& vertices,
                       eng::BlendMode blend) override;
    void drawLine(const eng::Vec2& from, const eng::Vec2& to, const eng::Color4B& color) override;

    eng::Gles2Renderer& backend() const { return *backend_; }

private:
    Gles2WindowRenderer(SDL_Window* window, void* context, std::unique_ptr<eng::Gles2Renderer> backend);

    SDL_Window* window_;
    void* context_;  // SDL_GLContext
    std::unique_ptr<eng::Gles2Renderer> backend_;
};
