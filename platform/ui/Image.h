#pragma once
// A UI picture: a sprite by name, tinted, optionally filled part-way.
#include <string>

#include "platform/ui/Graphic.h"

namespace plat {

class Image : public ComponentOf<Image, Graphic> {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float f);  // kept within 0..1

    void load(const nlohmann::json& j) override;

private:
    float fillAmount_ = 1;
};

}  // namespace plat
