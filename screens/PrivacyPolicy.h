#pragma once
// The privacy button: opens the configured privacy-policy page.
#include <string>

#include "platform/SceneInterface.h"

class PrivacyPolicy : public plat::ComponentOf<PrivacyPolicy> {
public:
    // False, with a log line, when no address is configured.
    bool PolicyButton();

    static constexpr auto sceneInterface() { return std::tuple{plat::op("PolicyButton", &PrivacyPolicy::PolicyButton)}; }
};
