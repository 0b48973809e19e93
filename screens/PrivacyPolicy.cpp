/*
 * Looks up the policy address in the environment, then in the settings, and either opens it or
 * shows a notice on the button's parent.
 */
#include "screens/PrivacyPolicy.h"

#include <cstdlib>

#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"

bool PrivacyPolicy::PolicyButton() {
    std::string url;
    // A variable that is set but empty counts as unset, so the setting is used.
    if (const char* v = std::getenv("VANTOREL_PRIVACY_URL"); v && *v) url = v;
    else url = plat::SettingsStore::current().getString("privacyPolicyUrl");
    if (url.empty()) {
        plat::Log::info("Privacy policy: no address is configured");
        if (plat::GameObject* me = gameObject())
            GlobalFunctions::showNotice(me->parent(), "The privacy policy is not available in this copy of the game.");
        return false;
    }
    return plat::UrlOpener::current().open(url);
}
