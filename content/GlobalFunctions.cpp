/*
 * Stateless helpers shared by the game's screens: text markup and notices, lookup of point names,
 * point checks, fresh ids, and queries about the pointer and the display. Lookups run over small
 * constant tables, and a miss gives a fallback value instead of an error. The one piece of state
 * kept here is the touch log flag, which checkPushButton clears on a new press and sets after
 * logging. The device type builds on the measured diagonal, so asking for it also writes the
 * diagonal's log line.
 */
#include "content/GlobalFunctions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "content/HeldIds.h"
#include "content/PointsSource.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"

namespace {

struct PointsName {
    std::string_view id;
    std::string_view name;
};

// Ids are matched exactly, including case and spelling, so an id changed here must change wherever
// it is passed in. The name can be edited freely.
constexpr PointsName kPoints[] = {
    {"points_cooking", "Cooking"},
    {"points_music", "Music"},
    {"points_dance", "Dance"},
    {"points_charm", "Attractiveness"},
    {"points_intellect", "Intellect"},
    {"points_rhetoric", "Rhetoric"},
    {"points_totalWork", "Career"},
    {"points_sales", "Sales"},
    {"points_IT", "IT"},
    {"points_business", "Business"},
    {"points_design", "Design"},
    {"points_popularity", "Popularity"},
    {"points_sport", "Sport"},
    {"points_strenght", "Strenght"},
    {"points_criminal", "Criminal"},
    {"health", "Health"},
};

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const PointsName* findPoints(const std::string& id) {
    for (const auto& p : kPoints)
        if (p.id == id) return &p;
    return nullptr;
}

// Codes carry no leading hash, because getFormattedString adds it.
constexpr std::pair<std::string_view, std::string_view> kColors[] = {
    {"green", "72FF77"}, {"red", "FF727B"},   {"orange", "FFDF72"},
    {"blue", "69FFDB"},  {"white", "FFFFFF"}, {"black", "000000"},
};

bool isControlTag(const std::string& tag) { return tag == "Button" || tag == "UI"; }

bool anyControl(const std::vector<std::string>& tags) { return std::any_of(tags.begin(), tags.end(), isControlTag); }

// The touch log is written once per press; the hub asks every frame while held.
bool touchLoggedThisPress = false;

}  // namespace

// Hands the text back unchanged and ignores the component, so showNotice displays exactly what it
// was given.
std::string GlobalFunctions::locText(const std::string& text, plat::Component*, bool) { return text; }

std::string GlobalFunctions::NSLocalizedString(const std::string& text, const std::string&) { return text; }

void GlobalFunctions::setFontLocText(plat::Component*, bool) {}

// Size wraps colour, and closing tags come in reverse order to keep the nesting valid. A size of
// zero or less leaves out the size tag.
std::string GlobalFunctions::getFormattedString(const std::string& text, int32_t size, const std::string& colorName) {
    std::string sizeOpen, sizeClose;
    if (size > 0) {
        sizeOpen = "<size=" + std::to_string(size) + ">";
        sizeClose = "</size>";
    }
    // A name absent from the table is used as the code itself, so "green" becomes 72FF77 while
    // "A0B1C2" passes through as is. An empty name yields no colour tag.
    std::string hex = colorName;
    for (const auto& [name, code] : kColors)
        if (name == colorName) hex = std::string(code);
    std::string colorOpen, colorClose;
    if (!hex.empty()) {
        colorOpen = "<color=#" + hex + ">";
        colorClose = "</color>";
    }
    return sizeOpen + colorOpen + text + colorClose + sizeClose;
}

// Empty text hides the notice. The named child is switched as a whole, so a card disappears
// together with its line.
void GlobalFunctions::showNotice(plat::GameObject* panel, const std::string& text) {
    plat::GameObject* o = panel ? panel->findChild("Text_Notice") : nullptr;
    // The line is the text itself or a card holding it.
    plat::Text* t = o ? o->getComponentInChildren<plat::Text>(true) : nullptr;
    // A missing line is reported only when there was something to show, so clearing a panel
    // without one stays silent.
    if (!t) {
        if (!text.empty()) plat::Log::warning("No notice line for: " + text);
        return;
    }
    t->text = locText(text, t);
    o->setActive(!text.empty());
}

std::string GlobalFunctions::getNameFromID(const std::string& id) {
    const PointsName* p = findPoints(id);
    return p ? std::string(p->name) : std::string();
}

// Reaching the exact amount is enough. No player, or no value for the id, fails even when
// needPoints is 0, since a missing value is not treated as zero.
bool GlobalFunctions::checkPointsPlayer(const std::string& id, int32_t needPoints, const PointsSource* myPlayer) {
    const std::optional<int32_t> held = myPlayer ? myPlayer->pointsOf(id) : std::nullopt;
    return held && *held >= needPoints;
}

// Both draws have six digits, giving ids such as car_123456654321. With no holder the first draw
// is accepted; otherwise the loop ends only on an id not held.
std::string GlobalFunctions::getRandomID(const std::string& prefix, const HeldIds* held) {
    auto& rnd = plat::Random::global();
    // Drawn again while the player holds it: an owned car or look must never be overwritten.
    for (;;) {
        const int32_t first = rnd.range(100000, 999999);
        const int32_t second = rnd.range(100000, 999999);
        std::string id = prefix + "_" + std::to_string(first) + std::to_string(second);
        if (!held || !held->holdsId(id)) return id;
    }
}

bool GlobalFunctions::checkPushButton() {
    const plat::Input& in = plat::Input::get();
    // Cleared before the early return below, so a press that starts on a control also rearms the
    // log.
    if (in.pointerDown) touchLoggedThisPress = false;
    const std::vector<std::string> tags = in.uiTagsAtPointer();
    if (anyControl(tags)) return true;
    // The platform reports the first touch as the pointer, so a touch hits
    // what the pointer hit; only the diagnostic line is left to write.
    if (in.touchCount > 0 && !touchLoggedThisPress && !tags.empty()) {
        std::string line = "Touch over:";
        for (const auto& t : tags) line += " " + t;
        plat::Log::info(line);
        touchLoggedThisPress = true;
    }
    return false;
}

float GlobalFunctions::DeviceDiagonalSizeInInches() {
    const plat::Input& in = plat::Input::get();
    double inches = 0;
    // A zero side or dpi (a headless or broken display) is a phone of size 0, not NaN.
    if (in.screenWidth > 0 && in.screenHeight > 0 && in.screenDpi > 0)
        inches = std::hypot(static_cast<double>(in.screenWidth), static_cast<double>(in.screenHeight)) /
                 static_cast<double>(in.screenDpi);
    const float result = static_cast<float>(inches);
    plat::Log::info("Getting device inches: " + plat::numberText(result));
    return result;
}

int32_t GlobalFunctions::GetDeviceType() {
    const plat::Input& in = plat::Input::get();
    const int longer = std::max(in.screenWidth, in.screenHeight);
    const int shorter = std::min(in.screenWidth, in.screenHeight);
    const float inches = DeviceDiagonalSizeInInches();
    // Guards the division below. The diagonal was already measured, so its log line appears even
    // for a zero-sized screen.
    if (shorter <= 0) return 0;
    // Whole-number division: 2048 by 1536 gives 1, while 2400 by 1080 gives 2 and returns 0 at any
    // size. At 320 dpi the first has a diagonal of 2560 / 320 = 8 inches, so it returns 1.
    const int ratio = longer / shorter;
    return ratio < 2 && inches > 6.5f ? 1 : 0;
}
