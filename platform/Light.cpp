/*
 * Fills a Light from its scene JSON, choosing the type by name and throwing on a name it does not
 * know.
 */
#include "platform/Light.h"

#include "platform/PropReaders.h"

namespace plat {

void Light::load(const nlohmann::json& j) {
    std::string t;
    props::read(j, "lightType", t);
    // An empty name matches nothing and leaves the type as it was.
    if (t == "directional") type = Type::Directional;
    else if (t == "point") type = Type::Point;
    else if (t == "spot") type = Type::Spot;
    else if (!t.empty()) throw std::invalid_argument("unknown light type " + t);
    props::read(j, "intensity", intensity);
    props::read(j, "color", color);
    props::read(j, "range", range);
}

}  // namespace plat
