#pragma once
// The package's sound holder: clip names set in the scene, played as
// one-shots through the holder's audio source by their field's name.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/OrderedDict.h"

namespace Tarnwick {

class SoundBase : public plat::ComponentOf<SoundBase> {
public:
    static inline SoundBase* Instance = nullptr;

    // Field name ("click", "complete", "destroy", ...) to its clips; a single
    // clip is a list of one. Lists play their first clip.
    plat::OrderedDict<std::string, std::vector<std::string>> clips;
    float volume = 1;

    void load(const nlohmann::json& props) override;
    void awake() override;
    void onDestroy() override;

    // The clip a field plays; "" when the scene gave none.
    std::string clipFor(const std::string& field) const;
    // Plays the field's clip; an unknown or empty field is silent.
    void play(const std::string& field);
    void setVolume(float v);
};

}  // namespace Tarnwick
