#include "platform/desktop/UiPainter.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/desktop/DrawCommon.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace plat::desktop {

namespace {

struct UiPainter {
    ImDrawList* dl;
    int width, height;
    float scale;
    const Input& input;

    ImVec2 top(const Rect& r) const { return {r.x, static_cast<float>(height) - (r.y + r.height)}; }
    ImVec2 bottom(const Rect& r) const { return {r.x + r.width, static_cast<float>(height) - r.y}; }

    void text(const Text& t, const Rect& r) {
        auto runs = t.runs();
        float base = static_cast<float>(t.fontSize) * scale;
        // Lay the runs out on one line per "\n", then align the block.
        struct Piece {
            std::string s;
            float size;
            ImU32 col;
        };
        std::vector<std::vector<Piece>> lines(1);
        for (auto& run : runs) {
            float size = run.size > 0 ? static_cast<float>(run.size) * scale : base;
            ImU32 col = imColor(run.hasColor ? run.color : t.color);
            std::size_t start = 0;
            while (true) {
                std::size_t nl = run.text.find('\n', start);
                lines.back().push_back({run.text.substr(start, nl == std::string::npos ? nl : nl - start), size, col});
                if (nl == std::string::npos) break;
                lines.emplace_back();
                start = nl + 1;
            }
        }
        ImFont* font = ImGui::GetFont();
        float totalH = 0;
        std::vector<float> lineW, lineH;
        for (auto& line : lines) {
            float w = 0, h = base;
            for (auto& p : line) {
                w += font->CalcTextSizeA(p.size, FLT_MAX, 0, p.s.c_str()).x;
                h = std::max(h, p.size);
            }
            lineW.push_back(w);
            lineH.push_back(h);
            totalH += h;
        }
        int a = static_cast<int>(t.alignment);
        int col = a % 3, row = a / 3;  // 0 left/upper .. 2 right/lower
        ImVec2 tl = top(r);
        float y = tl.y + (row == 0 ? 0 : row == 1 ? (r.height - totalH) * 0.5f : r.height - totalH);
        dl->PushClipRect(ImVec2(tl.x - 2, tl.y - 2), ImVec2(tl.x + r.width + 2, tl.y + r.height + 2), true);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            float x = tl.x + (col == 0 ? 0 : col == 1 ? (r.width - lineW[i]) * 0.5f : r.width - lineW[i]);
            for (auto& p : lines[i]) {
                dl->AddText(font, p.size, ImVec2(x, y + (lineH[i] - p.size)), p.col, p.s.c_str());
                x += font->CalcTextSizeA(p.size, FLT_MAX, 0, p.s.c_str()).x;
            }
            y += lineH[i];
        }
        dl->PopClipRect();
    }

    void image(const Image& img, const Rect& r) {
        ImVec2 a = top(r), b = bottom(r);
        if (const char* glyph = iconGlyph(img.sprite)) {
            float size = std::min(r.width, r.height);
            ImVec2 ts = ImGui::GetFont()->CalcTextSizeA(size, FLT_MAX, 0, glyph);
            dl->AddText(ImGui::GetFont(), size, ImVec2(a.x + (r.width - ts.x) * 0.5f, a.y + (r.height - ts.y) * 0.5f),
                        imColor(img.color), glyph);
            return;
        }
        Color c = img.color;
        if (!img.sprite.empty() && c == Color::white()) c = colorForName(img.sprite);
        if (img.type == Image::Type::Filled) {
            float f = img.fillAmount();
            if (img.fillMethod == Image::FillMethod::Vertical) a.y = b.y - (b.y - a.y) * f;
            else b.x = a.x + (b.x - a.x) * f;
        }
        dl->AddRectFilled(a, b, imColor(c), 6.0f * scale);
    }

    // The line through the points, across the whole rectangle, the y range
    // the chart names (or the points' own when it names none), and the x
    // labels under the points when there is one for each.
    void chart(const ChartView& view, const Rect& r) {
        const Chart* c = view.source;
        if (!c || c->points().size() < 2) return;
        const auto& pts = c->points();
        double x0 = pts.front().x, x1 = pts.front().x, lo = c->yLow(), hi = c->yHigh();
        double ylo = pts.front().y, yhi = pts.front().y;
        for (const auto& p : pts) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            ylo = std::min(ylo, p.y);
            yhi = std::max(yhi, p.y);
        }
        if (hi <= lo) {
            lo = ylo;
            hi = yhi;
        }
        if (hi <= lo) hi = lo + 1;
        if (x1 <= x0) x1 = x0 + 1;
        ImVec2 a = top(r), b = bottom(r);
        const float labelRoom = 16.0f * scale;
        b.y -= labelRoom;
        dl->AddRect(a, b, IM_COL32(255, 255, 255, 60), 0, 0, 1.0f);
        std::vector<ImVec2> line;
        line.reserve(pts.size());
        for (const auto& p : pts) {
            const double fy = std::clamp((p.y - lo) / (hi - lo), 0.0, 1.0);
            line.emplace_back(a.x + static_cast<float>((p.x - x0) / (x1 - x0)) * (b.x - a.x),
                              b.y - static_cast<float>(fy) * (b.y - a.y));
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
        bool over = r.contains(input.pointerPosition);
        ImVec2 a = top(r), b = bottom(r);
        if (!btn.isInteractable()) dl->AddRectFilled(a, b, IM_COL32(0, 0, 0, 90), 6.0f * scale);
        else if (over && input.pointerHeld) dl->AddRectFilled(a, b, IM_COL32(0, 0, 0, 70), 6.0f * scale);
        else if (over) dl->AddRect(a, b, IM_COL32(255, 255, 255, 160), 6.0f * scale, 0, 2.0f);
    }

    void toggle(const Toggle& t, const Rect& r) {
        float s = std::min(r.width, r.height);
        ImVec2 a = top(r);
        dl->AddRect(a, ImVec2(a.x + s, a.y + s), IM_COL32(255, 255, 255, 220), 3, 0, 2);
        if (t.isOn()) dl->AddRectFilled(ImVec2(a.x + s * 0.25f, a.y + s * 0.25f), ImVec2(a.x + s * 0.75f, a.y + s * 0.75f),
                                        IM_COL32(80, 220, 120, 255), 2);
    }

    void slider(const Slider& s, const Rect& r) {
        ImVec2 a = top(r), b = bottom(r);
        float midY = (a.y + b.y) * 0.5f, h = std::max(4.0f, r.height * 0.3f);
        dl->AddRectFilled(ImVec2(a.x, midY - h * 0.5f), ImVec2(b.x, midY + h * 0.5f), IM_COL32(40, 40, 50, 200), h * 0.5f);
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
        dl->AddText(ImGui::GetFont(), size, ImVec2(a.x + 8, a.y + (r.height - size) * 0.5f),
                    empty ? IM_COL32(140, 140, 140, 255) : IM_COL32(20, 20, 20, 255), shown.c_str());
    }

    void walk(GameObject* o, const Rect* clip) {
        if (!o->activeSelf()) return;
        Rect r = RectTransform::screenRectOf(o, width, height);
        bool clipped = false;
        if (auto* sr = o->getComponent<ScrollRect>(); sr && sr->isActiveAndEnabled()) {
            dl->PushClipRect(top(r), bottom(r), true);
            clipped = true;
        }
        if (auto* img = o->getComponent<Image>(); img && img->enabled()) image(*img, r);
        if (auto* t = o->getComponent<Toggle>(); t && t->enabled()) toggle(*t, r);
        if (auto* s = o->getComponent<Slider>(); s && s->enabled()) slider(*s, r);
        if (auto* f = o->getComponent<InputField>(); f && f->enabled()) inputField(*f, r);
        if (auto* cv = o->getComponent<ChartView>(); cv && cv->enabled()) chart(*cv, r);
        if (auto* t = o->getComponent<Text>(); t && t->enabled()) text(*t, r);
        if (auto* b = o->getComponent<Button>(); b && b->enabled()) button(*b, r);
        for (auto& c : o->children()) walk(c.get(), clip);
        if (clipped) dl->PopClipRect();
    }
};

}  // namespace

void drawWorldLabels(Scene* scene, int width, int height, float dpiScale) {
    if (!scene) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Input& input = Input::get();
    if (Camera* cam = Camera::main()) {
        for (Text* t : scene->findObjectsOfType<Text>()) {
            if (!t->isActiveAndEnabled() || hasCanvasAncestor(t->gameObject())) continue;
            Vec3 p = cam->worldToScreenPoint(t->transform().position(), width, height);
            if (p.z <= 0 || t->text.empty()) continue;
            // Labels shrink with distance, as text hanging in the world would; far ones are left out.
            float k = 220.0f / p.z;
            if (k < 0.35f) continue;
            float w = 260 * dpiScale * k, h = 80 * dpiScale * k;
            UiPainter painter{dl, width, height, dpiScale * std::min(k, 1.5f), input};
            Rect r{p.x - w * 0.5f, p.y - h * 0.5f, w, h};
            painter.text(*t, r);
        }
    }
}

void drawCanvases(Scene* scene, int width, int height) {
    if (!scene) return;
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Input& input = Input::get();
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene->findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->renderMode != Canvas::RenderMode::World &&
            !hasCanvasAncestor(c->gameObject()->parent()))
            canvases.push_back(c);  // world canvases stand in the world pass
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) {
        UiPainter painter{dl, width, height, c->scaleFor(width, height), input};
        painter.walk(c->gameObject(), nullptr);
    }
}

}  // namespace plat::desktop
