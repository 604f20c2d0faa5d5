// The UI: solid, rounded and text quads in screen pixels, drawn over the finished 3D image in the
// order of the calls, one draw per run of quads on the same texture.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/render/renderer_impl.h"

namespace mc {

// Records the vertex layout in uiVao. Each glVertexAttribPointer call captures the buffer bound at
// that moment, so uiBuffer has to be bound first. No vertex storage is allocated here; drawUi does
// that once the vertices outgrow uiCapacity.
void Renderer::Impl::setUpUi() {
    glGenVertexArrays(1, &uiVao);
    glBindVertexArray(uiVao);
    glGenBuffers(1, &uiBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, offsetX)));
    glEnableVertexAttribArray(4);
    // Two floats are read starting at mode, so radius must directly follow it in UiVertex;
    // likewise the four floats from offsetX take in the half sizes.
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, mode)));
    glBindVertexArray(0);

    const std::uint8_t white = 255;
    whiteTexture = makeTexture(GL_R8, 1, 1, GL_RED, GL_UNSIGNED_BYTE, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Writes to whatever is bound to GL_TEXTURE_2D, which relies on makeTexture leaving the new
    // texture bound.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &white);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Appends six vertices and extends the last batch if it has the same texture. Earlier batches are
// not searched, since joining one would change the paint order: rect, text, rect makes three
// batches.
void Renderer::Impl::addUiQuad(ScreenRect r, float u0, float v0, float u1, float v1, Color c, float mode, float radius,
                               GLuint texture) {
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    if (uiBatches.empty() || uiBatches.back().texture != texture) uiBatches.push_back({texture, uiVertices.size(), 0});
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // sx and sy are -1 or 1 and pick a side of the centre: with x 10 and width 4, hw is 2 and the
    // corners land at 10 and 14. The offset from the centre varies across the quad, while the half
    // size is the same at all six vertices.
    auto corner = [&](float sx, float sy, float u, float v) {
        uiVertices.push_back(
            {r.x + hw + sx * hw, r.y + hh + sy * hh, u, v, c.r, c.g, c.b, c.a, sx * hw, sy * hh, hw, hh, mode, radius});
    };
    // Two triangles sharing the diagonal from top left to bottom right, as the draw uses no index
    // buffer.
    corner(-1, -1, u0, v0);
    corner(1, -1, u1, v0);
    corner(1, 1, u1, v1);
    corner(-1, -1, u0, v0);
    corner(1, 1, u1, v1);
    corner(-1, 1, u0, v1);
    uiBatches.back().count += 6;
    ++counters.uiQuads;
}

void Renderer::Impl::drawUi() {
    if (uiVertices.empty()) return;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending over an opaque target keeps it opaque: 0.5 over 1
    // gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(uiProgram.id);
    glUniform2f(uiProgram.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(uiProgram.uniform("uTexture"), 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiBuffer);
    // Doubling leaves room for growth: 600 vertices against a capacity of 500 allocate 1200. The
    // null data only reserves storage, which glBufferSubData then fills and must not exceed.
    if (uiVertices.size() > uiCapacity) {
        uiCapacity = uiVertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(uiVertices.size() * sizeof(UiVertex)),
                    uiVertices.data());
    glActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : uiBatches) {
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++counters.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void Renderer::drawRect(ScreenRect rect, Color color) {
    impl_->addUiQuad(rect, 0, 0, 1, 1, color, 0.0f, 0.0f, impl_->whiteTexture);
}

void Renderer::drawRoundedRect(ScreenRect rect, float cornerRadiusPixels, Color color) {
    // Half the shorter side is the limit: a 100 by 20 rect asked for radius 16 gets 10.
    float radius = std::clamp(cornerRadiusPixels, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    impl_->addUiQuad(rect, 0, 0, 1, 1, color, 2.0f, radius, impl_->whiteTexture);
}

void Renderer::drawText(ScreenRect rect, std::string_view utf8, int pixelSize, Color color, HAlign hAlign,
                        VAlign vAlign, bool wrap) {
    // Zero means no wrapping to the cache, so a wrapped rect narrower than a pixel is raised to 1.
    int wrapWidth = wrap ? std::max(1, static_cast<int>(rect.width)) : 0;
    const TextCache::Entry* e = impl_->text->get(utf8, pixelSize, wrapWidth, hAlign, impl_->frameNumber);
    if (!e) return;
    auto w = static_cast<float>(e->width), h = static_cast<float>(e->height);
    // The quad takes the texture's size, not the rect's, so long text overhangs instead of
    // shrinking: 140 pixels centred in a width of 100 start 20 to the left of rect.x.
    float x = hAlign == HAlign::Left     ? rect.x
              : hAlign == HAlign::Center ? rect.x + (rect.width - w) * 0.5f
                                         : rect.x + rect.width - w;
    float y = vAlign == VAlign::Top      ? rect.y
              : vAlign == VAlign::Middle ? rect.y + (rect.height - h) * 0.5f
                                         : rect.y + rect.height - h;
    // Whole pixels keep glyphs as sharp as SDL_ttf drew them.
    impl_->addUiQuad({std::round(x), std::round(y), w, h}, 0, 0, 1, 1, color, 1.0f, 0.0f, e->texture);
}

// The fraction of wrapWidth is dropped as in drawText, so 99.9 wraps at 99 in both. Anything below
// 1 becomes zero or negative and measures the text as a single line.
Vec2 Renderer::measureText(std::string_view utf8, int pixelSize, float wrapWidth) {
    TextCache::Size size = impl_->text->measure(utf8, pixelSize, static_cast<int>(wrapWidth));
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace mc
