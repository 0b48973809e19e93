/*
 * Shows one section's tasks, rebuilt whenever a tab is chosen. updateInfo resolves the section
 * name, marks its tab, replaces the old rows and calls fillRow for each matching task of the live
 * player. fillRow sets the texts and icon, works out the progress bar and lays out the rewards.
 * The clones are kept in list_tasksObjects until the next rebuild.
 */
#include "screens/Panel_Tasks.h"

#include <tuple>
#include <utility>

#include "content/GlobalFunctions.h"
#include "content/Task.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/GoalTaskRules.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/TaskIconSprite.h"

namespace {

// Maps the names that tab buttons send to section values. Each name in kTabs must also appear here
// with the same spelling, or that tab falls back to career; the lookup goes by name, so the order
// here is free.
constexpr std::pair<const char*, sectionTasks> kSections[] = {
    {"career", sectionTasks::career},     {"showBusiness", sectionTasks::showBusiness},
    {"politics", sectionTasks::politics}, {"crime", sectionTasks::crime},
    {"sport", sectionTasks::sport},       {"business", sectionTasks::business},
    {"life", sectionTasks::life},
};

// Logs a missing part and returns null, so one absent child costs a row that part only; setText
// and show both accept the null.
plat::GameObject* part(plat::GameObject* row, const char* path) {
    plat::GameObject* o = row->findChild(path);
    if (!o) plat::Log::warning("Task row '" + row->name + "' has no '" + path + "'");
    return o;
}

void setText(plat::GameObject* row, const char* path, const std::string& text) {
    if (plat::GameObject* o = part(row, path))
        if (auto* t = o->getComponent<plat::Text>()) t->text = text;
}

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

std::string ratioText(int32_t have, int32_t need) {
    return plat::formatPattern("{0}/{1}", {plat::numberText(have), plat::numberText(need)});
}

}  // namespace

void Panel_Tasks::updateInfo(const std::string& selectionType) {
    wireOnce();
    std::string name = selectionType.empty() ? std::string(kTabs[0]) : selectionType;
    const auto known = [&name] {
        for (const auto& [n, s] : kSections)
            if (name == n) return true;
        return false;
    };
    if (!known()) {
        plat::Log::warning("Task list: no section '" + name + "', showing career");
        name = kTabs[0];
    }
    sectionTasks section = sectionTasks::none;
    for (const auto& [n, s] : kSections)
        if (name == n) section = s;

    // Exactly one mark is on afterwards, since an unknown name has already been replaced by
    // career.
    for (std::size_t i = 0; i < focusObjects.size(); ++i) show(focusObjects[i], name == kTabs[i]);

    for (plat::GameObject* row : list_tasksObjects) plat::destroy(row);
    list_tasksObjects.clear();
    if (!taskObject && contentTask && contentTask->childCount() > 0) taskObject = contentTask->child(0);
    // Another tab is another list: it starts at its first row.
    if (auto* view = plat::ScrollRect::holding(contentTask)) view->scrollToStart();

    MyPlayer* player = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!player || !taskObject || !contentTask) {
        plat::Log::warning("Task list: no player or no row template");
        return;
    }
    int n = 0;
    // Null tasks, other sections and tasks without a name are skipped before the counter moves, so
    // row names run on without gaps from Task_1.
    for (const auto& [id, task] : player->tasks) {
        if (!task || task->section != section || task->nameTask.empty()) continue;
        plat::GameObject* row = plat::instantiate(*taskObject, contentTask);
        row->name = "Task_" + std::to_string(++n);
        fillRow(row, *task);
        row->setActive(true);
        list_tasksObjects.push_back(row);
    }
    taskObject->setActive(false);
    HudHub* ui = sceneControl->wiredHud();
    if (ui && ui->stagingScreen(8)) show(tabMenu, false);
}

// Dereferences sceneControl and the live player unchecked; updateInfo has tested both before its
// loop, and any new caller must do the same.
void Panel_Tasks::fillRow(plat::GameObject* row, const Task& task) const {
    const MyPlayer& player = *sceneControl->livePlayer();
    if (plat::GameObject* icon = part(row, "Icon_"))
        if (auto* image = icon->getComponent<plat::Image>()) image->sprite = taskIconSprite(sceneControl->wiredHud(), task.indexIcon);
    setText(row, "Text_Name", task.nameTask);
    setText(row, "Text_Info", task.infoTask);
    show(part(row, "Icon_Done"), task.done);

    // Goals reached by points measure the points themselves, whatever the counter says.
    int32_t have = task.countDone, need = task.countNeed;
    const auto points = GoalTaskRules::pointsProgress(player, task.type);
    // Replaces both numbers together, so the bar and its text use the same pair.
    if (points) std::tie(have, need) = *points;
    plat::GameObject* slider = part(row, "Slider");
    // A task measured by its counter gets a bar only when countNeed is above 0, which also keeps
    // the division below from dividing by zero. With 3 of 4 done the bar is set to 0.75, with 6 of
    // 4 to 1.5.
    const bool bar = points || task.countNeed > 0;
    show(slider, bar);
    if (slider && bar) {
        // Not capped: a bar shows anything from 1 up as full.
        if (auto* s = slider->getComponent<plat::Slider>())
            s->setValueWithoutNotify(static_cast<float>(have) / static_cast<float>(need));
        // The label is looked up under the slider, not under the row.
        setText(slider, "Text_Slider", ratioText(have, need));
    }

    plat::GameObject* reward1 = part(row, "Reward_1");
    plat::GameObject* reward2 = part(row, "Reward_2");
    const bool money = task.moneyBonus > 0;
    show(reward1, money);
    if (reward1 && money) setText(reward1, "Text_1", plat::formatPattern("+{0}$", {plat::numberText(task.moneyBonus)}));
    show(reward2, task.countPoints_1 > 0);
    if (reward2 && task.countPoints_1 > 0)
        setText(reward2, "Text_2",
                plat::formatPattern("{0} +{1}", {GlobalFunctions::getNameFromID(task.idPoints_1),
                                                 plat::numberText(task.countPoints_1)}));
    // With no money bonus Reward_1 is hidden, which would leave a gap before Reward_2. Only this
    // clone is moved, so rows of other tasks keep the template's layout.
    if (!money && reward1 && reward2) {
        // The points take the money's place (a UI rect sits at its anchored position plus the local one).
        reward2->transform.setLocalPosition(reward1->transform.localPosition());
        auto* from = reward1->getComponent<plat::RectTransform>();
        auto* to = reward2->getComponent<plat::RectTransform>();
        if (from && to) to->anchoredPosition = from->anchoredPosition;
    }
}

void Panel_Tasks::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
