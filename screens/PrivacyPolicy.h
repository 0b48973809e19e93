#pragma once
// The privacy button: opens the configured privacy-policy page.
#include <string>

#include "platform/Component.h"

class PrivacyPolicy : public plat::ComponentOf<PrivacyPolicy> {
public:
    bool onMessage(const std::string& operation) override;
    // False, with a log line, when no address is configured.
    bool PolicyButton();
};
