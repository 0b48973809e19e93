// The hero's voice and the new player's guide: the speech bubble typed out
// one character every 0.02 s, the thirty story steps done strictly in
// order, and the 25-second intro drive of a new game.
#include <algorithm>
#include <string>

#include "city/CameraRace.h"
#include "city/CarDriver.h"
#include "city/CarDriverAI.h"
#include "hubs/SceneControl.h"
#include "city/WaypointPoints.h"
#include "content/Car.h"
#include "content/DataGame.h"
#include "content/StoryTask.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "hubs/GameUI.h"
#include "player/MyPlayer.h"

namespace {

constexpr double kPrintStep = 0.02;
constexpr int32_t kLastStory = 30;
constexpr float kIntroLength = 25;
constexpr int kIntroLineTail = 89;  // blanks that keep an intro line up 1.78 s longer
constexpr const char* kIntroTitle = "Intro";
// A line with another waiting behind it stays up, from its first letter, at
// least 2 s and 60 ms a letter (a slow reader's pace), up to 10 s, unless
// tapped away: the next line must not wait on a long one for ever. In typing
// ticks of 0.02 s.
constexpr std::size_t kReadBaseTicks = 100;
constexpr std::size_t kReadTicksPerLetter = 3;
constexpr std::size_t kReadMostTicks = 500;

void show(plat::GameObject* o, bool on) {
    // Scene parts may be absent; a null object is skipped, so callers can pass optional members
    // straight in.
    if (o) o->setActive(on);
}

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}

std::shared_ptr<StoryTask> storyStep(int32_t n) {
    // find() gives a pointer to the stored entry, or null for an unknown number, and the null goes
    // on to the caller as an empty pointer.
    const auto* s = DataGame::dict_StoryTasks.find(n);
    return s ? *s : nullptr;
}

// The bytes one typing step adds at `at`: a whole tag, so markup and escaped
// names never show half typed, or a whole UTF-8 character.
std::size_t typedUnit(const std::string& line, std::size_t at) {
    static constexpr std::string_view kEscapedBracket = "<noparse><</noparse>";
    if (line.compare(at, kEscapedBracket.size(), kEscapedBracket) == 0) return kEscapedBracket.size();
    if (line[at] == '<') {
        const std::size_t close = line.find('>', at);
        if (close != std::string::npos && line.find('<', at + 1) > close) return close - at + 1;
    }
    std::size_t n = 1;
    while (at + n < line.size() && (static_cast<unsigned char>(line[at + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The typing ticks a line is kept up for reading: its letters as seen (no
// tags, no trailing blanks), at the reading pace.
std::size_t readingTicks(const std::string& line) {
    std::size_t letters = 0, end = line.find_last_not_of(' ');
    if (end == std::string::npos) return 0;
    for (std::size_t at = 0; at <= end;) {
        const std::size_t n = typedUnit(line, at);
        const bool tag = line[at] == '<' && n > 1 && line.compare(at, 9, "<noparse>") != 0;
        letters += tag ? 0 : 1;
        at += n;
    }
    return std::min(kReadBaseTicks + kReadTicksPerLetter * letters, kReadMostTicks);
}

}  // namespace

// ---- speech bubble ----

void SceneControl::showTextInfo(const std::string& title, bool printEffect, bool results) {
    if (!myPlayer || myPlayer->textInfo_1.empty()) return;
    GameUI* ui = hudLinks();
    plat::Text* target = ui ? (results ? ui->textInfoResults : ui->textInfo) : nullptr;
    if (printEffect) {
        printModeMessage = true;
        setText(target, title.empty() ? std::string() : title + "\n");
        dialogTimer = results;
        timeCountPrintEffect(false);
        invoke("timerPrintEffect", kPrintStep, [this] { timerPrintEffect(); });
    } else if (ui) {
        if (results) {
            setText(ui->textInfoResults, myPlayer->textInfo_1);
        } else {
            setText(ui->titleInfo, "");
            setText(ui->textInfo, myPlayer->textInfo_1);
        }
    }
    if (ui) show(results ? ui->panel_InfoResults : ui->panel_Info, true);
}

void SceneControl::timerPrintEffect() {
    // The tick after the last character lands here. It arms nothing more and puts the counter back
    // to 0, so the next bubble gets its full lead-in.
    if (!printModeMessage) {
        timeValuePrint = 0;
        return;
    }
    timeCountPrintEffect(false);
    invoke("timerPrintEffect", kPrintStep, [this] { timerPrintEffect(); });
}

void SceneControl::timeCountPrintEffect(bool) {
    if (!myPlayer) {
        printModeMessage = false;  // nothing to type: let the chain stop
        return;
    }
    if (timeValuePrint >= 5) {
        const auto k = static_cast<std::size_t>(timeValuePrint) - 5;
        const std::string& line = myPlayer->textInfo_1;
        // Typed out with more to come, the line waits to be read; an emptied
        // line (the bubble closed) goes at once. The intro's lines carry their
        // own reading time and keep the drive's pace, after the drive too.
        const auto at = static_cast<std::size_t>(std::max(myPlayer->currentIndexText, 0));
        const auto& queue = myPlayer->list_textInfo;
        const bool more = at + 1 < queue.size(), introLine = at < queue.size() && queue[at].title == kIntroTitle;
        const std::size_t readUntil = !line.empty() && more && !introMode && !introLine ? readingTicks(line) : 0;
        if (k >= line.size() && k + 5 < readUntil) {
            // typed: the reader's time runs on
        } else if (k < line.size()) {
            const std::size_t n = typedUnit(line, k);
            GameUI* ui = hudLinks();
            if (plat::Text* target = ui ? (dialogTimer ? ui->textInfoResults : ui->textInfo) : nullptr)
                target->text.append(line, k, n);
            timeValuePrint += static_cast<float>(n - 1);
        } else {
            printModeMessage = false;
            timeValuePrint = 0;
            dialogTimer = false;
            myPlayer->setAnimation("Idle");
            myPlayer->checkAndShowNextText();
            cancelInvoke("timerPrintEffect");
        }
    }
    timeValuePrint += 1;
}

// ---- story steps ----

void SceneControl::checkStoryTask() {
    if (!myPlayer) return;
    if (myPlayer->food >= 80) setDoneStoryTask(7);
    if (!dialogTimer && myPlayer->currentNumberStoryTask == kLastStory) setDoneStoryTask(kLastStory);

    const int32_t current = myPlayer->currentNumberStoryTask;
    const std::shared_ptr<StoryTask> step = current != 0 ? storyStep(current) : nullptr;
    const bool night = gameUI && gameUI->nightRunning();
    // After a start of a game the hero says the current step's line once more.
    if (step && !dialogTimer && firstLaunch() && !step->textOfTask.empty() &&
        myPlayer->textInfo_1.find(step->textOfTask.front()) == std::string::npos && !night &&
        mode_ == modeGame::none) {
        visualTutorialEdit();
        const std::string title = step->title && !step->title->empty() ? *step->title : myPlayer->namePlayer;
        myPlayer->updateTextInfo(step->textOfTask.front(), title, true, true, false, false);
        setFirstLaunch(false);
    }
    if (GameUI* ui = hudLinks(); ui && ui->buttonCurrentTask)
        show(ui->buttonCurrentTask->gameObject(), !introMode && step && !night);
}

// Completes a step only if it is the current one: at step 7 a call with 8 does nothing, while a
// call with 7 moves to 8, saves, pays the bonus of 7 and announces 8.
void SceneControl::setDoneStoryTask(int32_t numberTask) {
    if (!myPlayer) return;
    const int32_t c = myPlayer->currentNumberStoryTask;
    if (c == 0 || numberTask != c) return;
    const std::shared_ptr<StoryTask> done = storyStep(c);
    // A step missing from the dictionary is not completed, and the story stays where it is.
    if (!done) return;
    // Step 29 leads to 30, and 30 to 0 since 31 is past the last.
    myPlayer->currentNumberStoryTask = c + 1 > kLastStory ? 0 : c + 1;
    myPlayer->saveData(false);
    if (done->moneyBonusForDone != 0) myPlayer->updateBalance(done->moneyBonusForDone, true);

    const std::shared_ptr<StoryTask> next =
        myPlayer->currentNumberStoryTask != 0 ? storyStep(myPlayer->currentNumberStoryTask) : nullptr;
    if (next && !next->textOfTask.empty()) {
        // The marks follow the number set above, so this must come after the change.
        visualTutorialEdit();
        const std::string title = next->title && !next->title->empty() ? *next->title : myPlayer->namePlayer;
        myPlayer->updateTextInfo(next->textOfTask.front(), title, true, true, false, false);
    }
}

// Sets every mark on each call, so the old step's mark goes out as the new one lights up. With no
// player or no running step n is 0 and all are hidden.
void SceneControl::visualTutorialEdit() {
    const int32_t n = myPlayer ? myPlayer->currentNumberStoryTask : 0;
    show(tutorialMark_buttonOpenActionsBuild, n == 1);
    show(tutorialMark_buttonMenu, n == 3);
    show(tutorialMark_buttonNavigation, n == 4 || n == 12 || n == 15 || n == 23 || n == 25);
    show(tutorialMark_buttonFindJob, n == 8);
    show(tutorialMark_buttonCharacterMenu, n == 10);
    show(tutorialMark_buttonEvents, n == 18);
    show(tutorialMark_buttonTasks, n == 28);
}

// ---- the new-game intro ----

void SceneControl::visibleIntroElements(bool enable) {
    // The whole HUD, the character button too, which does nothing during the intro.
    if (gameUI) gameUI->showFullHud(enable);
    // The two cameras get opposite states, so the view passes from one to the other.
    if (cameraScene) cameraScene->setEnabled(enable);
    if (cameraIntro_1) cameraIntro_1->setEnabled(!enable);
}

void SceneControl::introModeStart() {
    setFirstLaunchGame(true);
    timeValue = 0;
    endTimeIntro = kIntroLength;
    introMode = true;
    visibleIntroElements(false);

    if (myPlayer) {
        const std::string tail(kIntroLineTail, ' ');
        const std::string lines[] = {
            "Hello " + plat::escapeRichText(myPlayer->namePlayer) +
                "! It so happened that I kept all my savings in stocks of a large company.",
            "But there was a stock market crash and the company went bankrupt.",
            "My apartment was also taken away for debts!",
            "It's all sad! But it's time to open a new chapter of your life! And start your way to success from "
            "scratch!",
        };
        for (const std::string& line : lines) myPlayer->updateTextInfo(line + tail, kIntroTitle, true, true, false, false);
    }

    plat::Scene* scene = gameObject()->scene();
    plat::GameObject* start = scene ? scene->find("Intro_Start1") : nullptr;
    plat::GameObject* finish = scene ? scene->find("Intro_Finish1") : nullptr;
    if (!start || !finish || !carIntroObject) {
        plat::Log::error("Intro: the scene lacks the intro drive (Intro_Start1, Intro_Finish1 or the car)");
        return;
    }
    auto points = std::make_shared<WaypointPoints>();
    points->set(0, start->ref());
    points->set(1, finish->ref());

    plat::GameObject* car =
        plat::instantiate(*carIntroObject, start, start->transform.position(), start->transform.rotation());
    if (!car) return;
    car->name = carIntroObject->name;
    car->setActive(true);
    currentCarIntroObject = car;

    const auto* row = DataGame::dict_Cars.find(carIntroObject->name);
    const std::shared_ptr<Car> model = row ? *row : nullptr;
    if (!model) plat::Log::warning("Intro car '" + carIntroObject->name + "' is no catalogue model");
    auto* driver = car->getComponent<CarDriver>();
    auto* ai = car->getComponent<CarDriverAI>();
    if (driver) {
        driver->setEnabled(true);
        if (model) {
            driver->speedMax = model->speed * 0.125f * 0.5f;
            driver->acceleration =
                static_cast<float>(plat::Random::global().range(90, 110)) / 100 * (model->hp * 0.25f);
        }
    }
    if (ai) {
        ai->setEnabled(true);
        ai->sceneControl = this;
        ai->carData = model;
        ai->mode = modeCarRace::race;
        ai->myCar = false;
        ai->dict_points = points;
    }
    if (cameraIntro_1)
        if (auto* follow = cameraIntro_1->gameObject()->getComponent<CameraRace>()) follow->follow(car);
}

void SceneControl::finishIntro() {
    introMode = false;
    plat::destroy(currentCarIntroObject);
    currentCarIntroObject = nullptr;
    visibleIntroElements(true);
    if (gameUI) gameUI->closePanelInfoAction();
    // Set directly, since setDoneStoryTask does nothing while the number is 0. Step 1 is not
    // announced here; checkStoryTask can do that on a later call.
    if (myPlayer) myPlayer->currentNumberStoryTask = 1;
}
