/*
 * Keeps one outfit as plain data: a key, an optional item id for each wearable part, a dictionary
 * for further slots, and two numbers. It has no logic of its own. fields() pairs members with
 * their names, so code that walks that tuple can handle the record without naming its members.
 */
#pragma once
// One saved look of the hero, a value record keyed by idLook.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/OrderedDict.h"
#include "platform/Reflect.h"

struct structClothesPlayer {
    static constexpr std::string_view kTypeName = "structClothesPlayer";
    static constexpr bool kValueType = true;
    using ExtraSets = plat::OrderedDict<std::string, std::string>;

    // An absent id and an empty string are two different states, so a reader has to check that the
    // optional holds a value before it looks at the text.
    std::optional<std::string> idLook;
    std::optional<std::string> idMainSet;
    // Clothing slot -> item id. Held by pointer as the file holds it: it may be
    // null, and copies of a look share one dictionary.
    std::shared_ptr<ExtraSets> list_extraSets;
    std::optional<std::string> idGlasses;
    std::optional<std::string> idSunglasses;
    std::optional<std::string> idWatches;
    std::optional<std::string> idHeadphones;
    std::optional<std::string> idHat;
    std::optional<std::string> idEarrings;
    std::optional<std::string> idChoker;
    std::optional<std::string> idBracelet;
    std::optional<std::string> idSkin;
    std::optional<std::string> idHead;
    std::optional<std::string> idHairstyle;
    std::optional<std::string> idBeard;
    // Unlike the ids, the two numbers have no absent state: a default-built look reads as 0 for
    // both.
    double price = 0;
    int32_t points_charm = 0;

    // A new member has to be added here too, or code that walks the tuple passes over it. The
    // strings stand apart from the C++ names: renaming a member alone leaves its key as it was.
    static constexpr auto fields() {
        return std::tuple{
            plat::field("idLook", &structClothesPlayer::idLook),
            plat::field("idMainSet", &structClothesPlayer::idMainSet),
            plat::field("list_extraSets", &structClothesPlayer::list_extraSets),
            plat::field("idGlasses", &structClothesPlayer::idGlasses),
            plat::field("idSunglasses", &structClothesPlayer::idSunglasses),
            plat::field("idWatches", &structClothesPlayer::idWatches),
            plat::field("idHeadphones", &structClothesPlayer::idHeadphones),
            plat::field("idHat", &structClothesPlayer::idHat),
            plat::field("idEarrings", &structClothesPlayer::idEarrings),
            plat::field("idChoker", &structClothesPlayer::idChoker),
            plat::field("idBracelet", &structClothesPlayer::idBracelet),
            plat::field("idSkin", &structClothesPlayer::idSkin),
            plat::field("idHead", &structClothesPlayer::idHead),
            plat::field("idHairstyle", &structClothesPlayer::idHairstyle),
            plat::field("idBeard", &structClothesPlayer::idBeard),
            plat::field("price", &structClothesPlayer::price),
            plat::field("points_charm", &structClothesPlayer::points_charm),
        };
    }
};
