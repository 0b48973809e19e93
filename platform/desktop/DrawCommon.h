#pragma once
// Small helpers every painter of the window shares: colours, the stand-in
// colour of a name, the icon glyphs and the canvas test.
#include <imgui.h>

#include <string>

#include "platform/Color.h"
#include "platform/desktop/GlMesh.h"

namespace plat {
class GameObject;
}

namespace plat::desktop {

Rgba rgba(const Color& c);
ImU32 imColor(const Color& c, float alphaScale = 1.0f);
// A stable colour for a material or sprite name the scene gives no tint for.
Color colorForName(const std::string& name);
// The icon font's glyph for a sprite named "icon:NAME", or null.
const char* iconGlyph(const std::string& sprite);
bool hasCanvasAncestor(const GameObject* o);

}  // namespace plat::desktop
