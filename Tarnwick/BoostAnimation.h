#pragma once
// The effect object of a bomb or random-colour tap. Its animation calls
// ShowEffect for the burst and OnFinished at its end, which applies the
// booster to the tapped cell and starts the cascade.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Tarnwick/Enums.h"
#include "platform/Component.h"
#include "platform/SceneInterface.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace Tarnwick {

class Square;

class BoostAnimation : public plat::ComponentOf<BoostAnimation> {
public:
    plat::Ref<Square> square;  // the cell that was tapped
    // What the animation's end reports (scene data "boostType": 4 bomb, 7 random colour).
    BoostType boostType = BoostType::None;
    // Longest wait for the animation's end before the effect finishes anyway.
    static inline double finishReportTimeout = 3.0;

    void load(const nlohmann::json& props) override;
    void start() override;

    void ShowEffect();
    void OnFinished(BoostType t);
    bool finished() const { return finished_; }

    static constexpr auto sceneInterface() {
        using C = BoostAnimation;
        return std::tuple{
            plat::op("ShowEffect", &C::ShowEffect),
            plat::op("OnFinished", [](C& self) { self.OnFinished(self.boostType); })};
    }

private:
    plat::Routine watch();
    bool shown_ = false;
    bool finished_ = false;
};

}  // namespace Tarnwick
