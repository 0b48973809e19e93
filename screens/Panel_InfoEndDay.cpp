/*
 * Turns the player's list_infoEndDay into rows and hands control back to the night when closed.
 * showInfoEndDay sorts the entries into four groups and passes each to addListObject, which clones
 * the template and records the clone in list_Objects for the next rebuild. The mode found on
 * opening is held in modeFound_ until closePanel.
 */
#include "screens/Panel_InfoEndDay.h"

#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

void Panel_InfoEndDay::showInfoEndDay() {
    wireOnce();
    // The night fills the summary before it sets the menu mode: this is what the summary found.
    if (sceneControl) modeFound_ = sceneControl->mode();
    for (plat::GameObject* row : list_Objects) plat::destroy(row);
    list_Objects.clear();
    if (!listObject && content && content->childCount() > 0) listObject = content->child(0);

    MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!p) return;
    std::vector<Line> profit, expenses, other, events;
    // Entries of different kinds may be mixed in the source: expense A, profit B, expense C come
    // out as B, A, C.
    for (const InfoEndDayRow& r : p->list_infoEndDay) {
        Line line{r.title, r.value, r.colorName};
        switch (r.type) {
            case typeInfoDay::profit: profit.push_back(line); break;
            case typeInfoDay::expenses: expenses.push_back(line); break;
            case typeInfoDay::other: other.push_back(line); break;
            case typeInfoDay::eventDay: events.push_back(line); break;
            default: break;  // a kind the summary does not know is left out
        }
    }
    addListObject(profit, "+");
    addListObject(expenses, "-");
    addListObject(other, "");
    addListObject(events, "");
    if (content && content->childCount() > 0) content->child(0)->setActive(false);
}

// Appends to the rows already there, so the order of the calls sets the order of the groups. The
// counter is local, so each group's row names start again at list_0.
void Panel_InfoEndDay::addListObject(const std::vector<Line>& lines, const std::string&) {
    if (!listObject || !content) return;
    int n = 0;
    for (const auto& [title, value, colour] : lines) {
        plat::GameObject* row = plat::instantiate(*listObject, content);
        row->name = "list_" + std::to_string(n++);
        if (plat::GameObject* t = row->findChild("Text_Name"))
            if (auto* text = t->getComponent<plat::Text>()) text->text = GlobalFunctions::locText(title);
        if (plat::GameObject* t = row->findChild("Text_Value"))
            if (auto* text = t->getComponent<plat::Text>()) text->text = GlobalFunctions::getFormattedString(value, 0, colour);
        list_Objects.push_back(row);
        row->setActive(true);
    }
}

void Panel_InfoEndDay::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (!sceneControl) return;
    // The night resumes before the mode is looked at: the old mode is restored only if the mode is
    // still openedMenu, so a different one set in the meantime is kept.
    if (sceneControl->wiredHud()) sceneControl->wiredHud()->resumeNight();
    // A screen opened before the summary (the character screen) is still open under it.
    if (sceneControl->mode() == modeGame::openedMenu) sceneControl->setMode(modeFound_);
}
