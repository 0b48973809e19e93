#pragma once
// One target icon of the HUD: the target's picture and what is still to get,
// or a check when it is done and a cross when the level is lost.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Tarnwick {

class TargetObject;

class TargetIcon : public plat::ComponentOf<TargetIcon> {
public:
    int32_t count = 0;
    std::array<std::string, 2> checkUncheck{"target_done", "target_failed"};
    plat::Ref<plat::GameObject> checkObject;  // child "Check" by default
    plat::Ref<plat::GameObject> textObj;      // child "Text" by default

    // The bound live target; binds lazily by the icon's picture. Held weakly:
    // a target of an earlier level reads as none.
    std::shared_ptr<TargetObject> target();
    void setTarget(const std::shared_ptr<TargetObject>& t) { target_ = t; }
    void SetTarget(const std::shared_ptr<TargetObject>& t);

    void awake() override;
    void update() override;
    void SetCheck();
    void SetFailed();
    void SetContinue();
    std::string GetCount();
    std::string GetBlocks() const;
    std::string GetScoreTarget() const;

    plat::Image* image() const;  // its own, or its child "Picture"'s
    plat::Text* text() const;
    bool checkShown() const;

private:
    std::weak_ptr<TargetObject> target_;
    bool bindTried_ = false;
};

}  // namespace Tarnwick
