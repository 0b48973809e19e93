/*
 * Holds a picture's settings and lists them as scene properties. The fill fraction is private, and
 * both ways to it end in setFillAmount(): code calls that directly, while a loaded value is
 * written to the field first and corrected by the onLoaded hook.
 */
#pragma once
// A UI picture: a sprite by name, tinted, optionally filled part-way.
#include <string>

#include "platform/SceneInterface.h"
#include "platform/ui/Graphic.h"

namespace plat {

class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    // No field here checks another: fillMethod and the fill amount keep their values whatever the
    // type is.
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);  // kept within 0..1

    static constexpr auto sceneInterface() {
        using M = FillMethod;
        // This function hides Graphic's one of the same name, so the inherited properties have to
        // be joined in here.
        return std::tuple_cat(
            Graphic::sceneInterface(),
            std::tuple{prop("sprite", &Image::sprite), prop("preserveAspect", &Image::preserveAspect),
                       prop("fillAmount", &Image::fillAmount_),
                       propEnum("imageType", &Image::type,
                                std::array<EnumText<Type>, 4>{{{"simple", Type::Simple},
                                                               {"sliced", Type::Sliced},
                                                               {"tiled", Type::Tiled},
                                                               {"filled", Type::Filled}}}),
                       propEnum("fillMethod", &Image::fillMethod,
                                std::array<EnumText<M>, 5>{{{"horizontal", M::Horizontal},
                                                            {"vertical", M::Vertical},
                                                            {"radial90", M::Radial90},
                                                            {"radial180", M::Radial180},
                                                            {"radial360", M::Radial360}}}),
                       onLoaded(&Image::keepFillInRange)});
    }

private:
    // Loading goes past the setter, so a fillAmount of 1.7 in the scene data would stay without
    // this; it becomes 1.
    void keepFillInRange() { setFillAmount(fillAmount_); }
    float fillAmount_ = 1;
};

}  // namespace plat
