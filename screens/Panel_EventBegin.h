#pragma once
// The start dialog of a city event: its level, text, prize, stake, petrol
// and bonus, the choice of the player's car for a race, and the begin button
// that carries the event out by its kind (race, side job, free event,
// company news or the bribe for an audit or raid).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace plat
struct Car;
class CityEvent;
class SceneHub;

class Panel_EventBegin : public plat::ComponentOf<Panel_EventBegin> {
public:
    SceneHub* sceneControl = nullptr;   // set by the opener
    std::shared_ptr<CityEvent> cityEvent;   // set by the opener
    std::shared_ptr<Car> currentCar;        // the owned car chosen for a race

    plat::Text *text_level = nullptr, *text_nameEvent = nullptr, *text_description = nullptr;
    plat::Text *text_profit = nullptr, *text_bet = nullptr, *text_needPetrol = nullptr, *text_nameCar = nullptr;
    plat::Image* img_bonus = nullptr;
    plat::Text *text_nameBonus = nullptr, *text_valueBonus = nullptr;
    plat::GameObject *list_info = nullptr, *list_profit = nullptr, *list_bet = nullptr, *list_points = nullptr;
    plat::GameObject *list_needPetrol = nullptr, *list_chooseCar = nullptr;
    plat::Button *button_begin = nullptr, *button_nextCar = nullptr, *button_backCar = nullptr;

    int32_t indexCar = 0;
    std::vector<std::shared_ptr<Car>> list_cars;

    void updateInfo();
    void getCars();
    void updateEnabledButtonsCar();
    void updateInfoCar();
    void updateBonus(const std::string& icon, const std::string& name, const std::string& value);
    void updateEnableButtons();
    void beginEventAction();
    void nextCatAction();
    void backCatAction();
    void closePanel();

    // Why the event cannot start now ("Need car", "Need petrol", "Not enough
    // money"); "" when it can. The begin button shows it and is the guard.
    std::string refusal() const;

    static constexpr auto sceneInterface() {
        using C = Panel_EventBegin;
        return std::tuple{
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::link("text_level", &C::text_level),
            plat::link("text_nameEvent", &C::text_nameEvent),
            plat::link("text_description", &C::text_description),
            plat::link("text_profit", &C::text_profit),
            plat::link("text_bet", &C::text_bet),
            plat::link("text_needPetrol", &C::text_needPetrol),
            plat::link("text_nameCar", &C::text_nameCar),
            plat::link("text_nameBonus", &C::text_nameBonus),
            plat::link("text_valueBonus", &C::text_valueBonus),
            plat::link("list_info", &C::list_info),
            plat::link("list_profit", &C::list_profit),
            plat::link("list_bet", &C::list_bet),
            plat::link("list_points", &C::list_points),
            plat::link("list_needPetrol", &C::list_needPetrol),
            plat::link("list_chooseCar", &C::list_chooseCar),
            plat::link("img_bonus", &C::img_bonus),
            plat::link("button_begin", &C::button_begin),
            plat::link("button_nextCar", &C::button_nextCar),
            plat::link("button_backCar", &C::button_backCar),
            plat::op("updateInfo", &C::updateInfo),
            plat::op("beginEventAction", &C::beginEventAction),
            plat::op("nextCatAction", &C::nextCatAction),
            plat::op("backCatAction", &C::backCatAction),
            plat::op("closePanel", &C::closePanel)};
    }

private:
    void startRace();
    void freeEvent();
    void sideJob();
    void companyNews();
    void payBribe();
    void refreshHud() const;
    void say(const std::string& text) const;

};
