#pragma once
// One of the day's offers on the map: a race, a side job, a free event,
// company news or an audit or raid of one of the player's companies.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "content/Car.h"
#include "content/Enums.h"
#include "platform/OrderedDict.h"
#include "platform/Reflect.h"

class CityEvent {
public:
    static constexpr std::string_view kTypeName = "CityEvent";

    std::string id;           // "event_" + index in the day; also its map marker's name
    std::string idImage;
    std::string nameEvent;    // empty: the event was not made
    std::string description;
    std::string idPoint;      // place id, or "Race1_Start".."Race3_Start"
    std::string idCompany;
    std::shared_ptr<Car> carRace;  // the catalogue row of the opponent's model
    typeEvent type = typeEvent::none;
    modeEvent mode = modeEvent::none;
    bool audit_tax = false;
    bool audit_fire = false;
    bool audit_immigration = false;
    bool bandit_raid = false;
    int32_t level = 0;
    double needMoney = 0;
    double needPetrol = 0;
    double bonus_money = 0;
    float bonus_energy = 0;
    float bonus_emotions = 0;
    float bonus_food = 0;
    float bonus_petrol = 0;
    float bonus_moves = 0;
    float bonus_eggs = 0;
    float bonus_bombs = 0;
    plat::OrderedDict<std::string, int32_t> dict_bonus_points;

    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &CityEvent::id),
            plat::field("idImage", &CityEvent::idImage),
            plat::field("nameEvent", &CityEvent::nameEvent),
            plat::field("description", &CityEvent::description),
            plat::field("idPoint", &CityEvent::idPoint),
            plat::field("idCompany", &CityEvent::idCompany),
            plat::field("carRace", &CityEvent::carRace),
            plat::field("type", &CityEvent::type),
            plat::field("mode", &CityEvent::mode),
            plat::field("audit_tax", &CityEvent::audit_tax),
            plat::field("audit_fire", &CityEvent::audit_fire),
            plat::field("audit_immigration", &CityEvent::audit_immigration),
            plat::field("bandit_raid", &CityEvent::bandit_raid),
            plat::field("level", &CityEvent::level),
            plat::field("needMoney", &CityEvent::needMoney),
            plat::field("needPetrol", &CityEvent::needPetrol),
            plat::field("bonus_money", &CityEvent::bonus_money),
            plat::field("bonus_energy", &CityEvent::bonus_energy),
            plat::field("bonus_emotions", &CityEvent::bonus_emotions),
            plat::field("bonus_food", &CityEvent::bonus_food),
            plat::field("bonus_petrol", &CityEvent::bonus_petrol),
            plat::field("bonus_moves", &CityEvent::bonus_moves),
            plat::field("bonus_eggs", &CityEvent::bonus_eggs),
            plat::field("bonus_bombs", &CityEvent::bonus_bombs),
            plat::field("dict_bonus_points", &CityEvent::dict_bonus_points),
        };
    }
};
