/*
 * Declares the bank screen and the table through which the scene reaches it by name. The scene
 * fills the widget pointers and calls the listed operations; firstInit comes first, as it supplies
 * the player the others work on. Changes to the fields lead to updateActiveButtons and the term
 * buttons to updatePeriod, while the four money operations change the account and then refresh
 * both the buttons and the texts.
 */
#pragma once
// The bank screen: the player's loan and deposit, the choice of one of the
// three loan terms, and the four money moves. It keeps nothing but the chosen
// term; every move goes to the account and the player is saved at once.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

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
    // The loan and deposit totals. These and the other widget pointers are filled by the scene and
    // not owned; the code tests each for null, so a missing widget is skipped.
    plat::Text *textAmountCredit = nullptr, *textAmountDeposit = nullptr;
    plat::Text *textPeriod_1 = nullptr, *textPeriod_2 = nullptr, *textPeriod_3 = nullptr;
    plat::Text *textInfo_1 = nullptr, *textInfo_2 = nullptr;
    // Amounts are read from these fields when needed and never kept, so the text in the field is
    // the only copy.
    plat::InputField *payCreditField = nullptr, *takeCreditField = nullptr;
    plat::InputField *takeAmountDepositField = nullptr, *putAmountDepositField = nullptr;
    // Marks of the chosen term, matched by number with textPeriod_1 to textPeriod_3; at most one
    // is active after updatePeriod.
    plat::GameObject *focusPeriodObject_1 = nullptr, *focusPeriodObject_2 = nullptr, *focusPeriodObject_3 = nullptr;
    plat::Button *button_TakeCredit = nullptr, *button_MakePayCredit = nullptr;
    plat::Button *button_TakeAmountDeposit = nullptr, *button_PutAmountDeposit = nullptr;
    SceneHub* sceneControl = nullptr;
    // Not a scene link: firstInit takes it from the hub, and it stays null when there is no live
    // player.
    MyPlayer* myPlayer = nullptr;
    // Counts from 1 to 3 and is passed to Bank as it is for rates, limits and approval.
    int32_t selectedPeriod = 1;

    void firstInit();
    void updatePeriod(int32_t n);
    // The three terms get a method each without arguments, because plat::op registers them here as
    // plain calls.
    void selectPeriod_1() { updatePeriod(1); }
    void selectPeriod_2() { updatePeriod(2); }
    void selectPeriod_3() { updatePeriod(3); }
    // All four change handlers do the same full check, so it makes no difference which field was
    // edited.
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

    // The strings are the names the scene uses, separate from the C++ names: renaming a member is
    // harmless as long as its string stays. myPlayer and selectedPeriod are left out because the
    // code sets them itself.
    static constexpr auto sceneInterface() {
        using C = Panel_Bank;
        return std::tuple{
            plat::link("textAmountCredit", &C::textAmountCredit),
            plat::link("textAmountDeposit", &C::textAmountDeposit),
            plat::link("textPeriod_1", &C::textPeriod_1),
            plat::link("textPeriod_2", &C::textPeriod_2),
            plat::link("textPeriod_3", &C::textPeriod_3),
            plat::link("textInfo_1", &C::textInfo_1),
            plat::link("textInfo_2", &C::textInfo_2),
            plat::link("payCreditField", &C::payCreditField),
            plat::link("takeCreditField", &C::takeCreditField),
            plat::link("takeAmountDepositField", &C::takeAmountDepositField),
            plat::link("putAmountDepositField", &C::putAmountDepositField),
            plat::link("focusPeriodObject_1", &C::focusPeriodObject_1),
            plat::link("focusPeriodObject_2", &C::focusPeriodObject_2),
            plat::link("focusPeriodObject_3", &C::focusPeriodObject_3),
            plat::link("button_TakeCredit", &C::button_TakeCredit),
            plat::link("button_MakePayCredit", &C::button_MakePayCredit),
            plat::link("button_TakeAmountDeposit", &C::button_TakeAmountDeposit),
            plat::link("button_PutAmountDeposit", &C::button_PutAmountDeposit),
            plat::linkOrFind("sceneControl", &C::sceneControl),
            plat::op("firstInit", &C::firstInit),
            plat::op("selectPeriod_1", &C::selectPeriod_1),
            plat::op("selectPeriod_2", &C::selectPeriod_2),
            plat::op("selectPeriod_3", &C::selectPeriod_3),
            plat::op("changePayCreditAction", &C::changePayCreditAction),
            plat::op("changeTakeCreditAction", &C::changeTakeCreditAction),
            plat::op("changeTakeAmountDepositAction", &C::changeTakeAmountDepositAction),
            plat::op("changePutAmountDepositAction", &C::changePutAmountDepositAction),
            plat::op("makePayCreditAction", &C::makePayCreditAction),
            plat::op("takeCreditAction", &C::takeCreditAction),
            plat::op("takeAmountDepositAction", &C::takeAmountDepositAction),
            plat::op("putAmountDepositAction", &C::putAmountDepositAction),
            plat::op("closePanel", &C::closePanel)};
    }

private:
    // Null when there is no player yet or the player has no account; callers test it before
    // touching the account.
    Bank* bank() const;
    // Save, then the HUD's money label.
    void saved();
};
