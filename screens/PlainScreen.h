#pragma once
// A screen whose own content is still to come: it opens empty and its close
// button hides it and frees the map again, so the HUD's routes all work.
#include <string>

#include "platform/SceneInterface.h"

class PlainScreen : public plat::ComponentOf<PlainScreen> {
public:
    void closePanel();

    static constexpr auto sceneInterface() { return std::tuple{plat::op("closePanel", &PlainScreen::closePanel)}; }
};
