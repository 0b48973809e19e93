#pragma once
// The bank screen: the player's loan and deposit, the choice of one of the
// three loan terms, and the four money moves. It keeps nothing but the chosen
// term; every move goes to the account and the player is saved at once.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "player/SceneWiring.h"

namespace plat {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace plat
struct Bank;
class MyPlayer;
class SceneHub;

class Panel_Bank : public plat::ComponentOf<Panel_Bank> {
public:
    plat::Text *textAmountCredit = nullptr, *textAmountDeposit = nullptr;
    plat::Text *textPeriod_1 = nullptr, *textPeriod_2 = nullptr, *textPeriod_3 = nullptr;
    plat::Text *textInfo_1 = nullptr, *textInfo_2 = nullptr;
    plat::InputField *payCreditField = nullptr, *takeCreditField = nullptr;
    plat::InputField *takeAmountDepositField = nullptr, *putAmountDepositField = nullptr;
    plat::GameObject *focusPeriodObject_1 = nullptr, *focusPeriodObject_2 = nullptr, *focusPeriodObject_3 = nullptr;
    plat::Button *button_TakeCredit = nullptr, *button_MakePayCredit = nullptr;
    plat::Button *button_TakeAmountDeposit = nullptr, *button_PutAmountDeposit = nullptr;
    SceneHub* sceneControl = nullptr;
    MyPlayer* myPlayer = nullptr;
    int32_t selectedPeriod = 1;

    void load(const nlohmann::json& props) override;
    void awake() override { wireOnce(); }
    bool onMessage(const std::string& operation) override;

    void firstInit();
    void updatePeriod(int32_t n);
    void selectPeriod_1() { updatePeriod(1); }
    void selectPeriod_2() { updatePeriod(2); }
    void selectPeriod_3() { updatePeriod(3); }
    void changePayCreditAction() { updateActiveButtons(); }
    void changeTakeCreditAction() { updateActiveButtons(); }
    void changeTakeAmountDepositAction() { updateActiveButtons(); }
    void changePutAmountDepositAction() { updateActiveButtons(); }
    void makePayCreditAction();
    void takeCreditAction();
    void takeAmountDepositAction();
    void putAmountDepositAction();
    void updateActiveButtons();
    void updateInfoBank();
    void closePanel();
    void wireOnce();

private:
    Bank* bank() const;
    // Save, then the HUD's money label.
    void saved();
    SceneWiring wiring_;
    bool wired_ = false;
};
