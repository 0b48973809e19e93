/*
 * Lists the jobs of one tab, explains the one the player clicks, and then either hires the player
 * or points out the employer's building. showPanel() rebuilds the rows, and each row's click
 * handler calls selectJobSearch(), which stores selectedJob and whether it may be taken.
 * getWorkAction() relies on that stored answer, while findBuildWorkAction() needs only the
 * selected job. Closing the panel also clears the building marker.
 */
#include "screens/Panel_FindWork.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "content/Build.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "content/Job.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

std::string loc(const std::string& s) { return GlobalFunctions::locText(s); }
std::string colored(const std::string& s, const char* colour) { return GlobalFunctions::getFormattedString(s, 0, colour); }
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
// Finds the widget by its name in the row; a template without that child is simply skipped. The
// row itself must not be null.
void setText(plat::GameObject* row, const char* child, const std::string& s) {
    if (plat::GameObject* o = row->findChild(child))
        if (auto* t = o->getComponent<plat::Text>()) t->text = s;
}
void interactable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}
// An entry with an empty id counts as no job, so testing the pointer alone is not enough.
bool hasJob(const MyPlayer& p) { return p.jobData && !p.jobData->id.empty(); }

// Points whose value the requirement line shows beside the need.
bool showsHeldPoints(const std::string& id) {
    // These ids must match those in heldPoints(): one added only here would show as 0.
    return id == "points_totalWork" || id == "points_popularity" || id == "points_strenght" ||
           id == "points_criminal" || id == "points_sport";
}

int32_t heldPoints(const MyPlayer& p, const std::string& id) {
    if (id == "points_totalWork") return p.points_totalWork;
    if (id == "points_popularity") return p.points_popularity;
    if (id == "points_strenght") return p.points_strenght;
    if (id == "points_criminal") return p.points_criminal;
    if (id == "points_sport") return p.points_sport;
    return 0;
}

}  // namespace

// Tab 1 collects several lines of work, the others hold one each. A line not named here appears on
// no tab, and a tab number outside 1 to 5 lists nothing.
bool Panel_FindWork::tabLists(int32_t tab, lineOfWork line) {
    switch (tab) {
        case 1: return line == lineOfWork::none || line == lineOfWork::IT || line == lineOfWork::sales ||
                       line == lineOfWork::design;
        case 2: return line == lineOfWork::showBusiness;
        case 3: return line == lineOfWork::politics;
        case 4: return line == lineOfWork::sport;
        case 5: return line == lineOfWork::criminal;
        default: return false;
    }
}

std::string Panel_FindWork::pointsOfLine(lineOfWork line) { return Job::pointsOfLine(line); }

MyPlayer* Panel_FindWork::player() const { return sceneControl ? sceneControl->livePlayer() : nullptr; }

void Panel_FindWork::showPanel(int32_t focusNumber) {
    wireOnce();
    interactable(buttonFindWork, false);
    interactable(buttonGetWork, false);
    // A choice made on another tab must not stay open for hiring; the player has to click a row
    // again.
    selectedOpen_ = false;
    plat::GameObject* tabs[] = {focusTabObject_1, focusTabObject_2, focusTabObject_3, focusTabObject_4,
                                focusTabObject_5};
    for (plat::GameObject* t : tabs)
        if (t) t->setActive(false);
    // The range is tested before the array is read, as tabs has only the indexes 0 to 4.
    if (focusNumber >= 1 && focusNumber <= 5 && tabs[focusNumber - 1]) tabs[focusNumber - 1]->setActive(true);

    DataGame::loadJobs();
    std::vector<std::shared_ptr<Job>> offers;
    for (const auto& [id, job] : DataGame::dict_Jobs)
        if (job) offers.push_back(job);
    // Lowest daily pay first. The stable sort keeps jobs of equal pay in the order dict_Jobs gave
    // them, so with pays of 50, 80, 80 and 120 the two middle rows do not swap.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->profitDay < b->profitDay; });

    // The focus marks are children of these rows, so both lists are emptied together; otherwise
    // the click handlers would touch marks of destroyed rows.
    for (plat::GameObject* row : list_jobObjects) plat::destroy(row);
    list_jobObjects.clear();
    list_jobFocusObjects.clear();
    // The first child serves as the template and is looked up only while jobObject is unset; later
    // calls reuse the pointer.
    if (!jobObject && contentJobs && contentJobs->childCount() > 0) jobObject = contentJobs->child(0);
    if (!jobObject) {
        plat::Log::error("Job search: the list has no row template");
        return;
    }
    MyPlayer* p = player();
    plat::Scene* scene = gameObject()->scene();
    for (const std::shared_ptr<Job>& job : offers) {
        if (!tabLists(focusNumber, job->lineOfWork)) continue;
        plat::GameObject* row = plat::instantiate(*jobObject, contentJobs);
        row->name = job->id;
        plat::GameObject* focus = row->findChild("ImageFocus");
        if (focus) focus->setActive(false);
        setText(row, "Text_Name", loc(job->name));
        setText(row, "Text_Profit", plat::numberText(job->profitDay) + "$");
        setText(row, "Text_Graph",
                plat::numberText(std::get<0>(job->workDays)) + "/" + plat::numberText(std::get<1>(job->workDays)));
        // Stays empty unless the whole chain holds: the player has the company, its building is in
        // the scene and that building has a Build component.
        std::string companyText;
        if (p && !job->idCompany.empty())
            if (const auto* company = p->companies.find(job->idCompany); company && *company && scene)
                if (plat::GameObject* building = scene->find((*company)->idBuild))
                    if (Build* place = building->getComponent<Build>())
                        companyText = place->nameOfPlace + " " + (*company)->name;
        setText(row, "Text_NameCompany", companyText);
        // The handler shares ownership of the job, but holds the focus mark as a plain pointer;
        // that mark belongs to the same row as the button.
        if (auto* button = row->getComponent<plat::Button>())
            button->onClick.addListener([this, focus, job] {
                // Clears every mark first and then lights its own, which is in the list too; the
                // other way round it would be switched off again.
                for (plat::GameObject* f : list_jobFocusObjects)
                    if (f) f->setActive(false);
                if (focus) focus->setActive(true);
                selectJobSearch(true, job);
            });
        // The template is hidden at the end of this method, so each copy is switched on
        // explicitly.
        row->setActive(true);
        list_jobObjects.push_back(row);
        if (focus) list_jobFocusObjects.push_back(focus);
    }
    jobObject->setActive(false);
}

// jobOpened is only the caller's wish: unmet requirements or a job already held turn it to false.
// The texts are filled either way, so a job out of reach can still be read.
void Panel_FindWork::selectJobSearch(bool jobOpened, const std::shared_ptr<Job>& job) {
    wireOnce();
    MyPlayer* p = player();
    if (!job || !p) return;
    std::string needs = GlobalFunctions::getFormattedString(
        loc("Energy") + plat::formatPattern(" {0}/", {plat::numberText(job->energy)}) + loc("day"), 0, "orange");
    if (job->requirements.empty()) {
        needs += "\n" + loc("No work experience...");
    } else {
        std::string lines;
        bool allMet = true;
        // The loop does not stop at the first unmet need, so the player sees the full list. A need
        // of 30 with 12 held ends in "30 (12)".
        for (const auto& [id, need] : job->requirements) {
            if (!lines.empty()) lines += "\n";
            lines += loc("Points") + " " + GlobalFunctions::getNameFromID(id) + " - " + plat::numberText(need);
            // The charm line shows the look and car bonus too; the test reads the bare points.
            if (showsHeldPoints(id))
                lines += colored(plat::formatPattern(" ({0})", {plat::numberText(heldPoints(*p, id))}), "green");
            else if (id == "points_charm") {
                const auto [own, bonus] = p->getCharm();
                lines += colored(plat::formatPattern(" ({0})", {plat::numberText(plat::addSaturating(own, bonus))}),
                                 "green");
            }
            if (!GlobalFunctions::checkPointsPlayer(id, need, p)) allMet = false;
        }
        needs += "\n" + lines;
        if (!allMet) {
            needs += "\n" + colored(loc("Not enough experience points..."), "red");
            jobOpened = false;
        }
    }
    // Tested apart from the requirements, so a player who meets them all still cannot take a
    // second job.
    if (hasJob(*p)) jobOpened = false;
    setText(text_requiredPoints, needs);

    const std::string paid = pointsOfLine(job->lineOfWork);
    std::string gives = loc("Points") + " " +
                        (paid.empty() ? loc("Does not give points...") : GlobalFunctions::getNameFromID(paid)) + " +" +
                        plat::numberText(p->coefPoints);
    if (!job->idExtraPoints.empty())
        gives += "\n" + GlobalFunctions::getNameFromID(job->idExtraPoints) + " +" + plat::numberText(p->coefPoints);

    selectedJob = job;
    selectedOpen_ = jobOpened;
    // The building search is open to any selected job, whether or not it can be taken;
    // findBuildWorkAction() checks for a company itself.
    interactable(buttonFindWork, true);
    interactable(buttonGetWork, jobOpened);
    if (!jobOpened) {
        gives += "\n";
        // The orange reason is given only for a job already held; for missing points the red line
        // in the other text has said it.
        if (hasJob(*p))
            gives += colored(loc(p->jobData->id == job->id ? "You have already get this job..."
                                                            : "You must first quit your current job..."),
                             "orange");
    }
    setText(text_getPoints, gives);
}

// Checks again instead of trusting the button, since the player may have got a job after the row
// was clicked.
void Panel_FindWork::getWorkAction() {
    MyPlayer* p = player();
    if (!selectedJob || !p) return;
    interactable(buttonGetWork, false);
    if (!selectedOpen_ || hasJob(*p)) {
        plat::Log::warning("Job search: '" + selectedJob->id + "' cannot be taken now");
        return;
    }
    // Cleared before the hiring, so another call is refused until a row is selected again.
    selectedOpen_ = false;
    // The player's jobData points to the same Job object that was listed, not to a copy, so this
    // change shows in both. It is set before saveData() so that the save comes after it.
    selectedJob->dayWork = 1;
    p->jobData = selectedJob;
    p->saveData(false);
    p->updateTextInfo(loc("You have got a new job!"), p->namePlayer, true, true, false, false);
    if (sceneControl) sceneControl->setDoneStoryTask(9);
}

// Everything that can be missing is checked before the old marker is removed, so a failed search
// leaves marker and camera as they were.
void Panel_FindWork::findBuildWorkAction() {
    MyPlayer* p = player();
    if (!selectedJob || !p || !sceneControl) return;
    const auto* company = p->companies.find(selectedJob->idCompany);
    if (!company || !*company) return;
    plat::Scene* scene = gameObject()->scene();
    plat::GameObject* building = scene ? scene->find((*company)->idBuild) : nullptr;
    if (!building) return;
    sceneControl->removeAllTargetLoc();
    sceneControl->updateCameraMoveToObject(building, shiftCamera_1, shiftCamera_2);
    if (plat::GameObject* marker = sceneControl->locationTargetTemplate()) {
        plat::GameObject* copy = plat::instantiate(*marker, building, marker->transform.position(), marker->transform.rotation());
        // Replaces the position given at creation: the marker sits one unit above the building's
        // own origin, along its local y axis.
        copy->transform.setLocalPosition({0, 1, 0});
        copy->name = "locationTarget";
        copy->setActive(true);  // the template waits hidden
    }
}

void Panel_FindWork::closePanelActions() {
    wireOnce();
    gameObject()->setActive(false);
    if (!sceneControl) return;
    // Takes away the marker findBuildWorkAction() may have left on a building. Without a hub the
    // panel is only hidden.
    sceneControl->removeAllTargetLoc();
    sceneControl->setMode(modeGame::none);
}
