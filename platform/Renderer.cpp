#include "platform/Renderer.h"

#include "platform/PropReaders.h"

namespace plat {

void Renderer::load(const nlohmann::json& j) {
    props::read(j, "material", material);
    props::read(j, "color", color);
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
