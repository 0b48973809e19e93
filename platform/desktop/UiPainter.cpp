#include "platform/desktop/UiPainter.h"

#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/SpriteArt.h"
#include "platform/desktop/DrawCommon.h"
#include "platform/desktop/SpriteDraw.h"
#include "platform/ui/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiWalk.h"
#include "platform/ui/WorldLabels.h"

namespace plat::desktop {

namespace {

// Letters the window's font atlas lacks (outside the Latin ranges it bakes,
// or beyond 16 bits), drawn from the face the measure found for them, one
// texture a letter and pixel size; a player's name holds only a few.
struct LooseGlyph {
    GLuint texture = 0;
    Font::Bitmap bitmap;
};

const LooseGlyph& looseGlyph(char32_t cp, int pixels) {
    static std::map<std::pair<char32_t, int>, LooseGlyph> made;
    auto [it, fresh] = made.try_emplace({cp, pixels});
    if (!fresh) return it->second;
    LooseGlyph& g = it->second;
    if (auto b = Font::ui().bitmap(cp, static_cast<float>(pixels))) g.bitmap = std::move(*b);
    if (g.bitmap.coverage.empty()) return g;
    std::vector<unsigned char> rgba(g.bitmap.coverage.size() * 4, 255);
    for (std::size_t i = 0; i < g.bitmap.coverage.size(); ++i) rgba[i * 4 + 3] = g.bitmap.coverage[i];
    glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, g.bitmap.width, g.bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return g;
}

// A line of text at the pen: runs the atlas has in one go, every other
// letter from its own face, each moving the pen as the layout measured it.
void addText(ImDrawList* dl, ImFont* font, float size, ImVec2 at, ImU32 color, const std::string& text) {
    const char* s = text.c_str();
    float x = at.x;
    std::size_t run = 0;
    auto flush = [&](std::size_t end) {
        if (end <= run) return;
        dl->AddText(font, size, ImVec2(x, at.y), color, s + run, s + end);
        x += font->CalcTextSizeA(size, FLT_MAX, 0, s + run, s + end).x;
    };
    const float baseline = at.y + font->Ascent * size / font->FontSize;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const char32_t cp = Font::nextCodepoint(text, i);
        if (cp <= 0xFFFF && font->FindGlyphNoFallback(static_cast<ImWchar>(cp))) continue;
        flush(from);
        const LooseGlyph& g = looseGlyph(cp, std::max(1, static_cast<int>(size + 0.5f)));
        if (g.texture) {
            const ImVec2 a(x + static_cast<float>(g.bitmap.left), baseline + static_cast<float>(g.bitmap.top));
            dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(g.texture)), a,
                         ImVec2(a.x + static_cast<float>(g.bitmap.width), a.y + static_cast<float>(g.bitmap.height)),
                         ImVec2(0, 0), ImVec2(1, 1), color);
        }
        x += Font::ui().advance(cp, size);
        run = i;
    }
    flush(text.size());
}

// The outline every label in the world is drawn with.
const Outline kLabelOutline = [] {
    // This outline hangs on no object; text() reads just its enabled state, colour and distance.
    Outline o;
    o.effectColor = {0.05f, 0.06f, 0.1f, 0.9f};
    o.effectDistance = {1.5f, -1.5f};
    return o;
}();

// A button that cannot act: its face nearly covered grey, its caption dimmed.
constexpr ImU32 kDisabledFace = IM_COL32(105, 105, 105, 225);
constexpr float kDisabledCaptionAlpha = 0.55f;

// Whether the text is the caption of a button that cannot act (the nearest
// button at or above it).
bool onDisabledButton(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* b = o->getComponent<Button>(); b && b->enabled()) return !b->isInteractable();
    return false;
}

struct UiPainter {
    ImDrawList* dl;
    int width, height;
    // Pixels per layout unit. Sizes given in layout units, such as shadow distances and chart
    // labels, are multiplied by it; rectangles arrive already in pixels.
    float scale;
    const Input& input;

    // In a window 600 high, a rectangle with y 100 and height 50 has its top at 450 and its bottom
    // at 500 in ImGui's coordinates.
    ImVec2 top(const Rect& r) const { return {r.x, static_cast<float>(height) - (r.y + r.height)}; }
    ImVec2 bottom(const Rect& r) const { return {r.x + r.width, static_cast<float>(height) - r.y}; }

    // The words where the text's layout puts them, in the window's font,
    // with the outline or shadow its object carries (or the one given).
    void text(const Text& t, const Rect& r, const Shadow* given = nullptr) {
        if (t.text.empty()) return;
        TextLayout layout = layoutText(t, r.width, r.height, scale);
        if (layout.empty()) return;
        ImFont* font = ImGui::GetFont();
        ImVec2 tl = top(r);
        const Shadow* shadow = given ? given : t.gameObject()->getComponent<Shadow>();
        if (shadow && !shadow->enabled()) shadow = nullptr;
        const float alpha = onDisabledButton(t.gameObject()) ? kDisabledCaptionAlpha : 1.0f;
        dl->PushClipRect(ImVec2(tl.x - 2, tl.y - 2), ImVec2(tl.x + r.width + 2, tl.y + r.height + 2), true);
        for (const TextLine& line : layout.lines)
            for (const TextPiece& p : line.pieces) {
                ImVec2 at(tl.x + p.x, tl.y + line.y + (line.height - p.size));
                if (shadow) {
                    const ImU32 sc = imColor(shadow->effectColor, alpha);
                    const float dx = shadow->effectDistance.x * scale, dy = -shadow->effectDistance.y * scale;
                    if (const auto* outline = dynamic_cast<const Outline*>(shadow)) {
                        for (const Vec2f& o : outline->offsets(scale))
                            addText(dl, font, p.size, ImVec2(at.x + o.x, at.y - o.y), sc, p.text);
                    } else {
                        addText(dl, font, p.size, ImVec2(at.x + dx, at.y + dy), sc, p.text);
                    }
                }
                addText(dl, font, p.size, at, imColor(p.color, alpha), p.text);
            }
        dl->PopClipRect();
    }

    // The sprite's art when there is some (tinted by the image colour, its
    // own shape kept when the image asks), else a box of the name's colour.
    // A filled image shows the filled part of either.
    void image(const Image& img, const Rect& r) {
        ImVec2 a = top(r), b = bottom(r);
        // A sprite name with an icon glyph is drawn as text, ahead of any art, centred and sized
        // by the shorter side.
        if (const char* glyph = iconGlyph(img.sprite)) {
            float size = std::min(r.width, r.height);
            ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, glyph);
            dl->AddText(ImGui::GetFont(), size, ImVec2(a.x + (r.width - ts.x) * 0.5f, a.y + (r.height - ts.y) * 0.5f),
                        imColor(img.color), glyph);
            return;
        }
        // fa..fb is the part to show, while a..b stays the full box. Art is drawn at full size and
        // clipped to fa..fb, so filling uncovers the picture instead of squeezing it.
        ImVec2 fa = a, fb = b;
        const bool filled = img.type == Image::Type::Filled && img.fillAmount() < 1;
        if (filled) {
            float f = img.fillAmount();
            // Vertical fill rises from the bottom: at 0.3 a box 100 high keeps its lowest 30
            // pixels. Otherwise it grows from the left.
            if (img.fillMethod == Image::FillMethod::Vertical) fa.y = fb.y - (fb.y - fa.y) * f;
            else fb.x = fa.x + (fb.x - fa.x) * f;
        }
        const SpriteArtEntry* art = img.sprite.empty() ? nullptr : SpriteArt::library().find(img.sprite);
        if (art) {
            if (img.preserveAspect) {
                // The smaller ratio makes the art fit both ways: art of size 2 by 1 in a 100 by
                // 100 box gets s = 50 and is drawn 100 by 50, centred.
                const float s = std::min(r.width / art->size.x, r.height / art->size.y);
                const ImVec2 half{art->size.x * s * 0.5f, art->size.y * s * 0.5f}, mid{(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f};
                a = {mid.x - half.x, mid.y - half.y};
                b = {mid.x + half.x, mid.y + half.y};
            }
            if (filled) dl->PushClipRect(fa, fb, true);
            drawSpriteArt(dl, *art, a, b, 0, imColor(img.color));
            if (filled) dl->PopClipRect();
            return;
        }
        Color c = img.color;
        if (!img.sprite.empty()) {
            static std::unordered_set<std::string> named;
            // This runs every time the image is painted; the static set keeps the log to one
            // warning per sprite name.
            if (named.insert(img.sprite).second)
                Log::warning("Window: no sprite art for '" + img.sprite + "' (image " + img.gameObject()->name +
                             "); it is drawn as a plain box");
            // White means the image has no tint of its own, so the name picks a colour. An image
            // without a sprite name keeps its white.
            if (c == Color::white()) c = colorForName(img.sprite);
        }
        dl->AddRectFilled(fa, fb, imColor(c), 6.0f * scale);
    }

    // The line through the points, evenly apart in their order across the
    // rectangle, the y range the chart names (or the points' own when it names
    // none) with its prices at the left, and the x labels under the points
    // when there is one for each.
    void chart(const ChartView& view, const Rect& r) {
        const Chart* c = view.source;
        if (!c || c->points().size() < 2) return;
        const auto& pts = c->points();
        double lo = c->yLow(), hi = c->yHigh();
        double ylo = pts.front().y, yhi = pts.front().y;
        for (const auto& p : pts) {
            ylo = std::min(ylo, p.y);
            yhi = std::max(yhi, p.y);
        }
        if (hi <= lo) {
            lo = ylo;
            hi = yhi;
        }
        if (hi <= lo) hi = lo + 1;
        ImVec2 a = top(r), b = bottom(r);
        const float labelRoom = 16.0f * scale;
        b.y -= labelRoom;
        std::vector<ImVec2> line;
        line.reserve(pts.size());
        // Room at the left for the prices; the points in their order, evenly apart.
        const float priceRoom = 56.0f * scale;
        a.x += priceRoom;
        dl->AddRect(a, b, IM_COL32(255, 255, 255, 60), 0, 0, 1.0f);
        for (const Chart::Tick& t : c->yAxis()) {
            const float y = b.y - static_cast<float>(t.at) * (b.y - a.y);
            const float size = 12.0f * scale;
            ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, t.label.c_str());
            dl->AddText(ImGui::GetFont(), size, ImVec2(a.x - ts.x - 4.0f * scale, y - ts.y * 0.5f), IM_COL32(220, 220, 220, 255),
                        t.label.c_str());
            dl->AddLine(ImVec2(a.x, y), ImVec2(b.x, y), IM_COL32(255, 255, 255, 30), 1.0f);
        }
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const double fy = std::clamp((pts[i].y - lo) / (hi - lo), 0.0, 1.0);
            line.emplace_back(a.x + static_cast<float>(c->xFraction(i)) * (b.x - a.x), b.y - static_cast<float>(fy) * (b.y - a.y));
        }
        dl->AddPolyline(line.data(), static_cast<int>(line.size()), IM_COL32(76, 195, 106, 255), 0, 2.5f * scale);
        if (c->xLabels().size() == pts.size()) {
            const float size = 12.0f * scale;
            for (size_t i = 0; i < pts.size(); ++i) {
                const std::string& label = c->xLabels()[i];
                ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, label.c_str());
                dl->AddText(ImGui::GetFont(), size, ImVec2(line[i].x - ts.x * 0.5f, b.y + 2.0f * scale),
                            IM_COL32(220, 220, 220, 255), label.c_str());
            }
        }
    }

    void button(const Button& btn, const Rect& r) {
        ImVec2 a = top(r), b = bottom(r);
        // A button that cannot act turns grey (its caption dims in text()), so
        // a coloured button cannot pass for a live one.
        if (!btn.isInteractable()) {
            dl->AddRectFilled(a, b, kDisabledFace, 6.0f * scale);
            return;
        }
        bool over = r.contains(input.pointerPosition);
        if (over && input.pointerHeld) dl->AddRectFilled(a, b, IM_COL32(0, 0, 0, 70), 6.0f * scale);
        else if (over) dl->AddRect(a, b, IM_COL32(255, 255, 255, 160), 6.0f * scale, 0, 2.0f);
    }

    void toggle(const Toggle& t, const Rect& r) {
        // The box is a square on the shorter side, at the rectangle's top left. The mark covers
        // its middle half: from 5 to 15 in a 20 pixel box.
        float s = std::min(r.width, r.height);
        ImVec2 a = top(r);
        dl->AddRect(a, ImVec2(a.x + s, a.y + s), IM_COL32(255, 255, 255, 220), 3, 0, 2);
        if (t.isOn()) dl->AddRectFilled(ImVec2(a.x + s * 0.25f, a.y + s * 0.25f), ImVec2(a.x + s * 0.75f, a.y + s * 0.75f),
                                        IM_COL32(80, 220, 120, 255), 2);
    }

    void slider(const Slider& s, const Rect& r) {
        ImVec2 a = top(r), b = bottom(r);
        // The bar takes 30% of the height, at least 4 pixels, centred vertically; half its height
        // as radius rounds the ends.
        float midY = (a.y + b.y) * 0.5f, h = std::max(4.0f, r.height * 0.3f);
        dl->AddRectFilled(ImVec2(a.x, midY - h * 0.5f), ImVec2(b.x, midY + h * 0.5f), IM_COL32(40, 40, 50, 200), h * 0.5f);
        // Clamping keeps the filled part inside the bar.
        float t = std::clamp(s.normalizedValue(), 0.0f, 1.0f);
        dl->AddRectFilled(ImVec2(a.x, midY - h * 0.5f), ImVec2(a.x + (b.x - a.x) * t, midY + h * 0.5f),
                          IM_COL32(90, 200, 110, 255), h * 0.5f);
    }

    void inputField(const InputField& f, const Rect& r) {
        ImVec2 a = top(r), b = bottom(r);
        dl->AddRectFilled(a, b, IM_COL32(250, 250, 250, 235), 4);
        dl->AddRect(a, b, f.isFocused() ? IM_COL32(60, 140, 255, 255) : IM_COL32(120, 120, 120, 255), 4, 0, 2);
        bool empty = f.text().empty();
        std::string shown = empty ? f.placeholder : f.text();
        if (f.isFocused() && static_cast<int>(ImGui::GetTime() * 2) % 2 == 0) shown += "|";
        float size = std::max(12.0f, r.height * 0.55f);
        addText(dl, ImGui::GetFont(), size, ImVec2(a.x + 8, a.y + (r.height - size) * 0.5f),
                empty ? IM_COL32(140, 140, 140, 255) : IM_COL32(20, 20, 20, 255), shown);
    }

    // One object's widgets, clipped to what the scroll views above it show.
    void paint(const UiNode& n) {
        GameObject* o = n.object;
        const Rect& r = n.rect;
        // Passing false replaces the current clip instead of intersecting with it, since the
        // node's clip already includes its parents'. The pop at the end must stay paired with it.
        dl->PushClipRect(top(n.clip), bottom(n.clip), false);
        // The order is the stacking within one object: the image lies at the back, text over it,
        // and the button's shade last so that it darkens both.
        if (auto* img = o->getComponent<Image>(); img && img->enabled()) image(*img, r);
        if (auto* t = o->getComponent<Toggle>(); t && t->enabled()) toggle(*t, r);
        if (auto* s = o->getComponent<Slider>(); s && s->enabled()) slider(*s, r);
        if (auto* f = o->getComponent<InputField>(); f && f->enabled()) inputField(*f, r);
        if (auto* cv = o->getComponent<ChartView>(); cv && cv->enabled()) chart(*cv, r);
        if (auto* t = o->getComponent<Text>(); t && t->enabled()) text(*t, r);
        if (auto* b = o->getComponent<Button>(); b && b->enabled()) button(*b, r);
        dl->PopClipRect();
    }
};

}  // namespace

void drawWorldLabels(Scene* scene, Camera* cam, int width, int height, float dpiScale) {
    if (!scene || !cam) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Input& input = Input::get();
    for (const WorldLabel& l : placeWorldLabels(*scene, *cam, width, height, dpiScale)) {
        // Each label carries its own scale, so the painter can't be shared between them.
        UiPainter painter{dl, width, height, l.scale, input};
        // An outline reads on any building, white ones too.
        painter.text(*l.text, l.rect, &kLabelOutline);
    }
}

void drawCanvases(Scene* scene, int width, int height) {
    if (!scene) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Input& input = Input::get();
    // World canvases stand in the world pass.
    for (Canvas* c : shownRootCanvases(*scene)) {
        UiPainter painter{dl, width, height, c->scaleFor(width, height), input};
        // The callback's result steers the walk: false skips the object's children, true goes on
        // into them.
        walkUi(c->gameObject(), width, height, [&](const UiNode& n) {
            // Nothing under a fully cut-off object can show.
            if (n.clip.empty()) return false;
            painter.paint(n);
            return true;
        });
    }
}

}  // namespace plat::desktop
