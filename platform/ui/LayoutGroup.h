#pragma once
// Automatic layout of a UI object's children: rows one under another (or side
// by side), a grid of cells, and an object that takes the size its children
// need. The rects come out of RectTransform::screenRectOf and the UI walk; no
// layout state is stored, so rows made or removed this frame stand at once.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"

namespace plat {

class GameObject;
struct Rect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};
// One number for all four sides, or [left, right, top, bottom].
void readPadding(const nlohmann::json& value, Padding& into);

// Where the children stand when they take less room than there is.
enum class ChildAlignment { UpperLeft, UpperCenter, UpperRight };

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperCenter;

    static constexpr auto sceneInterface() {
        using C = ChildAlignment;
        return std::tuple{propWith("padding", &LayoutGroup::padding, &readPadding),
                          prop("spacing", &LayoutGroup::spacing),
                          propEnum("childAlignment", &LayoutGroup::childAlignment,
                                   std::array<EnumText<C>, 3>{{{"UpperLeft", C::UpperLeft},
                                                               {"UpperCenter", C::UpperCenter},
                                                               {"UpperRight", C::UpperRight}}})};
    }

    // The rects of the children that take part (active, not ignoring layout),
    // in canvas units, inside the parent's rect; `out` gets one entry per child
    // of the object, and `laidOut[i]` tells whether child i was placed.
    virtual void layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const = 0;
    // The size the children need, padding included, for a given own width.
    virtual Vec2f preferredSize(float ownWidth) const = 0;
};

// Children one under another, from the top.
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
public:
    bool childControlWidth = false;  // stretch each child to the width inside the padding
    static constexpr auto sceneInterface() {
        return std::tuple_cat(LayoutGroup::sceneInterface(),
                              std::tuple{prop("childControlWidth", &VerticalLayoutGroup::childControlWidth)});
    }
    void layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const override;
    Vec2f preferredSize(float ownWidth) const override;
};

// Children side by side, from the left.
class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
public:
    void layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const override;
    Vec2f preferredSize(float ownWidth) const override;
};

// Cells of one size, left to right and then down; `columns` 0 fits as many as the width holds.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    Vec2f cellSize{100, 100};
    Vec2f cellSpacing{0, 0};
    int columns = 0;
    static constexpr auto sceneInterface() {
        using G = GridLayoutGroup;
        return std::tuple_cat(LayoutGroup::sceneInterface(),
                              std::tuple{prop("cellSize", &G::cellSize), prop("cellSpacing", &G::cellSpacing),
                                         propWith("columns", &G::columns, &readColumns)});
    }
    void layout(const Rect& self, std::vector<Rect>& out, std::vector<bool>& laidOut) const override;
    Vec2f preferredSize(float ownWidth) const override;

private:
    static void readColumns(const nlohmann::json& value, int& into);
    int columnsFor(float ownWidth) const;
};

// Sizes its object to what its layout group needs (the top edge stays: the
// object grows downwards from it, or rightwards from its left edge).
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
public:
    bool verticalFit = true;
    bool horizontalFit = false;
    static constexpr auto sceneInterface() {
        return std::tuple{prop("verticalFit", &ContentSizeFitter::verticalFit),
                          prop("horizontalFit", &ContentSizeFitter::horizontalFit)};
    }
};

// A child's wishes to its layout group.
class LayoutElement : public ComponentOf<LayoutElement> {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;   // < 0: the child's own width
    float preferredHeight = -1;  // < 0: the child's own height
    static constexpr auto sceneInterface() {
        using L = LayoutElement;
        return std::tuple{prop("ignoreLayout", &L::ignoreLayout), prop("preferredWidth", &L::preferredWidth),
                          prop("preferredHeight", &L::preferredHeight)};
    }
};

// The size a child of a layout group asks for, in canvas units.
Vec2f preferredSizeOf(const GameObject* child);
// Whether a child takes part in its parent's layout.
bool takesPartInLayout(const GameObject* child);

}  // namespace plat
