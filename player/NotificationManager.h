#pragma once
// The texts of the gift reminder. No notification is scheduled: the pause
// hook is kept empty on purpose.
#include <string>

#include "platform/Component.h"

class NotificationManager : public plat::ComponentOf<NotificationManager> {
public:
    std::string title = "A gift is waiting for you!";
    std::string content = "Get money and upgrade points right now...";

    void awake() override;
    void onApplicationPause(bool) override {}
};
