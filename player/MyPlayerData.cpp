/*
 * Turns the live player into its saved record and checks the contents of such a record. One path
 * copies: a round trip through the serializer yields a record that shares no objects. The other
 * judges: counts and a balance out of bounds are reported as text, while bad days are corrected in
 * place.
 */
#include "player/MyPlayerData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/nrbf/Bind.h"
#include "player/MyPlayer.h"

// The base copy takes the shared pointers, so cars and tasks stay the live player's objects until
// detached() is used.
MyPlayerData::MyPlayerData(const MyPlayer& p) : PlayerRecord(p), apartments(p.apartments.keys()) {}

MyPlayerData MyPlayerData::detached() const {
    std::vector<uint8_t> bytes;
    plat::nrbf::serializeInto(*this, bytes);
    std::string why;
    auto back = plat::nrbf::deserialize<MyPlayerData>(bytes, &why);
    if (!back) {
        // Only a codec fault gets here; keep the record rather than lose it.
        plat::Log::error("The player record does not read back (" + why + "); kept as it is");
        return *this;
    }
    return std::move(*back);
}

std::string MyPlayerData::beyondTheGame() const {
    std::string out;
    auto check = [&](const char* what, std::size_t count, std::size_t most) {
        // A count equal to the limit passes; 1001 tasks give "1001 tasks (at most 1000)".
        if (count <= most) return;
        out += (out.empty() ? "" : ", ") + std::to_string(count) + " " + what + " (at most " + std::to_string(most) + ")";
    };
    check("homes", apartments.size(), kMaxHomes);
    check("cars", cars.size(), kMaxCars);
    check("tasks", tasks.size(), kMaxTasks);
    check("events", list_events.size(), kMaxEvents);
    // No amount of money is the nearest to "not a number"; such a file is not a save of the game.
    if (!std::isfinite(balance)) out += std::string(out.empty() ? "" : ", ") + "a balance of " + std::to_string(balance);
    return out;
}

std::string MyPlayerData::mendDays() {
    std::string out;
    auto mend = [&](const char* what, int32_t& value, int32_t least, int32_t most) {
        // dayWeek 9 becomes 7 and 0 becomes 1; a value in range adds no text.
        const int32_t sound = std::clamp(value, least, most);
        if (sound == value) return;
        out += (out.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(value) + " read as " +
               std::to_string(sound);
        value = sound;
    };
    mend("day", day, 1, std::numeric_limits<int32_t>::max());
    mend("dayWeek", dayWeek, 1, 7);
    return out;
}
