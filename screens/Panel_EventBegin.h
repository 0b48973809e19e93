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
#include "player/SceneWiring.h"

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

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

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
    void wireOnce();

    // Why the event cannot start now ("Need car", "Need petrol", "Not enough
    // money"); "" when it can. The begin button shows it and is the guard.
    std::string refusal() const;

private:
    void startRace();
    void freeEvent();
    void sideJob();
    void companyNews();
    void payBribe();
    void refreshHud() const;
    void say(const std::string& text) const;

    SceneWiring wiring_;
    bool wired_ = false;
};
