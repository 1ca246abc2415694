/*
 * Turns the engine's drawing requests into SDL calls, mapped from design points to pixels. A frame
 * runs from beginFrame(), which fixes the mapping and clears, through the draw methods to
 * endFrame(), which flushes and presents. Triangles gather in batch_ while texture and blend stay
 * the same; whatever is drawn another way flushes the batch first, so that things land in the
 * order they were asked for. Pictures are uploaded on first use, and each upload is recorded both
 * in its picture and in natives_, which have to stay in step.
 */
#include "engine/render/sdl/SdlRenderer.h"

#include "engine/render/sdl/BitmapSurface.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/sdl/ShadedTriangleFill.h"
#include "engine/render/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

// The SDL texture made for one picture by one renderer; the picture owns it, the renderer
// keeps a list so it can take them all back when it goes away first.
struct SdlRenderer::Native {
    // One colour's finished copy. The key holds no alpha, because alpha is still applied when the
    // copy is drawn, so one copy serves a whole fade.
    struct Tint {
        Uint32 rgb = 0;
        SDL_Texture* sdl = nullptr;
    };
    SDL_Texture* sdl = nullptr;
    SdlRenderer* owner = nullptr;
    Texture* texture = nullptr;
    std::vector<Tint> tints;  // copies in the colours the picture has been drawn in
};

namespace {

SDL_Color toSdl(const Color4B& c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

SDL_FPoint toPoint(const Vec2& v) { return SDL_FPoint{v.x, v.y}; }

// A picture drawn in more colours than this is modulated as it is drawn: the copies would
// cost more memory than the blitter costs time (a colour that changes every frame, a tint
// action).
constexpr size_t kMaxTintsPerPicture = 8;

// Gives 0xRRGGBB: red 255, green 128, blue 0 becomes 0xFF8000.
Uint32 packRgb(const SDL_Color& c) { return (Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, bool owned) : renderer_(renderer), owned_(owned) {
    batch_.kind = SdlCall::Kind::Geometry;
    // The software backend turns on the triangle guard in addToBatch() and, to begin with, the
    // tinted copies in drawQuad().
    software_ = std::string(backendName()) == "software";
    pretint_ = software_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Premultiplied pictures need a custom blend, which not every backend has: probe it.
    const SDL_BlendMode custom = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // SDL reports an unsupported blend mode when it is set on a texture, so a throwaway 1 x 1
    // texture answers the question; on refusal premultiplied_ keeps its initial value.
    if (SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        if (SDL_SetTextureBlendMode(probe, custom) == 0) {
            premultiplied_ = custom;
        }
        SDL_DestroyTexture(probe);
    }
}

SdlRenderer::~SdlRenderer() { releaseRenderer(); }

void SdlRenderer::releaseRenderer() {
    // Give the pictures' SDL textures back before the SDL renderer disappears.
    while (!natives_.empty()) {
        // The loop relies on dropNative() reaching destroyNative(), which takes the entry out of
        // natives_; an entry left in the list would keep it spinning.
        natives_.back()->texture->dropNative();
    }
    if (owned_ && renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    renderer_ = nullptr;
}

// The destroy function handed to the picture along with its copy. It has to run while the SDL
// renderer still exists, and it unlists the copy so that releaseRenderer() does not drop it again.
void SdlRenderer::destroyNative(void* p) {
    auto* native = static_cast<Native*>(p);
    auto& list = native->owner->natives_;
    list.erase(std::remove(list.begin(), list.end(), native), list.end());
    SDL_DestroyTexture(native->sdl);
    for (const Native::Tint& tint : native->tints) {
        SDL_DestroyTexture(tint.sdl);
    }
    delete native;
}

// Finds or makes the picture's copy in one colour. Null is no error for drawQuad(), which then
// leaves the tint to be applied as the picture is drawn.
SDL_Texture* SdlRenderer::tintedCopy(Native& native, const SDL_Color& c) {
    const Uint32 rgb = packRgb(c);
    for (const Native::Tint& tint : native.tints) {
        if (tint.rgb == rgb) {
            return tint.sdl;
        }
    }
    // Slots go to the first colours that come and are kept until the picture's copy is destroyed:
    // a ninth colour gets none, while the first eight are still found above.
    if (native.tints.size() >= kMaxTintsPerPicture) {
        return nullptr;
    }
    int w = 0, h = 0;
    if (SDL_QueryTexture(native.sdl, nullptr, nullptr, &w, &h) != 0) {
        return nullptr;
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) {
        return nullptr;
    }
    // The copy is the picture modulated once, alpha and all, by a plain copy into it.
    flushBatch();
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureColorMod(native.sdl, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(native.sdl, 255);
    // Normal blending would multiply the colours by their alpha here and again when the copy is
    // drawn: white at alpha 128 would be stored as grey 128. Without blending, alpha arrives
    // unchanged and the colours differ only by the tint.
    SDL_SetTextureBlendMode(native.sdl, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, native.sdl, nullptr, nullptr);
    SDL_SetTextureColorMod(native.sdl, 255, 255, 255);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    native.tints.push_back(Native::Tint{rgb, copy});
    return copy;
}

// Returns the picture's texture in this renderer, uploading it when there is none. Null means that
// there are no pixels or that SDL refused them; the draw methods then skip the drawing.
SDL_Texture* SdlRenderer::nativeFor(const Texture& texture) {
    auto* native = static_cast<Native*>(texture.nativeFrom(&SdlRenderer::destroyNative));
    if (native && native->owner == this) {
        return native->sdl;
    }
    auto& picture = const_cast<Texture&>(texture);  // the backend copy is a cache
    if (native) {
        picture.dropNative();  // made by another renderer
    }
    const Bitmap* pixels = texture.pixels();
    BitmapSurface::Ptr surface = pixels ? BitmapSurface::view(*pixels) : BitmapSurface::Ptr();
    if (!surface) {
        return nullptr;
    }
    SDL_Texture* sdl = SDL_CreateTextureFromSurface(renderer_, surface.get());
    // The surface looks into the bitmap's own memory, so it has to go before releasePixels() below
    // gives that memory up.
    surface.reset();
    if (!sdl) {
        log("Renderer: cannot upload picture \"%s\": %s", texture.name().c_str(), SDL_GetError());
        return nullptr;
    }
    // The SDL texture is a whole copy of the picture (in memory, for the software renderer):
    // a picture read from a file need not keep its own as well; it is read again if asked for.
    picture.releasePixels();
    native = new Native{sdl, this, &picture, {}};
    natives_.push_back(native);
    picture.setNative(native, &SdlRenderer::destroyNative);
    return sdl;
}

// Takes effect at the next beginFrame(), where the mapping is worked out.
void SdlRenderer::setDesignSize(const Size& points) {
    designSize_ = points;
    hasDesignSize_ = true;
}

Size SdlRenderer::pixelSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

const char* SdlRenderer::backendName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "unknown";
}

SDL_BlendMode SdlRenderer::sdlBlend(BlendMode mode) const {
    switch (mode) {
        case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive: return SDL_BLENDMODE_ADD;
        case BlendMode::PremultipliedAlpha: return premultiplied_;
        case BlendMode::Multiply: return SDL_BLENDMODE_MUL;
        case BlendMode::None: return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// Frame drawing passes through here, except the triangles fillInPlace() draws and logs itself, so
// the log keeps the calls in drawing order.
void SdlRenderer::issue(const SdlCall& call) {
    runSdlCall(renderer_, call);
    if (log_) {
        log_->add(call);
    }
}

void SdlRenderer::beginFrame(const Color4B& clear) {
    const Size design = hasDesignSize_ ? designSize_ : Director::instance().getWinSize();
    // Worked out afresh each frame, so a resized output is followed. With a 480 x 320 design on
    // 960 x 640 pixels both scales are 2, and point (10, 20) lands on pixel (20, 600): y is
    // flipped, 640 - 40.
    mapping_ = PixelMapping::exactFit(design, pixelSize());
    batch_.vertices.clear();
    batch_.indices.clear();
    batch_.texture = nullptr;
    SdlCall call;
    call.kind = SdlCall::Kind::Clear;
    call.color = toSdl(clear);
    issue(call);
}

void SdlRenderer::endFrame() {
    flushBatch();
    present();
}

void SdlRenderer::flushBatch() {
    if (batch_.vertices.empty()) {
        return;
    }
    ++stats_.triangleCalls;
    issue(batch_);
    batch_.vertices.clear();
    batch_.indices.clear();
}

void SdlRenderer::addToBatch(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                             int count, const int* indices, int indexCount) {
    // One geometry call carries one texture and one blend mode, so a change of either sends what
    // has gathered.
    if (!batch_.vertices.empty() && (batch_.texture != texture || batch_.blend != blend)) {
        flushBatch();
    }
    batch_.texture = texture;
    batch_.blend = blend;
    if (software_) {
        int side = 1;
        int w = 0, h = 0;
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0) {
            side = std::max(w, h);
        }
        const Size target = pixelSize();
        const SoftwareTriangles guard(target.width, target.height, side);
        if (!guard.safe(vertices, indices, indexCount)) {
            guard.append(vertices, indices, indexCount, batch_.vertices, batch_.indices);
            return;
        }
    }
    // Indices count from the caller's first vertex and are shifted to the batch's: with 4 vertices
    // already held, 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
    const int base = static_cast<int>(batch_.vertices.size());
    batch_.vertices.insert(batch_.vertices.end(), vertices, vertices + count);
    for (int i = 0; i < indexCount; ++i) {
        batch_.indices.push_back(base + indices[i]);
    }
}

void SdlRenderer::addQuadToBatch(SDL_Texture* texture, SDL_BlendMode blend, const PixelQuad& quad,
                                 const SDL_FRect& uv, const SDL_Color& color) {
    // Same order as PixelQuad::corner(). Mirroring already sits in the quad's edges, so the
    // texture coordinates need no swapping.
    const SDL_FPoint uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i].position = toPoint(quad.corner(i));
        v[i].color = color;
        v[i].tex_coord = uvs[i];
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    ++stats_.quadsInTriangles;
    addToBatch(texture, blend, v, 4, kIndices, 6);
}

void SdlRenderer::drawQuad(const Texture& texture, const Rect& src, const Size& quadSize,
                           const AffineTransform& toWorld, const Color4B& color, BlendMode blend,
                           bool flipX, bool flipY) {
    if (color.a == 0 || quadSize.width <= 0 || quadSize.height <= 0 || src.size.width <= 0 ||
        src.size.height <= 0) {
        return;
    }
    SDL_Texture* sdl = nativeFor(texture);
    if (!sdl) {
        return;
    }
    const PixelQuad quad = placeQuad(quadSize, toWorld, mapping_, flipX, flipY);
    if (!quadIsDrawable(quad, pixelSize())) {
        return;
    }
    CopyPlacement place;
    const QuadKind kind = batchAll_ ? QuadKind::Triangles : classifyQuad(quad, &place);
    if (kind == QuadKind::Triangles) {
        const Size& ts = texture.size();
        // Texture coordinates are fractions of the picture: a source x of 32 in a picture 128 wide
        // gives 0.25.
        const SDL_FRect uv{src.origin.x / ts.width, src.origin.y / ts.height, src.size.width / ts.width,
                           src.size.height / ts.height};
        addQuadToBatch(sdl, sdlBlend(blend), quad, uv, toSdl(color));
        return;
    }
    flushBatch();
    SdlCall call;
    call.kind = kind == QuadKind::Copy && !place.flipHorizontal && !place.flipVertical ? SdlCall::Kind::Copy
                                                                                         : SdlCall::Kind::CopyEx;
    call.texture = sdl;
    const float pixels = static_cast<float>(texture.pixelsPerPoint());  // src is in points
    // SDL takes the source in whole pixels, hence the rounding: 10.5 points at 2 pixels a point
    // give pixel 21.
    call.src = SDL_Rect{static_cast<int>(std::lround(src.origin.x * pixels)),
                        static_cast<int>(std::lround(src.origin.y * pixels)),
                        static_cast<int>(std::lround(src.size.width * pixels)),
                        static_cast<int>(std::lround(src.size.height * pixels))};
    call.dst = SDL_FRect{place.x, place.y, place.w, place.h};
    call.angle = place.angleDegrees;
    call.flip = static_cast<SDL_RendererFlip>((place.flipHorizontal ? SDL_FLIP_HORIZONTAL : 0) |
                                              (place.flipVertical ? SDL_FLIP_VERTICAL : 0));
    call.color = toSdl(color);
    call.blend = sdlBlend(blend);
    const bool tinted = color.r != 255 || color.g != 255 || color.b != 255;
    if (pretint_ && tinted) {
        // native() is set by now, since nativeFor() succeeded above. The copy already carries the
        // tint, so the colour becomes white to avoid tinting twice, while alpha stays for the
        // draw.
        if (SDL_Texture* copy = tintedCopy(*static_cast<Native*>(texture.native()), call.color)) {
            call.texture = copy;
            call.color.r = call.color.g = call.color.b = 255;
            ++stats_.pretintedCopies;
        }
    }
    // Blending an opaque picture at full alpha gives exactly its own pixels, and a plain copy
    // is many times faster in the software renderer. Rotated or flipped copies go through
    // SDL's rotation surface, whose transparent corners do need blending.
    if (call.kind == SdlCall::Kind::Copy && blend == BlendMode::Alpha && color.a == 255 && texture.opaque()) {
        call.blend = SDL_BLENDMODE_NONE;
    }
    if (call.kind == SdlCall::Kind::Copy) {
        ++stats_.copies;
    } else {
        ++stats_.rotatedCopies;
    }
    issue(call);
}

void SdlRenderer::drawRect(const Size& size, const AffineTransform& toWorld, const Color4B& color) {
    if (color.a == 0 || size.width <= 0 || size.height <= 0) {
        return;
    }
    const PixelQuad quad = placeQuad(size, toWorld, mapping_, false, false);
    CopyPlacement place;
    // SDL's rectangle fill cannot rotate, so only the axis-aligned case goes direct; the rest
    // becomes two untextured triangles.
    if (!batchAll_ && classifyQuad(quad, &place) == QuadKind::Copy) {
        flushBatch();
        SdlCall call;
        call.kind = SdlCall::Kind::FillRect;
        call.dst = SDL_FRect{place.x, place.y, place.w, place.h};
        call.color = toSdl(color);
        // An opaque fill replaces what lies below, so blending would cost time and change nothing.
        call.blend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        ++stats_.fills;
        issue(call);
        return;
    }
    addQuadToBatch(nullptr, SDL_BLENDMODE_BLEND, quad, SDL_FRect{0, 0, 0, 0}, toSdl(color));
}

void SdlRenderer::drawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices, BlendMode blend) {
    if (vertices.size() < 3) {
        return;
    }
    SDL_Texture* sdl = nullptr;
    if (texture) {
        sdl = nativeFor(*texture);
        if (!sdl) {
            return;
        }
    }
    std::vector<SDL_Vertex> converted;
    converted.reserve(vertices.size());
    for (const Vertex2D& v : vertices) {
        const Vec2 pixel = mapping_.toPixels(v.position);
        if (!pointIsRasterisable(pixel)) {
            return;  // a runaway emitter or shape: drawing it would crash SDL's rasteriser
        }
        converted.push_back(SDL_Vertex{toPoint(pixel), toSdl(v.color),
                                       SDL_FPoint{v.texCoord.x, v.texCoord.y}});
    }
    // When this returns false nothing has been drawn yet, and the same vertices go through the
    // batch instead.
    if (!sdl && blend == BlendMode::Alpha && fillInPlace(converted)) {
        return;
    }
    // Vertices beyond the last full triangle get no index: 8 vertices give 6 indices.
    std::vector<int> indices(converted.size() - converted.size() % 3);
    for (size_t i = 0; i < indices.size(); ++i) {
        indices[i] = static_cast<int>(i);
    }
    addToBatch(sdl, sdlBlend(blend), converted.data(), static_cast<int>(converted.size()), indices.data(),
               static_cast<int>(indices.size()));
}

bool SdlRenderer::fillInPlace(const std::vector<SDL_Vertex>& vertices) {
    SDL_Surface* target = directTarget();
    if (!ShadedTriangleFill::canFill(target)) {
        return false;
    }
    // Writing into the surface bypasses two queues, the batch and SDL's own. Both have to be
    // emptied, in this order, or shapes asked for earlier would be painted over these.
    flushBatch();
    SDL_RenderFlush(renderer_);  // what SDL has queued lands first
    ShadedTriangleFill fill(target);
    const auto corner = [](const SDL_Vertex& v) { return ShadedCorner{v.position.x, v.position.y, v.color}; };
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        fill.fill(corner(vertices[i]), corner(vertices[i + 1]), corner(vertices[i + 2]));
        ++stats_.shadedTriangles;
    }
    if (log_) {
        // A replay has no surface of ours: it draws the same triangles through SDL.
        SdlCall call;
        call.kind = SdlCall::Kind::Geometry;
        call.blend = SDL_BLENDMODE_BLEND;
        // Without indices every three vertices form a triangle, so one or two left over are cut
        // off.
        call.vertices.assign(vertices.begin(), vertices.end() - static_cast<long>(vertices.size() % 3));
        log_->add(call);
    }
    return true;
}

// Unlike the quads, the ends come in design points already, so only the pixel mapping applies.
void SdlRenderer::drawLine(const Vec2& from, const Vec2& to, const Color4B& color) {
    flushBatch();
    SdlCall call;
    call.kind = SdlCall::Kind::Line;
    call.from = toPoint(mapping_.toPixels(from));
    call.to = toPoint(mapping_.toPixels(to));
    call.color = toSdl(color);
    call.blend = SDL_BLENDMODE_BLEND;
    ++stats_.lines;
    issue(call);
}

}  // namespace eng
