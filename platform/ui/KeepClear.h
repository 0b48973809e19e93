#pragma once
// An object that floats over whatever screen is open (the hero's speech
// bubble) and must not hide what that screen shows or asks for: it stands at
// the first of its spots where it lies over no shown text, working control or
// mark drawn under it, and where every spot covers something, at the one that
// covers least. The layout check names a floating object over such things.
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/SceneInterface.h"
#include "platform/ui/RectTransform.h"

namespace plat {

class Scene;

class KeepClear : public ComponentOf<KeepClear> {
public:
    std::vector<Vec2f> spots;  // anchored positions to try, the preferred first

    static constexpr auto sceneInterface() {
        return std::tuple{propWith("spots", &KeepClear::spots, &readSpots)};
    }
    void onEnable() override { placeNow(); }
    void lateUpdate() override;
    // Moves the object to its best spot on the current screen now.
    void placeNow();

    // What is drawn under `floating` that it must keep off: shown texts (by
    // their ink), controls that take a press, marks kept beside a control.
    // Its own children are not counted. A row of a list longer than its view
    // can be dragged out from under it: it is only best kept clear of. The
    // pictures of a popup drawn over it are kept clear of too (`over`).
    struct Under {
        GameObject* object;
        Rect rect;
        bool scrolls;
        bool over = false;
    };
    // In a list whose rows reach beyond its view (or in a short list that is a
    // row of such a list), so a drag brings it clear.
    static bool inLongList(const GameObject* o);
    static std::vector<Under> underIt(const Scene& scene, const GameObject& floating, int w, int h);

private:
    static void readSpots(const nlohmann::json& value, std::vector<Vec2f>& into);
    int framesToNextLook_ = 0;
};

}  // namespace plat
