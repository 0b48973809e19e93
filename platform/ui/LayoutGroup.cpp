/*
 * Works out where a layout group puts its children and how much room they need. RectTransform
 * calls layout for the rects, and preferredSize when a ContentSizeFitter sizes the object from its
 * group. Both sides measure children through takesPartInLayout and preferredSizeOf, or by the
 * fixed cell in a grid, so a fitted object matches the rows placed in it. Coordinates are canvas
 * units with y upwards, so rows are placed by subtracting from the top edge. Nothing is cached:
 * each call walks the children again.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace plat {

namespace {

// x of a child of width w inside [left, left + room] by the group's alignment.
float alignedX(ChildAlignment a, float left, float room, float w) {
    // A child wider than the room gets a negative offset: centred it sticks out on both sides,
    // right-aligned it sticks out on the left.
    switch (a) {
        case ChildAlignment::UpperLeft: return left;
        case ChildAlignment::UpperCenter: return left + (room - w) * 0.5f;
        case ChildAlignment::UpperRight: return left + room - w;
    }
    return left;
}

// The children that take part, one after another along x (sideways) or y, with
// the spacing between them; across, the widest of them.
Vec2f stackedSize(const GameObject& parent, float spacing, bool sideways) {
    float along = 0, across = 0;
    int n = 0;
    for (const auto& c : parent.children()) {
        if (!takesPartInLayout(c.get())) continue;
        Vec2f s = preferredSizeOf(c.get());
        along += sideways ? s.x : s.y;
        across = std::max(across, sideways ? s.y : s.x);
        ++n;
    }
    // Gaps lie only between children: three rows 50 high with spacing 10 need 150 + 20 = 170, and
    // a single row or none adds no gap.
    if (n > 1) along += spacing * static_cast<float>(n - 1);
    return sideways ? Vec2f{along, across} : Vec2f{across, along};
}
}  // namespace

void readPadding(const nlohmann::json& value, Padding& into) {
    if (value.is_number()) {
        const float v = value.get<float>();
        into = {v, v, v, v};
        return;
    }
    // Throws before the target is written, so a bad value leaves the old padding in place.
    if (!value.is_array() || value.size() != 4) throw std::invalid_argument("padding needs a number or [left, right, top, bottom]");
    into = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

bool takesPartInLayout(const GameObject* child) {
    if (!child || !child->activeSelf()) return false;
    const auto* e = child->getComponent<LayoutElement>();
    // A disabled LayoutElement has no say here, so its child is laid out as if it had none.
    return !(e && e->enabled() && e->ignoreLayout);
}

Vec2f preferredSizeOf(const GameObject* child) {
    Vec2f size{0, 0};
    if (const auto* rt = child->getComponent<RectTransform>()) {
        Vec3 s = child->transform.localScale();
        // Only sizeDelta and scale count; anchors that stretch the child add nothing to this size.
        size = {rt->sizeDelta.x * s.x, rt->sizeDelta.y * s.y};
    }
    const auto* fitter = child->getComponent<ContentSizeFitter>();
    const auto* group = child->getComponent<LayoutGroup>();
    if (fitter && fitter->enabled() && group && group->enabled()) {
        // A nested fitted group is measured from its own children, which can recurse down through
        // further groups. It gets the width known so far, since a grid's column count depends on
        // it.
        Vec2f want = group->preferredSize(size.x);
        if (fitter->verticalFit) size.y = want.y;
        if (fitter->horizontalFit) size.x = want.x;
    }
    if (const auto* e = child->getComponent<LayoutElement>(); e && e->enabled()) {
        // Applied last, so an explicit wish wins over both the child's own size and its fitted
        // size; 0 is a valid wish.
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    return size;
}

// ---- vertical ----

void VerticalLayoutGroup::layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const {
    const auto& kids = gameObject()->children();
    const float left = self.x + padding.left;
    const float room = self.width - padding.left - padding.right;
    float top = self.y + self.height - padding.top;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        // A skipped child leaves no gap, and its laidOut entry stays false, so RectTransform
        // places it by its own anchors.
        if (!takesPartInLayout(kids[i].get())) continue;
        Vec2f s = preferredSizeOf(kids[i].get());
        if (childControlWidth) s.x = room;
        // A rect's y is its bottom edge, hence top - s.y. The caller must have sized out and
        // laidOut to the number of children.
        out[i] = {alignedX(childAlignment, left, room, s.x), top - s.y, s.x, s.y};
        laidOut[i] = true;
        top -= s.y + spacing;
    }
}

Vec2f VerticalLayoutGroup::preferredSize(float ownWidth) const {
    Vec2f need = stackedSize(*gameObject(), spacing, false);
    // With controlled widths the children follow the group, so it reports its own width back and a
    // horizontal fit changes nothing.
    return {childControlWidth ? ownWidth : need.x + padding.left + padding.right, need.y + padding.top + padding.bottom};
}

// ---- horizontal ----

void HorizontalLayoutGroup::layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const {
    const auto& kids = gameObject()->children();
    const float inner = self.width - padding.left - padding.right;
    const Vec2f need = preferredSize(self.width);
    // The padding that preferredSize added comes off again, leaving the children and their gaps.
    // That whole row is aligned as one block, unlike a vertical group, which aligns each child.
    const float used = need.x - padding.left - padding.right;
    float x = alignedX(childAlignment, self.x + padding.left, inner, used);
    const float top = self.y + self.height - padding.top;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (!takesPartInLayout(kids[i].get())) continue;
        Vec2f s = preferredSizeOf(kids[i].get());
        out[i] = {x, top - s.y, s.x, s.y};
        laidOut[i] = true;
        x += s.x + spacing;
    }
}

Vec2f HorizontalLayoutGroup::preferredSize(float) const {
    Vec2f need = stackedSize(*gameObject(), spacing, true);
    return {need.x + padding.left + padding.right, need.y + padding.top + padding.bottom};
}

// ---- grid ----

void GridLayoutGroup::readColumns(const nlohmann::json& value, int& into) {
    const int n = value.get<int>();
    if (n < 0) throw std::invalid_argument("columns must not be negative");
    into = n;
}


int GridLayoutGroup::columnsFor(float ownWidth) const {
    if (columns > 0) return columns;
    float inner = ownWidth - padding.left - padding.right;
    float step = cellSize.x + cellSpacing.x;
    // n cells have only n - 1 gaps, so one gap is added to the width before dividing: 320 inside,
    // cells of 100 and spacing 10 give 330 / 110 = 3 columns, where 320 / 110 would give 2.
    int n = step > 0 ? static_cast<int>(std::floor((inner + cellSpacing.x) / step)) : 1;
    // At least one column, because the callers divide by this number.
    return std::max(1, n);
}

void GridLayoutGroup::layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const {
    const auto& kids = gameObject()->children();
    const int cols = columnsFor(self.width);
    int count = 0;
    for (const auto& c : kids)
        if (takesPartInLayout(c.get())) ++count;
    // A grid with fewer children than columns is aligned by the cells it fills; a partly filled
    // last row still starts at the left of the block.
    const int usedCols = std::min(cols, std::max(count, 1));
    const float rowWidth = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * cellSpacing.x;
    const float left = alignedX(childAlignment, self.x + padding.left, self.width - padding.left - padding.right, rowWidth);
    const float top = self.y + self.height - padding.top;
    int k = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (!takesPartInLayout(kids[i].get())) continue;
        // k counts only the children taking part, so hidden ones leave no empty cell.
        const int col = k % cols, row = k / cols;
        out[i] = {left + static_cast<float>(col) * (cellSize.x + cellSpacing.x),
                  top - static_cast<float>(row) * (cellSize.y + cellSpacing.y) - cellSize.y, cellSize.x, cellSize.y};
        laidOut[i] = true;
        ++k;
    }
}

Vec2f GridLayoutGroup::preferredSize(float ownWidth) const {
    int count = 0;
    for (const auto& c : gameObject()->children())
        if (takesPartInLayout(c.get())) ++count;
    const int cols = columnsFor(ownWidth);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. No children give 0 rows and a
    // height of padding alone, while the width still holds one cell.
    const int rows = (count + cols - 1) / cols;
    const int usedCols = std::min(cols, std::max(count, 1));
    float w = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(std::max(usedCols - 1, 0)) * cellSpacing.x;
    float h = rows > 0 ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y : 0;
    return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

// ---- fitter and element ----

}  // namespace plat
