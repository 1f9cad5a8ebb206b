/*
 * Draws a display tree through an SDL_Renderer. render() sets the content-to-pixel transform and
 * clears the target, then the root's draw call comes back through the DrawContext functions that
 * Impl implements. Shapes become coloured triangles, while images and texts become cached textures
 * drawn as quads. The transform and the clip stack are shared state, which drawMasked replaces
 * while it draws into a scratch texture and then puts back. The textures belong to the
 * SDL_Renderer, so this object has to go before it does.
 */
#include "platform/display/renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/display/draw_context.h"
#include "platform/display/tessellate.h"
#include "platform/display/text.h"

namespace platform {

namespace {

// Text textures not drawn for this many frames are dropped, so changing texts do not pile up.
constexpr std::uint64_t TEXT_TEXTURE_IDLE_FRAMES = 90;

// Clamped before scaling, so 1.2 becomes 255 and does not wrap round; 0.5 gives 127.5, rounded to
// 128.
std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

// The object's opacity multiplies only the alpha channel: a colour alpha of 0.5 drawn at 0.5 gives
// 0.25, stored as 64.
SDL_Color toSdl(const Color& c, double alpha) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)}; }

// Clamping t gives points outside the gradient's box the nearer end colour instead of one beyond
// the two.
Color mix(const Color& a, const Color& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The fill's colour at a local point of the box it spans.
Color colorAt(const Fill& fill, const Rect& box, Point p) {
    if (const auto* c = std::get_if<Color>(&fill)) return *c;
    const auto& g = std::get<Gradient>(fill);
    // A box without width or height would divide by zero, so its extent counts as 1.
    const double w = box.width() > 0 ? box.width() : 1.0, h = box.height() > 0 ? box.height() : 1.0;
    if (g.direction == "up") return mix(g.color1, g.color2, (box.yMax - p.y) / h);
    // Measured from the right edge, so color1 is at the right and color2 at the left.
    if (g.direction == "left") return mix(g.color1, g.color2, (box.xMax - p.x) / w);
    if (g.direction == "right") return mix(g.color1, g.color2, (p.x - box.xMin) / w);
    return mix(g.color1, g.color2, (p.y - box.yMin) / h);  // "down"
}

SDL_BlendMode toSdl(BlendMode mode) { return mode == BlendMode::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// The pixels whose centres lie in `r` (pixel units).
SDL_Rect pixelsCovering(const Rect& r) {
    if (r.empty()) return {0, 0, 0, 0};
    // Rounding the edges selects by pixel centre: 0.4 to 2.6 becomes 0 to 3, whose centres 0.5,
    // 1.5 and 2.5 all lie inside. Two boxes that share an edge round it to the same pixel, so they
    // neither overlap nor leave a gap.
    const auto x0 = static_cast<int>(std::lround(r.xMin)), y0 = static_cast<int>(std::lround(r.yMin));
    const auto x1 = static_cast<int>(std::lround(r.xMax)), y1 = static_cast<int>(std::lround(r.yMax));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Rectangles that do not meet give a width or height of 0, never a negative one; clippedAway()
// looks for that 0.
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_FPoint toPoint(const Affine& m, Point p) {
    const Point q = m.apply(p);
    return {static_cast<float>(q.x), static_cast<float>(q.y)};
}

struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
    // Four bytes a pixel, as in ARGB8888: 100 x 50 counts as 20000 bytes. A failed texture has
    // size 0 and adds nothing.
    std::size_t bytes() const { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }
};

// The surface stays with the caller, who may free it as soon as this returns, since SDL copies the
// pixels.
Texture makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot make a texture: %s", SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return {t, surface->w, surface->h, 0};
}

}  // namespace

// The draw context behind Renderer, with its texture caches and the state of the current pass. It
// uses the SDL_Renderer but does not own it, and it holds a share of the resources so that the
// surfaces outlive their use here.
struct Renderer::Impl final : DrawContext {
    SDL_Renderer* sdl;
    DisplayResourcesPtr resources;
    Affine toPixels;      // content units to pixels of the current target
    double textScale = 1.0;  // pixels per content unit that texts are rasterised at
    std::map<std::string, Texture> images;  // a null texture: the file failed, do not retry
    std::unordered_map<std::string, Texture> texts;
    std::uint64_t frame = 0;
    // Working buffers reused from one draw to the next to save allocations. Each draw refills them
    // before drawTriangles reads them, so nothing in them survives a call.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // Pixel rectangles of the current target, each already cut to the one before it; the last
    // one is in force.
    std::vector<SDL_Rect> clips;
    BlendMode blend = BlendMode::normal;
    // The software renderer fills untextured rectangles with ordinary blending whatever mode is
    // asked, so additive fills go through this white pixel, whose own mode is honoured.
    SDL_Texture* whitePixel = nullptr;

    Impl(SDL_Renderer* r, DisplayResourcesPtr res) : sdl(r), resources(std::move(res)) {}

    ~Impl() override { purge(); }

    // Leaves the caches empty but usable: textures are made again on demand. An image whose file
    // failed is looked up again too, but the image store still remembers that failure until it is
    // cleared itself.
    void purge() {
        for (auto& [k, t] : images)
            if (t.texture) SDL_DestroyTexture(t.texture);
        for (auto& [k, t] : texts) SDL_DestroyTexture(t.texture);
        if (whitePixel) SDL_DestroyTexture(whitePixel);
        whitePixel = nullptr;
        images.clear();
        texts.clear();
    }

    std::size_t memory() const {
        std::size_t total = 0;
        for (const auto& [k, t] : images) total += t.bytes();
        for (const auto& [k, t] : texts) total += t.bytes();
        return total;
    }

    void dropIdleTexts() {
        std::erase_if(texts, [this](auto& entry) {
            // A text last drawn in frame 10 is kept up to frame 100 and dropped in frame 101.
            if (entry.second.lastFrame + TEXT_TEXTURE_IDLE_FRAMES >= frame) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }

    const Texture* imageTexture(const std::string& file) {
        auto it = images.find(file);
        if (it == images.end()) {
            SDL_Surface* surface = resources->images().surface(file);
            // Surface and texture failures alike are stored as an entry with a null texture, so
            // the lookup is not repeated on each draw.
            it = images.emplace(file, surface ? makeTexture(sdl, surface) : Texture{}).first;
        }
        return it->second.texture ? &it->second : nullptr;
    }

    // A clip of no pixels: nothing needs drawing (and some renderers read an empty clip as none).
    bool clippedAway() const { return !clips.empty() && (clips.back().w == 0 || clips.back().h == 0); }

    // Makes SDL's clip match the top of the stack; needed after each change to `clips`, since SDL
    // knows nothing of the stack. A null rectangle turns clipping off.
    void applyClip() {
        if (clips.empty())
            SDL_RenderSetClipRect(sdl, nullptr);
        else
            SDL_RenderSetClipRect(sdl, &clips.back());
    }

    void pushClipRect(const Rect& box, const Affine& transform) override {
        // SDL clips to pixel rectangles: a turned box clips to the pixels around it.
        SDL_Rect r = pixelsCovering((toPixels * transform).apply(box));
        // Cutting to the rectangle below keeps a nested clip from showing more than its parent,
        // and lets a pop restore the previous clip just by dropping the last entry.
        if (!clips.empty()) r = intersection(r, clips.back());
        clips.push_back(r);
        applyClip();
    }

    void popClipRect() override {
        if (clips.empty()) return;
        clips.pop_back();
        applyClip();
    }

    // Only recorded here; the drawing functions pass it to SDL with each draw, because SDL keeps a
    // blend mode per texture and another for untextured drawing.
    void setBlendMode(BlendMode mode) override { blend = mode; }

    // The texture plain fills are drawn with: none, or for additive blending the white pixel
    // spread over the vertices.
    SDL_Texture* plainFillTexture() {
        // Without a texture, the geometry is drawn with the renderer's own draw blend mode, which
        // drawTriangles sets.
        if (blend == BlendMode::normal) return nullptr;
        if (!whitePixel) {
            const std::uint32_t white = 0xffffffff;
            whitePixel = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
            if (!whitePixel) return nullptr;
            SDL_UpdateTexture(whitePixel, nullptr, &white, 4);
        }
        // Must run after the vertices are in place: it spreads texture coordinates from 0 to 1
        // over their bounding box. The tiny minimum extent avoids dividing by zero when all points
        // lie on one line.
        Rect box;
        for (const SDL_Vertex& v : vertices) box.include(Point{v.position.x, v.position.y});
        const double w = std::max(box.width(), 1e-6), h = std::max(box.height(), 1e-6);
        for (SDL_Vertex& v : vertices)
            v.tex_coord = {static_cast<float>((v.position.x - box.xMin) / w), static_cast<float>((v.position.y - box.yMin) / h)};
        return whitePixel;
    }

    void drawTriangles(SDL_Texture* texture) {
        if (vertices.empty() || clippedAway()) return;
        if (texture)
            SDL_SetTextureBlendMode(texture, toSdl(blend));
        else
            SDL_SetRenderDrawBlendMode(sdl, toSdl(blend));
        // Without indices, SDL takes the vertices three by three as separate triangles, which is
        // how strokes arrive; fills and quads supply indices.
        SDL_RenderGeometry(sdl, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
    }

    void fillShape(std::span<const Point> outline, bool convex, const Fill& fill, const Rect& box,
                   const Affine& transform, double alpha) override {
        if (outline.size() < 3) return;
        const Affine m = toPixels * transform;
        vertices.clear();
        indices.clear();
        // Colours are worked out in local units at the outline's points only; between them SDL
        // interpolates, so a gradient is sampled at the corners.
        for (const Point& p : outline) vertices.push_back({toPoint(m, p), toSdl(colorAt(fill, box, p), alpha), {0, 0}});
        if (convex) {
            // A fan around the first point: four points give the triangles 0, 1, 2 and 0, 2, 3.
            // This covers the shape exactly only if it is convex.
            for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        } else {
            // The indices refer to outline positions, which match the vertices because those were
            // pushed in the same order.
            indices = triangulate(outline);
        }
        drawTriangles(plainFillTexture());
    }

    void strokeShape(std::span<const Point> points, bool closed, const Color& color, double width,
                     const Affine& transform, double alpha) override {
        // The stroke is cut into triangles in local units and transformed afterwards, so its width
        // scales and stretches with the object.
        const auto triangles = strokeTriangles(points, closed, width);
        const Affine m = toPixels * transform;
        const SDL_Color c = toSdl(color, alpha);
        if (c.a == 0) return;
        vertices.clear();
        indices.clear();
        for (const Point& p : triangles) vertices.push_back({toPoint(m, p), c, {0, 0}});
        drawTriangles(plainFillTexture());
    }

    // Draws `src` (texture pixels) of the texture over `box` (local units).
    void drawQuad(const Texture& tex, const Rect& src, const Rect& box, const Fill& tint, const Affine& transform,
                  double alpha) {
        const Affine m = toPixels * transform;
        const Point corners[4] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
        SDL_Color colors[4];
        for (int i = 0; i < 4; ++i) colors[i] = toSdl(colorAt(tint, box, corners[i]), alpha);
        const bool uniform = std::holds_alternative<Color>(tint);
        // A gradient may be clear at one corner and visible at another, so only a plain colour can
        // be skipped on one corner's alpha.
        if (colors[0].a == 0 && uniform) return;
        // The lengths of the transformed x and y axes. The axes remain perpendicular when their
        // dot product is about 0, with a tolerance that grows with the scale; a turn inside an
        // uneven scale breaks this and needs the triangle path.
        const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        const bool orthogonal = std::abs(m.a * m.c + m.b * m.d) <= 1e-9 * std::max(1.0, sx * sy);
        if (uniform && orthogonal) {
            if (clippedAway()) return;
            // Scale, turn and mirror without shearing: the renderer's own copy does it fastest.
            SDL_SetTextureBlendMode(tex.texture, toSdl(blend));
            SDL_SetTextureColorMod(tex.texture, colors[0].r, colors[0].g, colors[0].b);
            SDL_SetTextureAlphaMod(tex.texture, colors[0].a);
            const SDL_Rect s{static_cast<int>(std::lround(src.xMin)), static_cast<int>(std::lround(src.yMin)),
                             static_cast<int>(std::lround(src.width())), static_cast<int>(std::lround(src.height()))};
            const Point c = m.apply(Point{(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2});
            const double w = box.width() * sx, h = box.height() * sy;
            // SDL's copy turns around the centre of the destination, so the unturned rectangle is
            // placed around the transformed centre of the box.
            const SDL_FRect d{static_cast<float>(c.x - w / 2), static_cast<float>(c.y - h / 2), static_cast<float>(w),
                              static_cast<float>(h)};
            const double angle = std::atan2(m.b, m.a) * 180.0 / M_PI;
            // A negative determinant means a mirrored picture. The angle is taken from the x axis,
            // so the mirroring is left to the y axis and a vertical flip covers either kind: a
            // mirror in x reads as a turn of 180 degrees plus that flip.
            const bool flip = m.determinant() < 0;
            if (!flip && std::abs(angle) < 1e-6) {
                // Edges go to the nearest pixel boundary each, so pictures laid edge to edge (a
                // map's tiles at any zoom) meet without a gap: the renderer would cut the corner
                // and the size down apart, and lose up to a pixel between them.
                const SDL_Rect snapped = pixelsCovering(Rect::fromCenter(c.x, c.y, w, h));
                SDL_RenderCopy(sdl, tex.texture, &s, &snapped);
            } else
                SDL_RenderCopyExF(sdl, tex.texture, &s, &d, angle, nullptr, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            return;
        }
        // Colour and alpha modulation stay with a texture between draws. Here the vertices carry
        // the tint, so values left by an earlier copy have to be reset or they would tint it
        // twice.
        SDL_SetTextureColorMod(tex.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex.texture, 255);
        // Geometry wants texture coordinates from 0 to 1: pixels 50 to 82 of a 100 pixel wide
        // texture become 0.5 to 0.82.
        const float u0 = static_cast<float>(src.xMin / tex.width), u1 = static_cast<float>(src.xMax / tex.width);
        const float v0 = static_cast<float>(src.yMin / tex.height), v1 = static_cast<float>(src.yMax / tex.height);
        const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        vertices.clear();
        for (int i = 0; i < 4; ++i) vertices.push_back({toPoint(m, corners[i]), colors[i], uv[i]});
        // Corners run round the box, so these two triangles share the diagonal from the first
        // corner to the third.
        indices.assign({0, 1, 2, 0, 2, 3});
        drawTriangles(tex.texture);
    }

    void drawImage(const std::string& file, const Rect& pixels, const Rect& box, const Fill& tint,
                   const Affine& transform, double alpha) override {
        const Texture* tex = imageTexture(file);
        if (!tex) return;
        const Rect src = pixels.empty() ? Rect{0, 0, static_cast<double>(tex->width), static_cast<double>(tex->height)}
                                        : pixels;
        drawQuad(*tex, src, box, tint, transform, alpha);
    }

    // Finds or builds the white texture of a whole text. The key holds whatever shapes the pixels:
    // font, size, scale, alignment, box width and lines. Colour and opacity are left out, since
    // they are applied when drawing, so recolouring a text reuses its texture. The pointer is good
    // until dropIdleTexts or purge removes the entry.
    const Texture* textTexture(const Text& text, double scale) {
        std::string key = text.font();
        key += '|' + std::to_string(text.fontSize()) + '|' + std::to_string(scale) + '|' +
               std::to_string(static_cast<int>(text.align())) + '|' + std::to_string(text.isBox() ? text.width() : -1.0);
        for (const auto& line : text.lines()) key += '\n' + line;
        if (auto it = texts.find(key); it != texts.end()) {
            // Marks the texture as used in this frame, which keeps dropIdleTexts from removing it.
            it->second.lastFrame = frame;
            return &it->second;
        }
        FontStore& fonts = resources->fonts();
        const double size = text.fontSize() * scale;
        std::vector<SDL_Surface*> rendered;
        int widest = 0;
        for (const auto& line : text.lines()) {
            SDL_Surface* s = fonts.renderLine(text.font(), size, line);
            if (!s) {
                // The lines rendered so far belong to this function, so they are freed before
                // giving up on the whole text.
                for (auto* r : rendered) SDL_FreeSurface(r);
                return nullptr;
            }
            // An empty line comes back as a rendered space, whose width must not widen the
            // texture.
            widest = std::max(widest, line.empty() ? 0 : s->w);
            rendered.push_back(s);
        }
        const int skip = static_cast<int>(fonts.lineSkip(text.font(), size));
        const int lineHeight = static_cast<int>(fonts.lineHeight(text.font(), size));
        // Glyphs do not scale exactly with the font size, so a line that fits its box in content
        // units can come out a pixel or two wider: the texture grows rather than cut the line.
        const int w = std::max({1, widest, text.isBox() ? static_cast<int>(std::ceil(text.width() * scale)) : 0});
        // The last line counts with its full height, the others with the line distance: three
        // lines with a skip of 20 and a height of 22 need 62 pixels.
        const int h = std::max(1, static_cast<int>(rendered.size() - 1) * skip + lineHeight);
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        Texture made;
        if (sheet) {
            SDL_FillRect(sheet, nullptr, 0);
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                const int lineWidth = text.lines()[i].empty() ? 0 : s->w;
                int x = 0;
                // In a texture 100 wide, a line of 60 starts at 20 when centred and at 40 when
                // aligned right.
                if (text.align() == TextAlign::center) x = (w - lineWidth) / 2;
                if (text.align() == TextAlign::right) x = w - lineWidth;
                SDL_Rect at{x, static_cast<int>(i) * skip, s->w, s->h};
                // The pixels are copied with their alpha unchanged; blending them onto the clear
                // sheet would alter the glyphs' soft edges.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                if (lineWidth > 0) SDL_BlitSurface(s, nullptr, sheet, &at);
            }
            made = makeTexture(sdl, sheet);
            SDL_FreeSurface(sheet);
        }
        for (auto* r : rendered) SDL_FreeSurface(r);
        if (!made.texture) return nullptr;
        made.lastFrame = frame;
        return &texts.emplace(std::move(key), made).first->second;
    }

    void drawText(const Text& text, const Affine& transform, double alpha) override {
        if (text.lines().size() == 1 && text.lines()[0].empty()) return;
        // Texts are rasterised at the viewport's scale so that they stay sharp, but not below one
        // pixel per unit; in a smaller view the texture is shrunk when drawn.
        const double scale = std::max(1.0, textScale);
        const Texture* tex = textTexture(text, scale);
        if (!tex) return;
        // Back to content units: a texture 200 pixels wide made at scale 2 covers 100 units.
        const double w = tex->width / scale, h = tex->height / scale;
        // A box hangs from its top-left corner; a one-line text is centred on its position.
        const Rect box = text.isBox() ? Rect{-text.width() / 2, -text.height() / 2, -text.width() / 2 + w,
                                             -text.height() / 2 + h}
                                      : Rect::fromCenter(0, 0, w, h);
        const Rect src{0, 0, static_cast<double>(tex->width), static_cast<double>(tex->height)};
        if (text.isEmbossed()) {
            // The same texture is drawn up to three times: the highlight offset by one local unit
            // along both axes, the shadow by one the other way, and the text itself last so that
            // it lies on top.
            drawQuad(*tex, src, box, text.highlight(), transform * Affine{1, 0, 0, 1, 1, 1}, alpha);
            drawQuad(*tex, src, box, text.shadow(), transform * Affine{1, 0, 0, 1, -1, -1}, alpha);
        }
        drawQuad(*tex, src, box, text.fill(), transform, alpha);
    }

    // Draws the object into a scratch texture, reads it back, multiplies its alpha by the mask and
    // copies the result to the target. The object must have a mask, as it is dereferenced
    // unchecked. Reading pixels back is slow, so the area is kept as small as the mask and clip
    // allow.
    void drawMasked(const DisplayObject& object, const Affine& transform, double alpha) override {
        const Mask& mask = *object.mask();
        SDL_Surface* maskPixels = resources->images().surface(mask.file);
        if (!maskPixels) return;  // the store has logged why; a missing mask hides the object
        const double mw = maskPixels->w, mh = maskPixels->h;
        // Maps mask pixels, counted from the centre of the mask image, to pixels of the current
        // target; the mask's own placement applies first, so it moves with the object.
        const Affine toMask = toPixels * transform *
                              Affine::translateRotateScale(mask.x, mask.y, mask.rotation, mask.xScale, mask.yScale);
        const Rect covered = toMask.apply(Rect{-mw / 2, -mh / 2, mw / 2, mh / 2});
        int outW = 0, outH = 0;
        SDL_GetRendererOutputSize(sdl, &outW, &outH);
        // Only what the clip lets through needs masking.
        const SDL_Rect shown = clips.empty() ? SDL_Rect{0, 0, outW, outH} : intersection(clips.back(), {0, 0, outW, outH});
        // Rounded outwards, so that pixels the mask touches only in part are included.
        const int x0 = std::max(shown.x, static_cast<int>(std::floor(covered.xMin)));
        const int y0 = std::max(shown.y, static_cast<int>(std::floor(covered.yMin)));
        const int x1 = std::min(shown.x + shown.w, static_cast<int>(std::ceil(covered.xMax)));
        const int y1 = std::min(shown.y + shown.h, static_cast<int>(std::ceil(covered.yMax)));
        // Nothing visible is left, or the mask is squashed flat and could not be mapped back
        // below.
        if (x1 <= x0 || y1 <= y0 || toMask.determinant() == 0.0) return;
        const int w = x1 - x0, h = y1 - y0;

        // Draw the object alone into a scratch target over the mask's screen box ...
        SDL_Texture* scratch = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!scratch) {
            SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot mask: %s", SDL_GetError());
            return;
        }
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        // Remembered rather than assumed to be the window, so masking also works while another
        // scratch target is being drawn to.
        SDL_Texture* previous = SDL_GetRenderTarget(sdl);
        const Affine savedToPixels = toPixels;
        // The scratch target lies within the clip already; clips the object pushes start afresh
        // in its pixels.
        std::vector<SDL_Rect> savedClips = std::move(clips);
        clips.clear();
        SDL_SetRenderTarget(sdl, scratch);
        applyClip();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
        // Shifts the drawing so that the area's corner lands on the scratch origin: with x0 = 200
        // and y0 = 100, target pixel (210, 105) becomes (10, 5).
        toPixels = Affine{1, 0, 0, 1, -static_cast<double>(x0), -static_cast<double>(y0)} * savedToPixels;
        object.draw(*this, transform, alpha);
        // Has to come before the target is switched back, since SDL reads from the current one.
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        toPixels = savedToPixels;
        SDL_SetRenderTarget(sdl, previous);
        clips = std::move(savedClips);
        applyClip();
        SDL_DestroyTexture(scratch);

        // ... then scale each pixel's opacity by the mask's coverage there. Blending onto a clear
        // target leaves colours premultiplied, so they are divided back first.
        const Affine toMaskPixels = toMask.inverse();
        const auto* maskRow = static_cast<const std::uint8_t*>(maskPixels->pixels);
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                std::uint32_t& p = pixels[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)];
                const std::uint32_t a = p >> 24;
                // A clear pixel stays clear whatever the mask says, and skipping it also spares
                // unmultiply a division by zero.
                if (a == 0) continue;
                // Goes from the centre of the pixel, hence the halves, back to the mask; x0 and y0
                // undo the scratch offset, because toMask was built for the target.
                const Point q = toMaskPixels.apply(Point{x0 + px + 0.5, y0 + py + 0.5});
                // Adding half the size moves the origin from the mask's centre to its corner: in a
                // mask 64 wide, -31.5 falls in column 0. The nearest mask pixel is taken, without
                // smoothing.
                const int mx = static_cast<int>(std::floor(q.x + mw / 2)), my = static_cast<int>(std::floor(q.y + mh / 2));
                // Stays 0 outside the mask image, so whatever the object draws there vanishes.
                double coverage = 0.0;
                if (mx >= 0 && my >= 0 && mx < maskPixels->w && my < maskPixels->h) {
                    const std::uint32_t m = *reinterpret_cast<const std::uint32_t*>(maskRow + my * maskPixels->pitch + mx * 4);
                    // Brightness times alpha: opaque white shows the object in full, while black
                    // or clear hides it. Reading four bytes as ARGB relies on the image store's
                    // conversion.
                    const double lum = (0.299 * ((m >> 16) & 255) + 0.587 * ((m >> 8) & 255) + 0.114 * (m & 255)) / 255.0;
                    coverage = lum * (m >> 24) / 255.0;
                }
                // With alpha 128, a stored 64 gives (64 * 255 + 64) / 128 = 128. Half of the alpha
                // is added to round to nearest, and the cap catches values pushed past 255 by
                // rounding.
                auto unmultiply = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
                const std::uint32_t r = unmultiply((p >> 16) & 255), g = unmultiply((p >> 8) & 255), b = unmultiply(p & 255);
                const auto na = static_cast<std::uint32_t>(std::lround(a * coverage));
                p = (na << 24) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_Texture* masked = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!masked) return;
        SDL_UpdateTexture(masked, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(masked, SDL_BLENDMODE_BLEND);
        const SDL_Rect at{x0, y0, w, h};
        SDL_RenderCopy(sdl, masked, nullptr, &at);
        SDL_DestroyTexture(masked);
    }

    // The starting point of the walk: it applies the root's own visibility, opacity and mask
    // before anything is drawn.
    void drawRoot(const Group& root) {
        if (!root.isVisible() || root.alpha() <= 0.0) return;
        if (root.mask())
            drawMasked(root, root.localTransform(), root.alpha());
        else
            root.draw(*this, root.localTransform(), root.alpha());
    }
};

Renderer::Renderer(SDL_Renderer* renderer, std::string resourceRoot)
    : Renderer(renderer, DisplayResources::forRoot(resourceRoot)) {}

Renderer::Renderer(SDL_Renderer* renderer, DisplayResourcesPtr resources)
    : impl_(std::make_unique<Impl>(renderer, std::move(resources))) {}

Renderer::~Renderer() = default;

// Draws one frame over a black background. It does not present it, which leaves the caller free to
// save the frame or draw more on top first.
void Renderer::render(const Group& root, const Viewport& viewport) {
    Impl& r = *impl_;
    // Counted up before drawing, so that texts used in this pass are stamped with the new number.
    ++r.frame;
    // Scale first, then offset: with scale 2 and offset 10, content position 5 lands on pixel 20.
    r.toPixels = Affine{viewport.scale, 0, 0, viewport.scale, viewport.offsetX, viewport.offsetY};
    r.textScale = viewport.scale;
    // Every frame starts without clips and with normal blending, whatever the previous pass left
    // behind.
    r.clips.clear();
    r.blend = BlendMode::normal;
    r.applyClip();
    SDL_SetRenderDrawColor(r.sdl, 0, 0, 0, 255);
    SDL_RenderClear(r.sdl);
    SDL_SetRenderDrawBlendMode(r.sdl, SDL_BLENDMODE_BLEND);
    r.drawRoot(root);
    // Comes after drawing, when the texts still in use have been stamped with this frame.
    r.dropIdleTexts();
}

// Writes the renderer's current target as a PNG and returns false, with a logged reason, if a step
// fails. Call it after render() and before presenting, because SDL does not keep the back buffer's
// contents past that.
bool Renderer::saveFrame(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(impl_->sdl, &w, &h) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot save %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    // Each step runs only if the one before it succeeded, so a null surface is never read into or
    // saved.
    bool ok = shot && SDL_RenderReadPixels(impl_->sdl, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) SDL_LogWarn(SDL_LOG_CATEGORY_RENDER, "cannot save %s: %s", path.c_str(), SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

// An estimate from texture sizes, covering cached images and texts but neither the white pixel nor
// the decoded surfaces in the image store.
std::size_t Renderer::textureMemoryBytes() const { return impl_->memory(); }

void Renderer::purgeTextures() { impl_->purge(); }

// The reference stays good as long as this renderer lives, as it holds a share of the resources.
DisplayResources& Renderer::resources() { return *impl_->resources; }

}  // namespace platform
