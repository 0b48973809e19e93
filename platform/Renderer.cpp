/*
 * Fills renderer fields from scene JSON; the sprite loader runs the base loader first, then reads
 * its own keys.
 */
#include "platform/Renderer.h"

#include <stdexcept>

#include "platform/PropReaders.h"

namespace plat {

void Renderer::load(const nlohmann::json& j) {
    props::read(j, "material", material);
    props::read(j, "color", color);
    props::read(j, "emission", emission);
    std::string s;
    props::read(j, "shape", s);
    // An unknown shape throws after material, color and emission are set. Shape keeps its value,
    // and for a sprite renderer the sprite keys are then not read.
    if (s == "box") shape = Shape::Box;
    else if (s == "sphere") shape = Shape::Sphere;
    else if (s == "cylinder") shape = Shape::Cylinder;
    else if (s == "capsule") shape = Shape::Capsule;
    else if (!s.empty()) throw std::invalid_argument("unknown shape " + s + "; a box is drawn");
}

void SpriteRenderer::load(const nlohmann::json& j) {
    Renderer::load(j);
    props::read(j, "sprite", sprite);
    props::read(j, "sortingLayer", sortingLayer);
    props::read(j, "sortingOrder", sortingOrder);
    props::read(j, "flipX", flipX);
    props::read(j, "flipY", flipY);
}

}  // namespace plat
