#pragma once
// Draws the sprite pictures of platform/SpriteArt with Dear ImGui: one named
// sprite into a screen box, turned and tinted. The world pass draws the
// scene's sprite renderers with it; UI images and icons may use it too.
#include <imgui.h>

#include <string>

namespace plat {
struct SpriteArtEntry;
}

namespace plat::desktop {

// Draws `sprite` into the box min..max (screen pixels, y down), turned by
// `rotationRadians` counter-clockwise as the player sees it about the box
// centre, every colour multiplied by `tint`. A box with min.x > max.x (or
// min.y > max.y) draws the picture mirrored. False when no art is known for
// the name (nothing is drawn then).
bool drawSpriteArt(ImDrawList* dl, const std::string& sprite, ImVec2 min, ImVec2 max, float rotationRadians,
                   ImU32 tint);
void drawSpriteArt(ImDrawList* dl, const SpriteArtEntry& art, ImVec2 min, ImVec2 max, float rotationRadians,
                   ImU32 tint);

}  // namespace plat::desktop
