/*
 * Ties each screen type to the name under which the component registry knows it.
 */
#include "screens/ScreenComponents.h"

#include "platform/SceneLoader.h"
// The kinds the screens link to, complete where the screens are made.
#include "platform/ui/Button.h"
#include "platform/ui/ChartView.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"
#include "screens/Panel_Bank.h"
#include "screens/Panel_BuyCompany.h"
#include "screens/Panel_ControlCompany.h"
#include "screens/Panel_Forbes.h"
#include "screens/Panel_Gifts.h"
#include "screens/Popup_GetGift.h"
#include "screens/Panel_FindWork.h"
#include "screens/MenuMyPlayer.h"
#include "screens/Panel_InfoEndDay.h"
#include "screens/Panel_ProfitExpenses.h"
#include "screens/Panel_Tasks.h"
#include "screens/Popup_GetReward.h"
#include "screens/Panel_EventBegin.h"
#include "screens/Panel_EventFinish.h"
#include "screens/PlainScreen.h"
#include "screens/PopupNextDay.h"
#include "screens/Popup_YesNo.h"
#include "screens/PrivacyPolicy.h"

// Has to run before a scene that uses these names is loaded. A new screen needs its header above
// and a line here. The widget and hub headers matter too: the screen headers only forward-declare
// types such as plat::Text and SceneHub, while their sceneInterface tables link to them by
// pointer.
void registerScreenComponents(plat::ComponentRegistry& registry) {
    // The string is a key separate from the C++ type: renaming the class alone leaves scene files
    // valid, but changing the string means changing the scenes that use it.
    registry.add<PopupNextDay>("PopupNextDay");
    registry.add<Panel_InfoEndDay>("Panel_InfoEndDay");
    registry.add<Panel_Bank>("Panel_Bank");
    registry.add<Panel_ProfitExpenses>("Panel_ProfitExpenses");
    registry.add<Panel_FindWork>("Panel_FindWork");
    registry.add<Panel_ControlCompany>("Panel_ControlCompany");
    registry.add<Panel_BuyCompany>("Panel_BuyCompany");
    registry.add<Panel_Forbes>("Panel_Forbes");
    registry.add<Panel_Gifts>("Panel_Gifts");
    registry.add<Popup_GetGift>("Popup_GetGift");
    registry.add<Panel_Tasks>("Panel_Tasks");
    registry.add<Popup_GetReward>("Popup_GetReward");
    registry.add<Popup_YesNo>("Popup_YesNo");
    // Not a whole screen but the component behind a button; it is registered the same way so that
    // a scene can name it.
    registry.add<PrivacyPolicy>("PrivacyPolicy");
    registry.add<MenuMyPlayer>("MenuMyPlayer");
    registry.add<Panel_EventBegin>("Panel_EventBegin");
    registry.add<Panel_EventFinish>("Panel_EventFinish");
    registry.add<PlainScreen>("PlainScreen");
}
