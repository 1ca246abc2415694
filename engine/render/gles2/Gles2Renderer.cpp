/*
 * Turns one frame of draw calls into lists of vertices, 16-bit indices and batches, and sends them
 * to GL at the end of the frame. Each draw method rejects what cannot show, gets a texture name
 * from the store, asks prepareBatch for its first index and appends its vertices. beginFrame has
 * to run before the draws, because it fixes the design size they are tested against and binds the
 * buffers endFrame fills. Remembered blend and filter settings spare repeated GL calls, so they
 * must be dropped whenever the GL state behind them may have changed.
 */
#include "engine/render/gles2/Gles2Renderer.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"

#include <cmath>
#include <algorithm>
#include <cstddef>

namespace eng {

namespace {

// 16-bit indices address at most this many vertices per draw call.
constexpr size_t kMaxBatchVertices = 65532;

// NaN fails every comparison, so range tests alone would let it through to the vertex buffer.
bool finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

std::unique_ptr<Gles2Renderer> Gles2Renderer::create(const Size& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) {
        log("GLES2: bad surface size %gx%g", pixels.width, pixels.height);
        return nullptr;
    }
    std::unique_ptr<Gles2Renderer> renderer(new Gles2Renderer(pixels));
    if (!renderer->buildObjects()) {
        return nullptr;
    }
    return renderer;
}

Gles2Renderer::Gles2Renderer(const Size& pixels) : surface_(pixels) {
    // Room for 1024 quads before the lists grow: 1024 * 4 = 4096 vertices and 1024 * 6 = 6144
    // indices.
    vertices_.reserve(4096);
    indices_.reserve(6144);
}

Gles2Renderer::~Gles2Renderer() { deleteObjects(); }

// The program comes first, so a failed build returns before any buffer name is made.
bool Gles2Renderer::buildObjects() {
    if (!program_.build()) {
        return false;
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The new buffer names have no storage yet; a capacity of 0 makes the first upload allocate
    // it.
    vertexCapacity_ = 0;
    indexCapacity_ = 0;
    // Texture names in a new context can repeat old ones, so filters remembered by name no longer
    // hold.
    sampling_.clear();
    textures_.white();
    blendKnown_ = false;
    return true;
}

// Makes no GL calls: in a new context the old numbers may belong to other objects. The store's
// names are dropped separately, by forgetAll.
void Gles2Renderer::forgetObjects() {
    program_.forget();
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
}

// Unlike deleteObjects, this leaves the store's list of pictures in place with their ids set to 0,
// so that recreate can still collect them through forgetAll and upload them again.
void Gles2Renderer::deleteLiveNames() {
    textures_.deleteNames();
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
    program_.destroy();
}

// releaseAll makes each picture drop its GL copy, which holds a pointer back to the store; the
// pictures may outlive this renderer.
void Gles2Renderer::deleteObjects() {
    textures_.releaseAll();
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
    vertexBuffer_ = 0;
    indexBuffer_ = 0;
    program_.destroy();
}

// Draws still waiting are thrown away, since their batches refer to texture names that are about
// to go.
bool Gles2Renderer::recreate() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    batchOpen_ = false;
    // The app may ask again in a context that lives on (its surface was made anew): then the
    // old names are deleted first, or each time would leave a whole set of textures behind.
    if (program_.liveInCurrentContext()) {
        deleteLiveNames();
    }
    forgetObjects();
    // Must come before buildObjects: it also zeroes the store's white texture name, and white()
    // makes a new texture only when that name is 0.
    std::vector<Texture*> pictures = textures_.forgetAll();
    for (Texture* picture : pictures) picture->retain();  // kept while the context is rebuilt
    const bool built = buildObjects();
    if (built) {
        textures_.rebuild(pictures);
    } else {
        log("GLES2: the drawing context could not be rebuilt");
    }
    for (Texture* picture : pictures) picture->release();
    return built;
}

// Takes effect at the next beginFrame; a frame already begun keeps the size it started with.
void Gles2Renderer::setDesignSize(const Size& points) {
    design_ = points;
    hasDesign_ = true;
}

void Gles2Renderer::beginFrame(const Color4B& clear) {
    // Copied once per frame so that the shader's scale, the off-screen test and the one-to-one
    // test all use the same size.
    frameDesign_ = hasDesign_ ? design_ : Director::instance().getWinSize();
    if (frameDesign_.width <= 0 || frameDesign_.height <= 0) {
        // With no usable design size, one point is one pixel; this also keeps a zero out of the
        // divisions below.
        frameDesign_ = surface_;
    }
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    batchOpen_ = false;
    // The frame owns the context: every piece of state it relies on is set here.
    glViewport(0, 0, static_cast<GLsizei>(surface_.width), static_cast<GLsizei>(surface_.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // A scissor left on would also cut the glClear below.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_.id());
    // For a 960 x 640 design the scale is 2/960 and 2/640, so the point (960, 640) lands on clip
    // position (1, 1).
    glUniform2f(program_.scaleUniform(), 2.0f / frameDesign_.width, 2.0f / frameDesign_.height);
    glUniform1i(program_.textureUniform(), 0);
    glActiveTexture(GL_TEXTURE0);
    // Both buffers stay bound until endFrame: upload and the attribute pointers work on whatever
    // is bound and bind nothing themselves.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(Gles2Program::kPosition);
    glEnableVertexAttribArray(Gles2Program::kTexCoord);
    glEnableVertexAttribArray(Gles2Program::kColor);
    // Other code may have changed blending since the last frame, so the first batch sets it again.
    // sampling_ is kept, because filters belong to the texture objects and not to the context's
    // state.
    blendKnown_ = false;
}

// The open batch has no index count and is not in the list until it is closed, so closing comes
// first.
void Gles2Renderer::endFrame() {
    closeBatch();
    drawBatches();
}

void Gles2Renderer::applyBlend(BlendMode mode) {
    if (blendKnown_ && mode == currentBlend_) {
        return;
    }
    blendKnown_ = true;
    currentBlend_ = mode;
    if (mode == BlendMode::None) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The same equations as the software renderer's, so both draw the same picture.
    switch (mode) {
        case BlendMode::Alpha:
            // Alpha has its own factors so that coverage adds up: source alpha 0.5 over an opaque
            // pixel gives 0.5 + 1 * 0.5 = 1. With the colour factors it would be 0.25 + 0.5 =
            // 0.75, leaving a hole in the surface's alpha.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            // Colour is added in proportion to source alpha; the alpha underneath stays as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BlendMode::PremultipliedAlpha:
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Multiply:
            // Source 0.5 with alpha 1 over 0.8 gives 0.4; a lower source alpha lets more of the
            // colour underneath through.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::None:
            break;
    }
}

// Grows to at least double: with 10000 bytes held, 12000 wanted makes 20000 and 30000 wanted makes
// 30000. Growing discards the old contents, which is fine because the data is written from offset
// 0 each time. `capacity` must be the one kept for the buffer bound to `target`.
void Gles2Renderer::upload(GLenum target, GLsizeiptr bytes, const void* data, GLsizeiptr& capacity) {
    if (bytes > capacity) {
        capacity = std::max<GLsizeiptr>(bytes, capacity * 2);
        glBufferData(target, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target, 0, bytes, data);
}

// The texture must already be bound, since glTexParameteri acts on the bound one. With smoothing
// off, every texture is sampled nearest whatever the batch asks for.
void Gles2Renderer::applySampling(GLuint texture, bool nearest) {
    const bool wanted = nearest || !textures_.smooth();
    const auto known = sampling_.find(texture);
    if (known != sampling_.end() && known->second == wanted) {
        return;
    }
    const GLint filter = wanted ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    sampling_[texture] = wanted;
}

void Gles2Renderer::drawBatches() {
    if (batches_.empty()) {
        return;
    }
    upload(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlVertex)), vertices_.data(),
           vertexCapacity_);
    upload(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(GLushort)), indices_.data(),
           indexCapacity_);
    for (const Batch& batch : batches_) {
        // Indices count from the batch's first vertex and GLES 2 draws take no base vertex, so the
        // attribute pointers move instead. A GlVertex is 20 bytes: for first vertex 100, positions
        // start at byte 2000, texture coordinates at 2008 and colours at 2016.
        const size_t base = batch.firstVertex * sizeof(GlVertex);
        glVertexAttribPointer(Gles2Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                              reinterpret_cast<const void*>(base + offsetof(GlVertex, x)));
        glVertexAttribPointer(Gles2Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(GlVertex),
                              reinterpret_cast<const void*>(base + offsetof(GlVertex, u)));
        glVertexAttribPointer(Gles2Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GlVertex),
                              reinterpret_cast<const void*>(base + offsetof(GlVertex, r)));
        glBindTexture(GL_TEXTURE_2D, batch.key.texture);
        applySampling(batch.key.texture, batch.key.nearest);
        applyBlend(batch.key.blend);
        glDrawElements(batch.key.primitive, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(GLushort)));
        ++stats_.drawCalls;
    }
    batches_.clear();
}

void Gles2Renderer::closeBatch() {
    if (!batchOpen_) {
        return;
    }
    batchOpen_ = false;
    open_.indexCount = indices_.size() - open_.firstIndex;
    if (open_.indexCount > 0) {
        batches_.push_back(open_);
    }
}

// Only the latest batch can grow, which keeps the drawing order: textures A, B, A make three
// batches. The caller must then append exactly `vertexCount` vertices, with indices offset by the
// result.
GLushort Gles2Renderer::prepareBatch(const BatchKey& key, size_t vertexCount) {
    // A batch holds 65532 / 4 = 16383 quads; the next quad starts a new batch whose indices begin
    // at 0 again.
    if (batchOpen_ && (!(key == open_.key) || vertices_.size() - open_.firstVertex + vertexCount > kMaxBatchVertices)) {
        closeBatch();
    }
    if (!batchOpen_) {
        open_ = Batch{key, vertices_.size(), indices_.size(), 0};
        batchOpen_ = true;
    }
    return static_cast<GLushort>(vertices_.size() - open_.firstVertex);
}

// True only when all four corners lie beyond the same edge, so nothing visible is dropped. A
// turned quad that passes just outside a corner of the area may still be drawn.
bool Gles2Renderer::outsideDesign(const Vec2 corners[4]) const {
    bool left = true, right = true, below = true, above = true;
    for (int i = 0; i < 4; ++i) {
        left = left && corners[i].x < 0;
        right = right && corners[i].x > frameDesign_.width;
        below = below && corners[i].y < 0;
        above = above && corners[i].y > frameDesign_.height;
    }
    return left || right || below || above;
}

void Gles2Renderer::addQuad(const BatchKey& key, const AffineTransform& toWorld, const Size& size, const float uv[4],
                            const Color4B& color) {
    // Corners in node space: top-left, top-right, bottom-right, bottom-left of the picture.
    const Vec2 corners[4] = {toWorld.apply(Vec2(0, size.height)), toWorld.apply(Vec2(size.width, size.height)),
                             toWorld.apply(Vec2(size.width, 0)), toWorld.apply(Vec2(0, 0))};
    for (const Vec2& c : corners) {
        if (!finite(c)) return;
    }
    // Tested before prepareBatch, so a quad that cannot be seen does not end the open batch.
    if (outsideDesign(corners)) {
        return;
    }
    const float u0 = uv[0], v0 = uv[1], u1 = uv[2], v1 = uv[3];
    const float us[4] = {u0, u1, u1, u0};
    // The first two corners are the picture's top, so they take v0, the top row.
    const float vs[4] = {v0, v0, v1, v1};
    const GLushort base = prepareBatch(key, 4);
    for (int i = 0; i < 4; ++i) {
        vertices_.push_back(GlVertex{corners[i].x, corners[i].y, us[i], vs[i], color.r, color.g, color.b, color.a});
    }
    // Two triangles sharing the diagonal from corner 0 to 2: with base 8 the indices are 8, 9, 10
    // and 8, 10, 11.
    const GLushort quadIndices[6] = {0, 1, 2, 0, 2, 3};
    for (GLushort i : quadIndices) {
        indices_.push_back(static_cast<GLushort>(base + i));
    }
    ++stats_.quads;
}

void Gles2Renderer::drawQuad(const Texture& texture, const Rect& src, const Size& quadSize,
                             const AffineTransform& toWorld, const Color4B& color, BlendMode blend, bool flipX,
                             bool flipY) {
    if (color.a == 0 || quadSize.width <= 0 || quadSize.height <= 0 || src.size.width <= 0 ||
        src.size.height <= 0) {
        return;
    }
    const Size& ts = texture.size();
    if (ts.width <= 0 || ts.height <= 0) {
        return;
    }
    // May upload the picture right now, which changes the bound texture; that does no harm, as
    // drawBatches binds each batch's own. 0 means there are no pixels that fit a texture, and the
    // quad is skipped.
    const GLuint id = textures_.textureFor(texture);
    if (!id) {
        return;
    }
    // A 32 x 32 source at (64, 0) in a 128 x 64 texture gives u from 0.5 to 0.75 and v from 0 to
    // 0.5.
    float uv[4] = {src.origin.x / ts.width, src.origin.y / ts.height, (src.origin.x + src.size.width) / ts.width,
                   (src.origin.y + src.size.height) / ts.height};
    // Flipping swaps texture coordinates and leaves the corners where they are.
    if (flipX) std::swap(uv[0], uv[2]);
    if (flipY) std::swap(uv[1], uv[3]);
    // An opaque picture at full alpha blends to exactly its own pixels: drawn without blending,
    // which saves reading back what is underneath (a full-screen background costs a lot in a
    // software rasteriser).
    if (blend == BlendMode::Alpha && color.a == 255 && texture.opaque()) {
        blend = BlendMode::None;
        ++stats_.unblendedQuads;
    }
    const bool nearest = mapsOneToOne(toWorld, quadSize, src);
    stats_.nearestQuads += nearest ? 1 : 0;
    addQuad(BatchKey{GL_TRIANGLES, id, blend, nearest}, toWorld, quadSize, uv, color);
}

bool Gles2Renderer::mapsOneToOne(const AffineTransform& toWorld, const Size& quadSize, const Rect& src) const {
    if (toWorld.b != 0 || toWorld.c != 0 || toWorld.a <= 0 || toWorld.d <= 0) {
        return false;  // turned, sheared or mirrored by the transform
    }
    // Pixels per design point: a 1920 pixel surface over 960 points gives 2, so an unscaled quad
    // 100 points wide needs 200 source texels. An x offset of 10.5 points lands on pixel 21 and
    // passes, while 10.25 lands on 20.5 and fails.
    const float sx = surface_.width / frameDesign_.width, sy = surface_.height / frameDesign_.height;
    const auto whole = [](float v) { return std::fabs(v - std::round(v)) < 1e-3f; };
    return std::fabs(toWorld.a * quadSize.width * sx - src.size.width) < 1e-3f &&
           std::fabs(toWorld.d * quadSize.height * sy - src.size.height) < 1e-3f && whole(toWorld.tx * sx) &&
           whole(toWorld.ty * sy) && whole(src.origin.x) && whole(src.origin.y);
}

void Gles2Renderer::drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) {
    if (color.a == 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    // Any coordinates would do, since the white texture has a single texel.
    const float uv[4] = {0, 0, 1, 1};
    addQuad(BatchKey{GL_TRIANGLES, textures_.white(), BlendMode::Alpha, true}, toWorld, size, uv, color);
}

void Gles2Renderer::drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices, BlendMode blend) {
    // Vertices left over after the last whole triangle are ignored: 8 given, 6 drawn.
    const size_t count = vertices.size() - vertices.size() % 3;
    // One call has to fit in one batch, so a longer list draws nothing.
    if (count == 0 || count > kMaxBatchVertices) {
        return;
    }
    // Everything is checked before the first vertex is appended, so a bad list leaves the batch
    // untouched.
    for (size_t i = 0; i < count; ++i) {
        if (!finite(vertices[i].position) || !finite(vertices[i].texCoord)) {
            return;  // a runaway emitter or shape: nothing of it is drawn
        }
    }
    const GLuint id = texture ? textures_.textureFor(*texture) : textures_.white();
    if (!id) {
        return;
    }
    // Without a texture the key matches drawRect's when the blend is Alpha, so shapes and
    // rectangles share a batch.
    const GLushort base = prepareBatch(BatchKey{GL_TRIANGLES, id, blend, !texture}, count);
    for (size_t i = 0; i < count; ++i) {
        const Vertex2D& v = vertices[i];
        vertices_.push_back(GlVertex{v.position.x, v.position.y, v.texCoord.x, v.texCoord.y, v.color.r, v.color.g,
                                     v.color.b, v.color.a});
        indices_.push_back(static_cast<GLushort>(base + i));
    }
    stats_.triangles += static_cast<unsigned>(count / 3);
}

void Gles2Renderer::drawLine(const Vec2& from, const Vec2& to, const Color4B& color) {
    if (color.a == 0 || !finite(from) || !finite(to)) {
        return;
    }
    const GLushort base = prepareBatch(BatchKey{GL_LINES, textures_.white(), BlendMode::Alpha, true}, 2);
    vertices_.push_back(GlVertex{from.x, from.y, 0, 0, color.r, color.g, color.b, color.a});
    vertices_.push_back(GlVertex{to.x, to.y, 0, 0, color.r, color.g, color.b, color.a});
    indices_.push_back(base);
    indices_.push_back(static_cast<GLushort>(base + 1));
    ++stats_.lines;
}

// Reads the current framebuffer, so it shows a frame's draws only after endFrame has sent them.
std::vector<uint8_t> Gles2Renderer::readPixels() const {
    const int w = static_cast<int>(surface_.width);
    const int h = static_cast<int>(surface_.height);
    std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // A row is w * 4 bytes, a multiple of 4, so this alignment adds no padding and the buffer size
    // is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL reads the bottom row first; pictures are stored top row first.
    std::vector<uint8_t> topDown(bottomUp.size());
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With 3 rows, output row 0 takes GL's row 2, row 1 stays and row 2 takes row 0.
        std::copy_n(bottomUp.data() + static_cast<size_t>(h - 1 - y) * row, row, topDown.data() + static_cast<size_t>(y) * row);
    }
    return topDown;
}

}  // namespace eng
