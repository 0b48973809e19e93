#pragma once
// The saved form of the player, the root record of "player.fun": 59 members,
// all but three of them the live player's own (PlayerRecord). Built from the
// live MyPlayer; its collections are the player's own objects, not copies.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/structInventoryItem.h"
#include "platform/Reflect.h"
#include "player/PlayerRecord.h"

class MyPlayer;

struct MyPlayerData : PlayerRecord {
    // Text of its own, so neither renaming the struct nor using the SavedPlayer alias changes it.
    static constexpr std::string_view kTypeName = "MyPlayerData";

    std::optional<std::vector<float>> position;  // never set: always null
    std::vector<std::string> apartments;         // the home ids in the player's order
    std::vector<structInventoryItem> items;      // always empty

    // Has to be asked for, since declaring the constructor below removes the implicit one. It
    // leaves the numbers at zero except day, dayWeek and coefPoints, which start at 1.
    MyPlayerData() = default;
    // The record of the live player.
    explicit MyPlayerData(const MyPlayer& player);
    // The constructor is explicit, so a MyPlayer does not turn into a record silently; this is the
    // named way to ask for one.
    static MyPlayerData fromPlayer(const MyPlayer& player) { return MyPlayerData(player); }

    // A copy that shares no object with this one, exactly as a write and a
    // read of the file give it (null texts, shared objects and all).
    MyPlayerData detached() const;

    // Far beyond what a game makes (the city has a dozen homes, the task
    // table 132 tasks, a day a handful of events); a file holding more is
    // not a save of this game.
    static constexpr std::size_t kMaxHomes = 1000;
    static constexpr std::size_t kMaxCars = 10000;
    static constexpr std::size_t kMaxTasks = 1000;
    static constexpr std::size_t kMaxEvents = 1000;
    // What the record holds beyond those counts; empty when nothing.
    std::string beyondTheGame() const;
    // Days a hand-edited file holds outside the calendar, set to the nearest
    // day there is (day from 1, dayWeek 1..7); says what it changed.
    std::string mendDays();

    static constexpr auto fields() {
        return fieldsWith(std::tuple{
            plat::field("position", &MyPlayerData::position),
            plat::field("apartments", &MyPlayerData::apartments),
            plat::field("items", &MyPlayerData::items),
        });
    }
};

// The name the rest of the player code grew up with.
using SavedPlayer = MyPlayerData;
