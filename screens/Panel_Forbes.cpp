/*
 * Rebuilds its rows on every opening and shows or clears a notice that explains an empty list.
 * openForbesAction asks the player object for a new download, then clones the row template once
 * for each entry already in scoreList. The clones are kept in list_forbesObjects, so the next
 * opening can destroy them before it builds again. closePanel hides the screen and sets the
 * scene's mode to none.
 */
#include "screens/Panel_Forbes.h"

#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "player/DefaultsData.h"
#include "player/MyPlayer.h"
#include "player/RichListClient.h"
#include "player/SceneHub.h"

namespace {

// Null when the child is missing, which is logged, or when it has no Text, which is not; callers
// test the result and skip that field.
plat::Text* textAt(plat::GameObject* row, const char* name) {
    plat::GameObject* o = row->findChild(name);
    if (!o) plat::Log::warning("Rich list row has no '" + std::string(name) + "'");
    return o ? o->getComponent<plat::Text>() : nullptr;
}

}  // namespace

MyPlayer* Panel_Forbes::player() const { return sceneControl ? sceneControl->livePlayer() : nullptr; }

void Panel_Forbes::openForbesAction() {
    wireOnce();
    plat::Log::info(plat::formatPattern("Open FORBES IOS - res {0}",
                                        {DefaultsData::loginSuccessful_ios ? "True" : "False"}));
    for (plat::GameObject* r : list_forbesObjects) plat::destroy(r);
    list_forbesObjects.clear();
    // The template is looked up once and then kept, because the clones are added to the same
    // container.
    if (!forbesObject && contentForbes && contentForbes->childCount() > 0) forbesObject = contentForbes->child(0);
    MyPlayer* p = player();
    // The new rows arrive later; this opening lists the last download's.
    if (p) p->DownloadScores();
    if (!forbesObject) {
        plat::Log::warning("Rich list: no row template");
        return;
    }
    if (p && p->scoreList) {
        const std::vector<PlayerScore>& rows = *p->scoreList;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            plat::GameObject* row = plat::instantiate(*forbesObject, contentForbes);
            row->name = "forbes_" + std::to_string(i);
            // The rank is the place in the list as received, with no sorting here: index 0 shows
            // as 1.
            if (plat::Text* t = textAt(row, "Text_Number")) t->text = std::to_string(i + 1);
            if (plat::Text* t = textAt(row, "Text_Balance"))
                t->text = plat::formatPattern("{0}$", {plat::numberText(rows[i].score)});
            if (plat::Text* t = textAt(row, "Text_Name")) {
                // Names come from the leaderboard: their tags show as typed.
                t->text = plat::escapeRichText(rows[i].username);
                GlobalFunctions::setFontLocText(t);
            }
            // The template is inactive from the second opening on, so each clone is switched on
            // explicitly.
            row->setActive(true);
            list_forbesObjects.push_back(row);
        }
    }
    forbesObject->setActive(false);
    // An empty list says why; with the service off the player's own line has nothing to show.
    const bool on = RichListClient::current().available();
    if (plat::GameObject* own = gameObject()->findChild("Panel_Player")) own->setActive(on);
    // An unavailable service takes precedence over the empty-list text, even if rows were built.
    if (!on)
        GlobalFunctions::showNotice(gameObject(), "The rich list is not available: this copy of the game has no "
                                                  "rich list service.");
    else if (list_forbesObjects.empty())
        GlobalFunctions::showNotice(gameObject(), "No players are listed yet. The rich list is loading: open it "
                                                  "again in a moment.");
    else GlobalFunctions::showNotice(gameObject(), {});
}

void Panel_Forbes::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
