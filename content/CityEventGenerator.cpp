/*
 * Draws the content of a city event whose type and level are already set, and later applies what
 * it does to a company. generateEvent switches on the type and passes the event to one fill
 * function, which writes the event and puts company changes and the announcement in an
 * EventProposal. A fill function can give up in two ways: it sets result to false, or it leaves
 * the event unnamed with result still true. made() rejects both. acceptEvent must come after
 * generateEvent, and is the only code here that changes a company.
 */
#include "content/CityEventGenerator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "content/Build.h"
#include "content/Company.h"
#include "content/DataGame.h"
#include "content/GlobalFunctions.h"
#include "content/PointsSource.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace {

// The draws here share this one generator, so adding, removing or reordering a draw shifts the
// results of the later ones.
plat::Random& rng() { return plat::Random::global(); }

// Uniform a..b, both ends included.
int32_t between(int32_t a, int32_t b) { return rng().range(a, b + 1); }

// Returns a pointer into the list, not a copy, so the list must outlive the pointer and stay
// unchanged while it is used. An empty list gives null and uses up no draw.
template <class T>
const T* pick(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    // The upper end of range is exclusive, as between shows with its b + 1, so 15 entries give
    // indexes 0 to 14.
    return &list[static_cast<std::size_t>(rng().range(0, static_cast<int32_t>(list.size())))];
}

// Looks at all four incident flags, while the candidate filter in fillAudit looks at three. The
// fourth, banditRaid, is why fillAudit still calls this after its draw.
bool underIncident(const Company& c) {
    return c.taxAudit || c.fireInspection || c.banditRaid || c.immigrationInsperction;
}

// Only the listed types are shut out, so a new building type becomes an event place by default.
// Free events draw from these places, and side jobs fall back on them.
bool isEventPlace(typeBuilds t) {
    switch (t) {
        case typeBuilds::none:
        case typeBuilds::apartment:
        case typeBuilds::house:
        case typeBuilds::bank:
        case typeBuilds::office:
        case typeBuilds::hospital: return false;
        default: return true;
    }
}

struct AuditKind {
    typeEvent type;
    const char* name;
    const char* intro;  // the raid's whole description
    const char* hint;
    // Multiplies the company's profit in the price of the bribe.
    double k;
};

// generateEvent looks a row up by its type, so the order of rows is free, but an audit type
// without a row would leave the event unnamed.
constexpr AuditKind kAudits[] = {
    {typeEvent::company_tax, "Tax audit",
     "During the verification of documents, the tax audit found violations. You can pay a bribe or your company "
     "will be closed for a",
     "The company needs a Tax upgrade.", 1.5},
    {typeEvent::company_fire, "Fire inspection",
     "During the inspection of the company, the fire inspection found violations. You can pay a bribe or your "
     "company will be closed for a",
     "The company needs a Fire upgrade.", 1.25},
    {typeEvent::company_immigration, "Immigration inspection",
     "During the inspection of the company, the immigration inspectorate found violations. You can pay a bribe or "
     "your company will be closed for a",
     "The company needs a HR department.", 1.75},
    {typeEvent::company_criminal, "Bandit raid",
     "There was a bandit raid on your company. You can pay a bribe or lose part of the stocks.",
     "The company needs a Security service or criminal points 50.", 2},
};

// The size must match the number of texts. With fewer texts the rest would be null pointers, and
// getRandomNews builds a std::string from whichever entry it draws.
const std::array<const char*, 15> kBadNews = {
    "The company's chief manager was fired for large kickbacks from an unreliable supplier!",
    "The company lost in court for violating consumer rights. Now they have to pay a large sum!",
    "The company's CFO was sued for harassment in the workplace. The management does not comment yet!",
    "Large financial losses of the company surfaced online. The director of the organization denies these facts!",
    "The company has lost a major investor. In an interview, he said that he had lost confidence in the leadership!",
    "One of the investors started selling a substantial block of stocks on the big. The CFO does not comment.",
    "In the news, the mayor of the city gave a negative assessment of the company's current policy.",
    "The network published data that the company had overdue large loan payments. Is everything so bad in the "
    "company?",
    "The dark past of the director of the company has been revealed. It turns out he was in prison for financial "
    "crimes!",
    "The company's quarterly profit did not please investors. Last year's promises were not fulfilled!",
    "Major suppliers have terminated the contract with the company due to late payments.",
    "The company violated several points of the contract with the main partner. Will there be a termination of "
    "the contract?",
    "The main persons from the board of directors were seen with criminal personalities in a strip club.",
    "The company's servers could not withstand the load of users. The main site is not working!",
    "The company was convicted of money laundering. The tax audit has launched an investigation!",
};

const std::array<const char*, 15> kGoodNews = {
    "The company poached a top manager from competitors. He promises to increase profits by 20% in 3 months!",
    "The company was cleared of all charges of violations after a tax audit.",
    "The company has released quarterly earnings. The figures pleasantly surprised everyone!",
    "The company has signed a major contract for the supply of equipment from China.",
    "The mayor of the city met with the director of the company for dinner at a restaurant.",
    "The company has new investors. While the details are not disclosed.",
    "The company has modernized the logistics chain. The director assures about the increase in profits!",
    "The company's competitors admitted that they were inferior in the marketing.",
    "The company has received a patent for a secret technology. The co-founders are delighted!",
    "The company has paid off all debts to the bank!",
    "Politicians and actors were seen at the closed charity event.",
    "The Immigration Service found no violations. The company's policy turned out to be clean!",
    "The company donated a substantial amount of money to the nursing home.",
    "The company is expanding and has opened new sales departments. Profit growth is planned!",
    "The company stated that the demand for stocks is growing and it is planned to issue a new block of stocks!",
};

// Free events offer level or level + 1 moves or eggs, so level 4 gives 4 or 5, and from level 5 up
// the cap makes it 5.
constexpr float kBoosterCap = 5;

using Cars = plat::OrderedDict<std::string, std::shared_ptr<Car>>;

// Cars for sale no stronger than the level's cap; none outside levels 1..10.
std::vector<std::shared_ptr<Car>> raceCandidates(int32_t level, const Cars& cars) {
    // Entry level - 1 is the cap, so level 3 admits cars up to 200 hp, 200 itself included. The
    // level check must come before the index is computed, since level 0 would wrap to a huge one.
    constexpr std::array<float, 10> kCaps = {100, 150, 200, 250, 300, 400, 510, 600, 750, 1000};
    std::vector<std::shared_ptr<Car>> out;
    if (level < 1 || level > 10) return out;
    const float cap = kCaps[static_cast<std::size_t>(level - 1)];
    for (const auto& [id, car] : cars)
        if (car && car->price > 0 && car->hp <= cap) out.push_back(car);
    return out;
}

// Picks one company first and tests its protection afterwards. A protected company therefore makes
// the proposal fail; no other company is tried in its place.
void fillAudit(EventProposal& out, CityEvent& e, const EventWorld& w, const AuditKind& kind) {
    std::vector<std::shared_ptr<Company>> candidates;
    // Only the player's own companies with no inspection running are drawn. A bandit raid is not
    // tested here, so a raided company can be picked and then fail the check below.
    if (w.companies)
        for (const auto& [id, c] : *w.companies)
            if (c && c->myCompany && !c->immigrationInsperction && !c->taxAudit && !c->fireInspection)
                candidates.push_back(c);
    const auto* drawn = pick(candidates);
    if (drawn == nullptr) return;  // unnamed, true
    const Company& c = **drawn;
    bool protectedNow = false;
    // The default branch is the bandit raid, the one type that the hero's own criminal points can
    // also ward off, from 50 up.
    switch (kind.type) {
        case typeEvent::company_tax: protectedNow = c.taxUpgrade; break;
        case typeEvent::company_fire: protectedNow = c.fireUpgrade; break;
        case typeEvent::company_immigration: protectedNow = c.hrUpgrade; break;
        default: protectedNow = c.securityUpgrade || w.points_criminal >= 50; break;
    }
    if (protectedNow || underIncident(c)) {
        out.result = false;
        return;
    }
    // The incident shares ownership of the company, so the proposal stays valid after the
    // candidate list is gone. Flags, closed days and trend wait in it until acceptEvent.
    CompanyIncident incident{*drawn, kind.type, std::nullopt, 0};
    if (kind.type == typeEvent::company_criminal) {
        // A raid closes nothing, so daysClosed stays empty and acceptEvent leaves the company's
        // own value alone.
        incident.stockTrend = between(95, 98);
        e.description = kind.intro;
    } else {
        incident.daysClosed = between(1, 5);
        incident.stockTrend = between(90, 98);
        e.description = std::string(kind.intro) + plat::formatPattern(" {0} ", {plat::numberText(*incident.daysClosed)}) +
                        "days!";
    }
    e.nameEvent = kind.name;
    e.idCompany = c.id;
    e.idPoint = c.idBuild;
    // Taken before the hint is appended, so the hero's bubble shows the description without the
    // red upgrade hint. Swapping these two lines would put the markup into the bubble.
    out.announcement = HeroAnnouncement{e.description, e.nameEvent + " (" + c.name + ")"};
    e.description += "\n" + GlobalFunctions::getFormattedString(kind.hint, 0, "red");
    // The bribe grows by a tenth per level: profit 1000, a tax audit (1.5) and level 4 give 1000 *
    // 1.5 * 1.4 = 2100. The 10.0 keeps the division from dropping the fraction. Profit is read as
    // last stored, not recalculated.
    e.needMoney = plat::roundHalfEven(c.profit * kind.k * (e.level / 10.0 + 1));
    out.incident = incident;
}

void fillRace(EventProposal& out, CityEvent& e, const EventWorld& w) {
    const auto candidates = w.cars ? raceCandidates(e.level, *w.cars) : std::vector<std::shared_ptr<Car>>{};
    // A race with no opponent's car is no race.
    if (candidates.empty()) {
        out.result = false;
        return;
    }
    static const std::vector<std::string> kStarts = {"Race1_Start", "Race2_Start", "Race3_Start"};
    // The list is fixed and not empty, so the pick can't be null. The same holds for the
    // candidates below, checked at the top.
    e.idPoint = *pick(kStarts);
    e.nameEvent = "Street Race";
    e.description = "To participate in the race, you need to come by car. Whoever wins takes the winnings!";
    // Integer division: level 1 needs no petrol, levels 4 and 5 both need 2.
    e.needPetrol = e.level / 2;
    e.bonus_money = 500.0 * e.level;
    // From level 5 the prize doubles. Level 4 pays 2000, level 5 pays 2500 * 2 = 5000.
    if (e.level > 4) {
        e.dict_bonus_points.set("points_popularity", 1);
        e.bonus_money *= 2;
    }
    // Must follow the doubling, so that the stake stays half of the final prize: 1000 at level 4,
    // 2500 at level 5.
    e.needMoney = e.bonus_money / 2;
    // Shares the catalogue's own object, so a change made through the event would change the
    // catalogue too.
    e.carRace = *pick(candidates);
}

float indicatorBonus() { return CityEventGenerator::indicatorBonusFromDraw(between(30, 59)); }

// The kind of place decides the name, the text and which bonuses may be drawn. With no places at
// all the event stays unnamed and result stays true; a place of a kind not listed below sets it to
// false at the end.
void fillFreeEvent(EventProposal& out, CityEvent& e, const std::vector<const EventPlace*>& places) {
    const auto* drawn = pick(places);
    if (drawn == nullptr) return;  // unnamed, true
    const EventPlace& place = **drawn;
    e.idPoint = place.idBuild;
    // Stays empty for a private party, so the pick further down gives null and the party brings
    // only its skill point.
    std::vector<std::string> candidates;
    switch (place.typeBuild) {
        case typeBuilds::museum:
        case typeBuilds::theatre:
        case typeBuilds::iceRink:
        case typeBuilds::bowling:
        case typeBuilds::cinema:
        case typeBuilds::aquaPark:
            e.nameEvent = "Free Door Day";
            e.description = "Charity event! Just get the bonus for free!";
            candidates = {"bonus_emotions", "bonus_moves", "bonus_eggs"};
            break;
        case typeBuilds::fastfood:
        case typeBuilds::cafe:
        case typeBuilds::restaurant:
            e.nameEvent = "Free buffet";
            e.description = "Charity event! Just get the bonus for free!";
            candidates = {"bonus_food", "bonus_eggs"};
            break;
        case typeBuilds::bar:
        case typeBuilds::nightClub:
        case typeBuilds::casino:
            e.nameEvent = "Private party";
            e.description = "Here you will get bonus points, but you have to pay for the entrance!";
            // At level 3 the entrance costs 900.
            e.needMoney = 300.0 * e.level;
            e.dict_bonus_points.set(CityEventGenerator::getRandomPoints(), 1);
            break;
        default: break;
    }
    // One bonus is drawn, each candidate equally likely. The last branch takes whatever is left,
    // here bonus_eggs, so a new candidate name needs its own branch before it.
    if (const auto* bonus = pick(candidates)) {
        if (*bonus == "bonus_emotions") e.bonus_emotions = indicatorBonus();
        else if (*bonus == "bonus_food") e.bonus_food = indicatorBonus();
        else if (*bonus == "bonus_moves") e.bonus_moves = static_cast<float>(between(e.level, e.level + 1));
        else e.bonus_eggs = static_cast<float>(between(e.level, e.level + 1));
    }
    // Only the counted boosters are capped; emotions and food are percentages from 30 to 60 and
    // would be ruined by a cap of 5.
    e.bonus_moves = std::min(e.bonus_moves, kBoosterCap);
    e.bonus_eggs = std::min(e.bonus_eggs, kBoosterCap);
    e.bonus_bombs = std::min(e.bonus_bombs, kBoosterCap);
    out.result = !e.nameEvent.empty();
}

void fillSideJob(EventProposal& out, CityEvent& e, const EventWorld& w, const std::vector<const EventPlace*>& places) {
    if (!w.job || w.job->id.empty()) return;  // jobless: unnamed, true
    std::string idPoint;
    // The job's company decides the place. The random place is used only when that company isn't
    // found; a company with an empty idBuild makes the event fail instead.
    const std::shared_ptr<Company>* company = w.companies ? w.companies->find(w.job->idCompany) : nullptr;
    if (company && *company) {
        idPoint = (*company)->idBuild;
    } else if (const auto* place = pick(places)) {
        idPoint = (*place)->idBuild;
    }
    if (idPoint.empty()) {
        out.result = false;
        return;
    }
    e.description = "Do a side job in time and get a bonus!";
    e.idCompany = w.job->idCompany;
    e.idPoint = idPoint;
    // The side job pays 70% of the job's profit, unrounded: 1000 gives 700.
    e.bonus_money = w.job->getProfit() * 0.7;
    const char* points = "";
    switch (e.type) {
        case typeEvent::extraJobCareer: e.nameEvent = "Part-time job"; points = "points_totalWork"; break;
        case typeEvent::extraJobShowBusiness: e.nameEvent = "Stream on the channel"; points = "points_popularity"; break;
        case typeEvent::extraJobPolitics: e.nameEvent = "Interview"; points = "points_popularity"; break;
        case typeEvent::extraJobSport: e.nameEvent = "Master class"; points = "points_strenght"; break;
        // Reached by extraJobCriminal, since generateEvent sends only the five side job types
        // here.
        default: e.nameEvent = "Robbery"; points = "points_criminal"; break;
    }
    e.dict_bonus_points.set(points, 1);
}

void fillNews(EventProposal& out, CityEvent& e, const EventWorld& w) {
    // Any company with stocks can be in the news, whether or not it belongs to the player or is
    // under an audit.
    std::vector<std::shared_ptr<Company>> candidates;
    if (w.companies)
        for (const auto& [id, c] : *w.companies)
            if (c && c->countStocksTotal > 0) candidates.push_back(c);
    const auto* drawn = pick(candidates);
    if (drawn == nullptr) return;  // unnamed, true
    const Company& c = **drawn;
    e.idCompany = c.id;
    e.idPoint = c.idBuild;
    const auto [text, positive, unused] = CityEventGenerator::getRandomNews(w.day);
    e.nameEvent = "Company" + GlobalFunctions::getFormattedString(" '" + c.name + "' ", 0, "blue") + "News!";
    e.description = text;
    // The trend is never 100: good news gives 101 to 119, bad news 80 to 98. The cast is required,
    // because brace initialisation refuses to turn an int variable into a double. With no days and
    // no flag for news, acceptEvent changes only the trend.
    out.incident = CompanyIncident{*drawn, typeEvent::company_news, std::nullopt,
                                   static_cast<double>(positive ? between(101, 119) : between(80, 98))};
}

}  // namespace

// Starts at 1 and adds one for each floor reached. A sum of 100 passes 15, 30, 60 and 90, giving
// level 5; 2500 or more gives 10, and a negative sum stays at 1. The top level must not exceed the
// number of caps in raceCandidates.
int32_t CityEventGenerator::levelForPoints(int64_t s) {
    constexpr std::array<int64_t, 9> kFloors = {15, 30, 60, 90, 150, 300, 600, 1200, 2500};
    int32_t level = 1;
    for (int64_t floor : kFloors)
        if (s >= floor) ++level;
    return level;
}

int32_t CityEventGenerator::getCurrentLevelEvent(const PointsSource& p) {
    static constexpr std::string_view kCounted[] = {"points_strenght", "points_intellect", "points_criminal",
                                                    "points_business", "points_charm",     "points_popularity",
                                                    "points_sport",    "points_totalWork"};
    int64_t s = 0;
    // A missing value counts as 0. The ids are looked up by text, so they must keep this exact
    // spelling. The 64-bit sum leaves room for eight large values.
    for (std::string_view id : kCounted) s += p.pointsOf(id).value_or(0);
    return levelForPoints(s);
}

std::vector<EventPlace> CityEventGenerator::placesUnder(const plat::GameObject* buildingsActive) {
    std::vector<EventPlace> out;
    if (buildingsActive == nullptr) return out;
    // Child order is kept because pick works by index, so another order would give another place
    // for the same draw. The values are copied, so the list doesn't depend on the scene
    // afterwards.
    for (const auto& child : buildingsActive->children())
        if (const Build* b = child ? child->getComponent<Build>() : nullptr)
            out.push_back({b->idBuild, b->typeBuild, b->levelBuild});
    return out;
}

EventProposal CityEventGenerator::generateEvent(const std::shared_ptr<CityEvent>& event, const EventWorld& world) {
    EventProposal out;
    out.event = event;
    // A null event comes back as a proposal that made() rejects, so acceptEvent can take it
    // without a check by the caller.
    if (!event) return out;
    CityEvent& e = *event;
    // Points into world.places, so the list may be used only during this call; the fill functions
    // copy the ids they need.
    std::vector<const EventPlace*> places;
    for (const EventPlace& p : world.places)
        if (isEventPlace(p.typeBuild)) places.push_back(&p);
    switch (e.type) {
        case typeEvent::company_tax:
        case typeEvent::company_fire:
        case typeEvent::company_immigration:
        case typeEvent::company_criminal:
            for (const AuditKind& kind : kAudits)
                if (kind.type == e.type) fillAudit(out, e, world, kind);
            break;
        case typeEvent::race: fillRace(out, e, world); break;
        case typeEvent::buildEvent: fillFreeEvent(out, e, places); break;
        case typeEvent::extraJobCareer:
        case typeEvent::extraJobShowBusiness:
        case typeEvent::extraJobPolitics:
        case typeEvent::extraJobSport:
        case typeEvent::extraJobCriminal: fillSideJob(out, e, world, places); break;
        case typeEvent::company_news: fillNews(out, e, world); break;
        default: break;  // unnamed, true
    }
    return out;
}

// The values are set, not added, so a later incident replaces the trend of an earlier one. Nothing
// here clears a flag.
void CityEventGenerator::acceptEvent(const EventProposal& proposal, const AnnounceText& announce) {
    if (!proposal.made()) return;
    if (const auto& inc = proposal.incident; inc && inc->company) {
        Company& c = *inc->company;
        switch (inc->type) {
            case typeEvent::company_tax: c.taxAudit = true; break;
            case typeEvent::company_fire: c.fireInspection = true; break;
            case typeEvent::company_immigration: c.immigrationInsperction = true; break;
            case typeEvent::company_criminal: c.banditRaid = true; break;
            default: break;
        }
        if (inc->daysClosed) c.daysClosed = *inc->daysClosed;
        c.stockTrend = inc->stockTrend;
    }
    // The callback may be left empty; calling an empty std::function would throw.
    if (proposal.announcement && announce) announce(proposal.announcement->text, proposal.announcement->title);
}

std::shared_ptr<Car> CityEventGenerator::getCarForRace(
    int32_t level, const plat::OrderedDict<std::string, std::shared_ptr<Car>>& cars) {
    const auto candidates = raceCandidates(level, cars);
    const auto* drawn = pick(candidates);
    return drawn ? *drawn : nullptr;
}

// 30-35 give 30, 36-45 give 40 (0.45f lies just below 0.45), 46-54 give 50, 55-59 give 60.
float CityEventGenerator::indicatorBonusFromDraw(int32_t n) {
    // The single-precision error survives the widening to double and settles draws near a tie: 35
    // becomes slightly less than 0.35, rounds to 0.3 and gives 30.
    const float share = static_cast<float>(n) / 100.0f;
    return static_cast<float>(plat::roundHalfEven(static_cast<double>(share), 1) * 100);
}

// Seven kinds with equal odds. points_intellect counts towards the level but isn't drawn here.
std::string CityEventGenerator::getRandomPoints() {
    static const std::vector<std::string> kPoints = {"points_strenght", "points_criminal",  "points_sport",
                                                     "points_popularity", "points_business", "points_totalWork",
                                                     "points_charm"};
    return *pick(kPoints);
}

std::tuple<std::string, bool, int32_t> CityEventGenerator::getRandomNews(int32_t day) {
    std::vector<std::pair<const char*, bool>> news;
    // Day 2 leaves the 15 good texts; other days draw from all 30 with equal odds. The good ones
    // are added every time, so the pick below can't be null.
    if (day != 2)
        for (const char* t : kBadNews) news.emplace_back(t, false);
    for (const char* t : kGoodNews) news.emplace_back(t, true);
    const auto* drawn = pick(news);
    return {drawn->first, drawn->second, 0};
}
