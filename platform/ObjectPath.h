#pragma once
// The one rule for the object a scene file names by path ("Panel_Bank",
// "ScrollRect/Content/Text_Name", "CanvasGlobal/Panel_Tasks"), as seen from
// the object that names it. In this order:
//   1. "" or "." is `from` itself;
//   2. `from` and each object above it, nearest first: a child path under it,
//      or the path starting with that object's own name, so a screen's own
//      "Text_Name" wins over another screen's and a tree works both alone and
//      hung under a bigger scene;
//   3. a path from the scene's roots;
//   4. an object of that name anywhere in the scene, active ones first.
// Inactive objects count throughout: screens and row templates wait hidden.
#include <string_view>

namespace plat {

class GameObject;

GameObject* findByPath(const GameObject* from, std::string_view path);

}  // namespace plat
