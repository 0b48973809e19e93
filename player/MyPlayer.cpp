/*
 * Runs the live player: starts and loads games, changes money and points, queues bubble texts and
 * keeps cars and looks. loadFirstData makes a new player when the settings show that none was
 * finished, and loadSaved then reads the save, turns saved home ids into scene objects and
 * refreshes the hub. Code that needs currentBuild or the homes therefore has to run after the
 * load. Operations that change the record mostly end by writing it through SaveGateway and
 * refreshing the balance label.
 */
#include "player/MyPlayer.h"

#include <algorithm>

#include "content/Build.h"
#include "content/CityEventGenerator.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/RichText.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/TextUnits.h"
#include "player/HeroModel.h"
#include "player/RichListClient.h"
#include "player/SaveGateway.h"
#include "player/HudHub.h"
#include "player/SceneHub.h"
#include "player/SettingsKeys.h"

namespace {

// Removes the space character only; other white space stays.
std::string withoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

// Points fields that take the multiplier, and the three that never do.
struct PointsField {
    const char* id;
    int32_t MyPlayer::*field;
    bool multiplied;
};
// updateParametr and pointsOf both search this table, so a points field without a row here can be
// neither changed nor read by id.
constexpr PointsField kPointsFields[] = {
    {"points_sales", &MyPlayer::points_sales, true},
    {"points_totalWork", &MyPlayer::points_totalWork, true},
    {"points_rhetoric", &MyPlayer::points_rhetoric, true},
    {"points_IT", &MyPlayer::points_IT, true},
    {"points_intellect", &MyPlayer::points_intellect, true},
    {"points_design", &MyPlayer::points_design, true},
    {"points_charm", &MyPlayer::points_charm, true},
    {"points_business", &MyPlayer::points_business, true},
    {"points_popularity", &MyPlayer::points_popularity, true},
    {"points_sport", &MyPlayer::points_sport, true},
    {"points_criminal", &MyPlayer::points_criminal, true},
    {"points_strenght", &MyPlayer::points_strenght, true},
    {"points_cooking", &MyPlayer::points_cooking, false},
    {"points_music", &MyPlayer::points_music, false},
    {"points_dance", &MyPlayer::points_dance, false},
};

// updateParametr picks an entry with range(0, 3), so the list and that bound have to change
// together.
const char* const kPointsPhrases[] = {"Cool, you got points", "Wow, today is a productive day, you got",
                                      "Great job today, you got"};

}  // namespace

void MyPlayer::awake() {
    // A clone (the menu's preview) must work on its own object, not the original's.
    myPlayerObject = gameObject();
}

// The fallback lets the methods below call the hub without a null check, even before the scene is
// wired.
SceneHub& MyPlayer::hub() const { return sceneControl ? *sceneControl : SceneHub::unwired(); }

EventWorld MyPlayer::eventWorld() const {
    // companies and cars are handed over as pointers, not copies, so the result must not outlive
    // this player.
    EventWorld w;
    w.day = day;
    w.points_criminal = points_criminal;
    w.companies = &companies;
    w.job = jobData;
    w.cars = &DataGame::dict_Cars;
    return w;
}

// Before awake has run, myPlayerObject may be null; the component's own object then stands in.
plat::GameObject* MyPlayer::playerObject() const { return myPlayerObject ? myPlayerObject : gameObject(); }

bool MyPlayer::playerObjectActive() const {
    plat::GameObject* o = playerObject();
    return o && o->activeInHierarchy();
}

plat::GameObject* MyPlayer::findInScene(const std::string& name) const {
    // An empty id simply finds nothing, which lets loadSaved pass currentBuildID without checking
    // it first.
    if (name.empty()) return nullptr;
    plat::GameObject* o = playerObject();
    plat::Scene* scene = o && o->scene() ? o->scene() : plat::Scene::current();
    return scene ? scene->find(name) : nullptr;
}

void MyPlayer::loadFirstData() {
    inv_products = {};
    apartments = {};
    cars = {};
    clothes = {};
    homeItems = {};
    courses = {};
    companies = {};
    list_infoEndDay = {};
    tasks = {};
    // Lowered here and raised again at the end of makeNewPlayer, so it is true after this method
    // only if a new player was made.
    hub().setFirstLaunchGame(false);

    auto& settings = plat::SettingsStore::current();
    bool madeNew = false;
    // A missing key and a stored 0 mean the same: no new player was ever finished. makeNewPlayer
    // stores the 1.
    if (!settings.hasKey(SettingsKeys::firstLaunch) || settings.getInt(SettingsKeys::firstLaunch) == 0) {
        // A new game never writes over a saved one: its copies are kept aside first.
        SaveGateway::current().setSavedGameAside();
        makeNewPlayer();
        madeNew = true;
    }

    // The flag stops loadSaved from making a second player when the save just written cannot be
    // read back.
    loadSaved(madeNew);
    // The object is switched on last, after the record and its places are filled in.
    if (plat::GameObject* o = playerObject(); o && !o->activeSelf()) o->setActive(true);
}

void MyPlayer::loadData() { loadSaved(false); }

PlayerHoldings MyPlayer::holdings() const {
    // The result holds plain pointers into this player. A load or a new game can replace the job
    // and bank objects, so take fresh holdings afterwards instead of keeping old ones.
    PlayerHoldings h;
    h.known = true;
    h.currentBuild = currentBuild;
    h.apartments = &apartments;
    h.homeItems = &homeItems;
    h.companies = &companies;
    h.jobData = jobData.get();
    h.bankData = bankData.get();
    return h;
}

std::optional<int32_t> MyPlayer::pointsOf(std::string_view id) const {
    for (const auto& p : kPointsFields)
        if (id == p.id) return this->*(p.field);
    return std::nullopt;
}

bool MyPlayer::holdsId(const std::string& id) const {
    // namePlayerID and idLook can be empty themselves, and an empty id would then count as held.
    if (id.empty()) return false;
    if (id == namePlayerID || id == idLook || cars.contains(id) || clothes.contains(id)) return true;
    for (const auto& [home, goods] : homeItems)
        for (const auto& g : goods)
            if (g && g->id == id) return true;
    return false;
}

void MyPlayer::loadSaved(bool newPlayerJustMade) {
    if (!DataGame::loadMenu) DataGame::loadData(this);
    std::optional<MyPlayerData> saved = SaveGateway::current().loadMyPlayer();
    if (saved) {
        copyFromSave(*saved);
        plat::Log::info("The saved player is on day " + std::to_string(day));
    }
    else if (!newPlayerJustMade) makeNewPlayer();  // a continued game whose file is gone starts anew

    // Stays empty when no save was read; the homes then come from makeNewPlayer.
    const std::vector<std::string> savedHomes = saved ? saved->apartments : std::vector<std::string>{};
    if (currentBuildID.empty() && !savedHomes.empty()) currentBuildID = savedHomes.front();

    // When the place is not found, currentBuild keeps the value it had and the camera is not
    // moved.
    if (plat::GameObject* here = findInScene(currentBuildID)) {
        currentBuild = here;
        hub().updateCameraMoveToObject(here, 0, 0);
        hub().addEffectCurrentBuild(here, nullptr);
    }
    for (auto& [id, company] : companies)
        if (company) company->calculateCurrentUpgrades();

    hub().updateBalance();
    hub().hud().updateIndicators();
    hub().loadCars();
    hub().addTrafficCars();
    hub().addSelectedImageForCurrentBuild();
    hub().addEventsOnMap();

    // The save keeps homes as ids, while the live table needs Build pointers, so each id is looked
    // up in the scene. The loop only adds; loadFirstData empties the table beforehand. An id that
    // is already present, such as the new player's start flat, is passed over.
    for (const std::string& id : savedHomes) {
        if (apartments.contains(id)) continue;
        if (Build* home = Build::of(findInScene(id))) apartments.set(id, home);
        else plat::Log::warning("Saved home '" + id + "' is not a place of this city; dropped");
    }
    if (apartments.empty()) {
        // Without any home no later save could be written: keep the start flat.
        if (Build* flat = Build::of(findInScene(kStartFlat))) {
            apartments.set(kStartFlat, flat);
            plat::Log::warning("No saved home is a place of this city; the player keeps the start flat");
        } else {
            plat::Log::error(std::string("The start flat '") + kStartFlat + "' is missing from the scene");
        }
    }

    addClothes();
    hub().updateInfoBuildOnMap();
    hub().hud().updateInfoCurrentPlace();
}

// Resets first, then fills in. The record assignment overwrites every saved member, so each start
// value, the name, the bank, the job and the first look must come after it, and the save must come
// last.
void MyPlayer::makeNewPlayer() {
    auto& settings = plat::SettingsStore::current();

    currentCar = nullptr;
    currentBuild = nullptr;
    // Every saved member at its start value, then what a new game changes.
    PlayerRecord::operator=(PlayerRecord{});
    energy = 40;
    emotions = 70;
    food = 30;
    health = 100;
    balance = 1000;
    sex = ::sex::male;
    currentDayGift = 1;
    // The three maxima are the live player's own and not part of the record, so the assignment
    // above does not reset them. The same holds for the tables and texts cleared below.
    energy_max = emotions_max = food_max = 100;
    points_extraCharm = 0;
    inv_products = {};
    apartments = {};
    actions_limit = {};
    list_TCP = {};
    textInfo_1.clear();
    textInfo_2.clear();
    textInfo_3.clear();
    list_textInfo = {};
    currentIndexText = 0;
    choosedBuildOnMap = nullptr;
    buildNavigation = nullptr;
    scoreList.reset();

    // The settings file may be edited by hand: nothing unseen reaches the name or the rich-list id.
    namePlayer = plat::withoutControlCharacters(settings.getString(SettingsKeys::namePlayer));
    // "Ann Lee" with a draw of 123 becomes "AnnLee_123"; namePlayer itself keeps its space. The id
    // is also stored in the settings.
    namePlayerID = withoutBlanks(namePlayer) +
                   plat::formatPattern("_{0}", {plat::numberText(plat::Random::global().range(100, 999))});
    settings.setString(SettingsKeys::namePlayerID, namePlayerID);

    currentDistrictID = kStartDistrict;
    currentBuildID = kStartFlat;
    // If the flat is missing, currentBuildID still names it but no home is recorded; loadSaved
    // tries the flat again when the home table is empty.
    currentBuild = findInScene(kStartFlat);
    if (Build* flat = Build::of(currentBuild)) apartments.set(kStartFlat, flat);
    else plat::Log::error(std::string("The start flat '") + kStartFlat + "' is missing from the scene");

    settings.setInt(SettingsKeys::CompleteAllTargets_1, 0);
    settings.setInt(SettingsKeys::CompleteAllTargets_2, 0);
    settings.setInt(SettingsKeys::CompleteAllTargets_3, 0);

    bankData = std::make_shared<Bank>();
    jobData = std::make_shared<Job>();

    const std::string hairstyle = "TCP_Male_Hairstyle_02B";
    const std::string beard = "TCP_Male_Beard_02B";
    // The look goes in with 0 charm points and a price of 10. save_Clothes also makes it the worn
    // look by setting idLook.
    save_Clothes("Set_8",
                 {{"ExtraSet_1", "TCP_Male_Item_1_2"}, {"ExtraSet_2", "TCP_Male_Item_4"}, {"ExtraSet_3", "TCP_Male_Item_2"}},
                 "", "", "", "", "", "", "", "", 0, settings.getString(SettingsKeys::skinId),
                 settings.getString(SettingsKeys::headId), hairstyle, beard, 10);
    // addClothes takes hairstyle and beard from the settings when it dresses the model, so they
    // have to match the look just stored.
    settings.setString(SettingsKeys::idHairstyle, hairstyle);
    settings.setString(SettingsKeys::idBeard, beard);

    // Stored before the save is written. A later start that finds this flag but no readable save
    // still gets a new player, through loadSaved.
    settings.setInt(SettingsKeys::firstLaunch, 1);
    settings.save();

    // Both tables are loaded after the reset, which would wipe them, and before the save, so that
    // the first save already contains them.
    DataGame::loadCompanies(this);
    DataGame::loadTasks(this, &hub().hud());

    SaveGateway::current().saveMyPlayer(*this, false);
    hub().setFirstLaunchGame(true);
}

// Copies only the record part of the save. Homes are left to loadSaved, since they have to be
// looked up in the scene.
void MyPlayer::copyFromSave(const MyPlayerData& s) {
    // A save without companies keeps the table the player has.
    auto current = std::move(companies);
    // Replaces companies as well, which is why the old table was moved out first.
    PlayerRecord::operator=(s);
    if (companies.empty()) companies = std::move(current);
    // The places must list the very objects the save holds and the night pays.
    else refillCompaniesInAllPlaces(companies);
    if (!bankData) bankData = std::make_shared<Bank>();
    if (!jobData) jobData = std::make_shared<Job>();  // a file without a job: jobless, not broken
}

// value is a signed change: a balance of 1000 with -250 becomes 750. No floor is applied here, so
// a caller that must not overdraw has to check beforehand.
void MyPlayer::updateBalance(double value, bool updateScore) {
    balance += value;
    hub().updateBalance();
    SaveGateway::current().saveMyPlayer(*this, false);
    hub().updateBalance();
    if (updateScore && playerObjectActive()) RichListClient::current().startUploadCycle(*this);
}

void MyPlayer::saveData(bool saveReserveData) {
    SaveGateway::current().saveMyPlayer(*this, saveReserveData);
    hub().updateBalance();
}

// Adds points to the field named by idParametr, then writes a day-summary row and, for a gain, an
// optional bubble and a save. With count 5 and coefPoints 2, points_IT grows by 10 but
// points_cooking by 5, because its table row is not multiplied.
void MyPlayer::updateParametr(const std::string& idParametr, int32_t count, bool showText, bool useCoef) {
    // A saved multiplier or points total can be anything: the sums stop at the 32-bit bounds.
    const int32_t multiplied = useCoef ? plat::mulSaturating(count, coefPoints) : count;
    for (const auto& p : kPointsFields) {
        if (idParametr != p.id) continue;
        this->*(p.field) = plat::addSaturating(this->*(p.field), p.multiplied ? multiplied : count);
        break;
    }
    addInfoEndDay(typeInfoDay::other, "Points " + GlobalFunctions::getNameFromID(idParametr),
                  plat::formatPattern("+{0}", {plat::numberText(multiplied)}), "orange");
    // A zero or negative count has already changed the field and added its row by now. It gets no
    // bubble and no save of its own, so the change reaches the file with the next save.
    if (count <= 0) return;
    if (showText) {
        const char* phrase = kPointsPhrases[plat::Random::global().range(0, 3)];
        updateTextInfo(std::string(phrase) + " " + GlobalFunctions::getNameFromID(idParametr) + " +" +
                           plat::numberText(count),
                       namePlayer, true, true, false, false);
    }
    SaveGateway::current().saveMyPlayer(*this, false);
    hub().updateBalance();
}

void MyPlayer::addInfoEndDay(typeInfoDay kind, const std::string& title, const std::string& value,
                             const std::string& colour) {
    list_infoEndDay.push_back(InfoEndDayRow{kind, title, value, colour});
}

// Works in two modes. With nextText false the text joins the queue and is shown only if no bubble
// is up; with nextText true it comes from the queue, already padded, and is shown at once without
// being queued again.
void MyPlayer::updateTextInfo(const std::string& text_, const std::string& title_, bool show, bool printEffect,
                              bool results, bool nextText) {
    if (text_.empty()) return;
    if (nextText) {
        textInfo_1 = text_;
    } else {
        // Only a text still to come (or up now) holds a new one back; lines already said
        // stay in the list until it runs dry and must not silence the same word said again.
        const std::size_t from = std::min(list_textInfo.size(), static_cast<std::size_t>(std::max(currentIndexText, 0)));
        // With three entries and currentIndexText at 1, entries 1 and 2 are compared and entry 0
        // is not. The match is by substring, so a short text is also dropped when a longer waiting
        // one contains it.
        for (std::size_t i = from; i < list_textInfo.size(); ++i)
            if (list_textInfo[i].text.find(text_) != std::string::npos) return;
        // The added blanks give the typing effect more to run through: 11 characters become 40.
        // The search above still matches, since it looks for the unpadded text.
        const std::string padded = text_ + std::string(kBubbleTail, ' ');
        list_textInfo.push_back(InfoTextEntry{padded, title_});
        // A bubble is up, so the text waits in the queue until checkAndShowNextText reaches it.
        if (!textInfo_1.empty()) return;
        textInfo_1 = padded;
    }
    // A title is a plain name (often the player's own): its tags show as typed.
    const std::string title = GlobalFunctions::getFormattedString(
        plat::escapeRichText(GlobalFunctions::locText(title_.empty() ? "Info" : title_)), 60, "D33CE5");
    setAnimation("Talking_" + std::to_string(plat::Random::global().range(1, 4)));
    if (show) hub().showTextInfo(title, printEffect, results);
}

// Moves the queue on by one. With two entries, the first is shown while the index is 0; one call
// shows entry 1, and the next finds index 2 past the end, empties the list and returns to 0.
void MyPlayer::checkAndShowNextText() {
    ++currentIndexText;
    // An empty textInfo_1 is what tells updateTextInfo that no bubble is up, so the next new text
    // can show directly.
    textInfo_1.clear();
    if (currentIndexText >= 0 && static_cast<std::size_t>(currentIndexText) < list_textInfo.size()) {
        // Copied, because updateTextInfo takes references, and these must stay valid even if the
        // list changes during the call.
        const InfoTextEntry entry = list_textInfo[static_cast<std::size_t>(currentIndexText)];
        updateTextInfo(entry.text, entry.title, true, true, false, true);
    } else {
        list_textInfo.clear();
        currentIndexText = 0;
    }
}

std::tuple<int32_t, int32_t> MyPlayer::getCharm() const {
    int32_t bonus = 0;
    if (!idLook.empty())
        if (const structClothesPlayer* look = clothes.find(idLook)) bonus += look->points_charm;
    // Only the best car parked at the current place counts, not the sum. With 20 own points, a
    // look worth 10 and cars worth 5 and 8 here, the result is {20, 18}. Starting at 0 means that
    // a car with negative charm never lowers it.
    int32_t bestCar = 0;
    for (const auto& [id, car] : cars)
        if (car && car->idBuild && *car->idBuild == currentBuildID) bestCar = std::max(bestCar, car->points_charm);
    return {points_charm, bonus + bestCar};
}

bool MyPlayer::passesFaceControl(const Build& place) const {
    const auto [own, bonus] = getCharm();
    // Widened to 64 bits so that adding the two totals cannot overflow. Reaching the needed charm
    // exactly is enough: 20 + 18 passes a place that asks for 38.
    return static_cast<int64_t>(own) + bonus >= place.facecontrolNeedCharm;
}

std::optional<std::tuple<double, int32_t>> MyPlayer::getDictGiftFromDay(int32_t day_) {
    static constexpr std::tuple<double, int32_t> kGifts[] = {{500, 0},  {750, 1},  {1000, 2}, {1500, 3},
                                                             {2000, 4}, {2500, 5}, {3000, 6}};
    // Keeps the index within the seven rows: day 3 reads row 2 and gives 1000 money and 2 points.
    if (day_ < 1 || day_ > 7) return std::nullopt;
    return kGifts[day_ - 1];
}

// An id already in cars updates that same shared object, so its other holders see the change. A
// car without an id, or with an unknown one, becomes a new entry under a fresh id.
std::shared_ptr<Car> MyPlayer::saveCar(const Car& car_, const plat::Vec3& pos, const Build* buildPlace) {
    std::shared_ptr<Car> owned;
    if (car_.id && !car_.id->empty())
        if (auto* existing = cars.find(*car_.id)) owned = *existing;
    if (!owned) {
        owned = std::make_shared<Car>();
        owned->id = GlobalFunctions::getRandomID("car", this);
        owned->idCar = car_.idCar;
        owned->nameCar = car_.nameCar;
        owned->forSale = car_.forSale;
        // Set only at creation, to half a tank: a petrolMax of 60 gives 30. An update leaves the
        // fuel alone, as it does idCar, nameCar and forSale.
        owned->petrol = car_.petrolMax / 2;
        cars.set(*owned->id, owned);
    }
    // Without a place the old one is cleared, and getCharm then no longer counts the car anywhere.
    if (buildPlace) owned->idBuild = buildPlace->idBuild;
    else owned->idBuild.reset();
    owned->pos_x = pos.x;
    owned->pos_y = pos.y;
    owned->pos_z = pos.z;
    owned->price = car_.price;
    owned->petrolMax = car_.petrolMax;
    owned->points_charm = car_.points_charm;
    owned->points_popularity = car_.points_popularity;
    owned->speed = car_.speed;
    owned->hp = car_.hp;
    owned->status = car_.status;
    return owned;
}

// Both arguments are ignored; the upload is handed the player itself.
void MyPlayer::UploadScore(const std::string&, int32_t) {
    if (playerObjectActive()) RichListClient::current().startUploadCycle(*this);
}

void MyPlayer::DownloadScores() {
    if (playerObjectActive()) RichListClient::current().startDownload(*this);
}

void MyPlayer::save_Clothes(const std::string& idMainSet,
                            const plat::OrderedDict<std::string, std::string>& list_extraSets,
                            const std::string& idGlasses, const std::string& idSunglasses,
                            const std::string& idWatches, const std::string& idHeadphones, const std::string& idHat,
                            const std::string& idEarrings, const std::string& idChoker,
                            const std::string& idBracelet, int32_t pointsCharm, const std::string& idSkin,
                            const std::string& idHead, const std::string& idHairstyle, const std::string& idBeard,
                            double price) {
    // Each call makes a new entry, and earlier looks stay in clothes. Setting idLook makes this
    // one the worn look, but the model changes only when addClothes runs.
    idLook = GlobalFunctions::getRandomID(idMainSet, this);
    structClothesPlayer look;
    look.idLook = idLook;
    look.idMainSet = idMainSet;
    // The caller's list is copied into an object of the look's own, so later changes to that list
    // do not reach it.
    look.list_extraSets = std::make_shared<structClothesPlayer::ExtraSets>(list_extraSets);
    look.idGlasses = idGlasses;
    look.idSunglasses = idSunglasses;
    look.idWatches = idWatches;
    look.idHeadphones = idHeadphones;
    look.idHat = idHat;
    look.idEarrings = idEarrings;
    look.idChoker = idChoker;
    look.idBracelet = idBracelet;
    look.idSkin = idSkin;
    look.idHead = idHead;
    look.idHairstyle = idHairstyle;
    look.idBeard = idBeard;
    look.price = price;
    look.points_charm = pointsCharm;
    clothes.set(idLook, std::move(look));
}

void MyPlayer::addClothes() {
    plat::GameObject* obj = playerObject();
    if (!obj || idLook.empty()) return;
    const structClothesPlayer* look = clothes.find(idLook);
    if (!look) return;
    auto& settings = plat::SettingsStore::current();
    // Both hiding passes, without and with the barbershop flag, run before dressing, so that they
    // cannot hide parts of the new look.
    HeroModel::hideAllClothes(obj, sex, false);
    HeroModel::hideAllClothes(obj, sex, true);
    HeroModel::dress(obj, *look, sex, settings.getString(SettingsKeys::idHairstyle),
                     settings.getString(SettingsKeys::idBeard));
}

// Works on the object passed in, which need not be the player's own, but uses this player's sex.
void MyPlayer::hideAllClothes(plat::GameObject* obj, bool barbershop) const {
    HeroModel::hideAllClothes(obj, sex, barbershop);
}

void MyPlayer::hideHero(bool hide) {
    // The model is set to idle in both directions, before its children are hidden or shown.
    HeroModel::setIdle(playerObject());
    hideChildrenObjects(hide);
}

void MyPlayer::hideChildrenObjects(bool hide) { HeroModel::hideChildrenObjects(playerObject(), hide); }

void MyPlayer::setAnimation(const std::string& id) { HeroModel::setAnimation(playerObject(), id); }
