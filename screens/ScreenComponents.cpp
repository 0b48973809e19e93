#include "screens/ScreenComponents.h"

#include "platform/SceneLoader.h"
#include "screens/Panel_InfoEndDay.h"
#include "screens/PlainScreen.h"
#include "screens/PopupNextDay.h"
#include "screens/Popup_YesNo.h"
#include "screens/PrivacyPolicy.h"

void registerScreenComponents(plat::ComponentRegistry& registry) {
    registry.add<PopupNextDay>("PopupNextDay");
    registry.add<Panel_InfoEndDay>("Panel_InfoEndDay");
    registry.add<Popup_YesNo>("Popup_YesNo");
    registry.add<PrivacyPolicy>("PrivacyPolicy");
    registry.add<PlainScreen>("PlainScreen");
}
