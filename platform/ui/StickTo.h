#pragma once
// Keeps a UI object beside another one wherever that one stands (a pointer
// by the button it points at): the rect follows the target's, the object's
// own size kept, and kept on the screen. While the target is not shown,
// neither is the object.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneInterface.h"

namespace plat {

class GameObject;
struct Rect;

class StickTo : public ComponentOf<StickTo> {
public:
    enum class Side { Left, Right, Above, Below, Corner };  // Corner: centred on the top-right corner

    std::string target;  // object path from the scene root
    Side side = Side::Left;
    float gap = 6;       // canvas units between the two

    static constexpr auto sceneInterface() {
        return std::tuple{prop("target", &StickTo::target), prop("gap", &StickTo::gap),
                          propEnum("side", &StickTo::side,
                                   std::array<EnumText<Side>, 5>{{{"left", Side::Left},
                                                                  {"right", Side::Right},
                                                                  {"above", Side::Above},
                                                                  {"below", Side::Below},
                                                                  {"corner", Side::Corner}}}),
                          onLoaded(&StickTo::forgetTarget)};
    }
    // The target object, found once by its path (inactive ones too).
    GameObject* targetObject() const;
    // The object's rect beside the target's on that screen, or false when the target is not shown.
    bool place(const GameObject& self, float width, float height, int screenWidth, int screenHeight, Rect& out) const;

private:
    void forgetTarget() { target_.reset(); }  // the path may name another one now
    mutable Ref<GameObject> target_;
};

}  // namespace plat
