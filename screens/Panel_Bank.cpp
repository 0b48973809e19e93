/*
 * Shows the player's loan and deposit and moves whole-dollar amounts between the balance and the
 * account. firstInit finds the player and makes sure an account exists; until it has run, bank()
 * gives null and the money operations do nothing. Typing in a field or choosing a term only
 * rejudges the buttons and redraws the texts. Each money operation reads its field, hands the
 * amount to the Bank object, saves, clears the field and redraws. The limits and rates come from
 * Bank, so this code holds no banking rules of its own.
 */
#include "screens/Panel_Bank.h"

#include "content/Bank.h"
#include "content/GlobalFunctions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"
#include "screens/FieldAmount.h"

namespace {

// Colour of the terms not chosen; the chosen one turns white. The float divisor matters, as
// integer division would turn 74 / 255 into 0.
const plat::Color kTermIdle{74 / 255.0f, 172 / 255.0f, 247 / 255.0f, 1};

std::string loc(const std::string& s) { return GlobalFunctions::locText(s); }
std::string num(double v) { return plat::numberText(v); }
void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
void enable(plat::Button* b, bool on) {
    if (b) b->interactable = on;
}
void clearField(plat::InputField* f) {
    if (f) f->setText("");
}
// The whole dollars the bank moves for what was typed: the buttons judge this
// amount, and the operations move it.
double bankAmount(const plat::InputField* f) { return plat::roundHalfEven(fieldAmount(f)); }

}  // namespace

// The pointer is borrowed from the player's shared account, so fetch it anew in each operation
// instead of storing it.
Bank* Panel_Bank::bank() const { return myPlayer && myPlayer->bankData ? myPlayer->bankData.get() : nullptr; }

// Call this after the account has changed, because it writes the player as he is at that moment.
void Panel_Bank::saved() {
    if (!myPlayer) return;
    myPlayer->saveData(false);
    if (sceneControl) sceneControl->updateBalance();
}

// Wiring comes first because sceneControl is itself a linked field. The account must exist before
// updatePeriod, which already draws from it. Each call puts the term back to 1.
void Panel_Bank::firstInit() {
    wireOnce();
    myPlayer = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!myPlayer) {
        plat::Log::error("Bank screen: no player to show");
        return;
    }
    // A save without an account gets a new one rather than an empty screen.
    if (!myPlayer->bankData) myPlayer->bankData = std::make_shared<Bank>();
    updatePeriod(1);
    for (plat::InputField* f : {payCreditField, takeCreditField})
        if (f) f->contentType = plat::InputField::ContentType::IntegerNumber;
    Bank& b = *myPlayer->bankData;
    // Amounts are moved in whole dollars, so a rest below one dollar could not be typed: 0.4
    // rounds to 0. Such a rest is dropped, and the call with a change of 0 lets the account take
    // note of the new sum.
    if (b.summCredit > 0 && b.summCredit < 1) {
        b.summCredit = 0;
        b.updateSummCredit(*myPlayer, 0, false);
    }
    // Drawn a second time because updatePeriod ran before a small rest of the loan may have been
    // dropped.
    updateActiveButtons();
    updateInfoBank();
}

// Terms count from 1, the label and mark arrays from 0: term 2 lights index 1. The term is stored
// before the two redraws because both read it.
void Panel_Bank::updatePeriod(int32_t n) {
    selectedPeriod = n;
    updateInfoBank();
    updateActiveButtons();
    plat::Text* labels[] = {textPeriod_1, textPeriod_2, textPeriod_3};
    plat::GameObject* marks[] = {focusPeriodObject_1, focusPeriodObject_2, focusPeriodObject_3};
    // All three are reset first, so the term chosen before need not be remembered.
    for (int i = 0; i < 3; ++i) {
        if (labels[i]) labels[i]->color = kTermIdle;
        if (marks[i]) marks[i]->setActive(false);
    }
    if (n < 1 || n > 3) return;
    if (labels[n - 1]) labels[n - 1]->color = plat::Color::white();
    if (marks[n - 1]) marks[n - 1]->setActive(true);
}

// Everything is switched off first, so leaving early without an account leaves no button usable.
// All four fields are judged again on each call, since the balance and the term matter as well as
// the text just typed.
void Panel_Bank::updateActiveButtons() {
    for (plat::Button* b : {button_TakeCredit, button_MakePayCredit, button_TakeAmountDeposit, button_PutAmountDeposit})
        enable(b, false);
    const Bank* b = bank();
    if (!b || !myPlayer) return;
    const double repay = bankAmount(payCreditField);
    const double loan = bankAmount(takeCreditField);
    const double withdraw = bankAmount(takeAmountDepositField);
    const double deposit = bankAmount(putAmountDepositField);
    const double money = myPlayer->balance;

    // The label carries the rate of the chosen term, which is why a change of term has to come
    // through here too.
    if (button_TakeCredit)
        if (auto* label = button_TakeCredit->gameObject()->getComponentInChildren<plat::Text>(true))
            label->text = loc("Take credit at") + " " + num(b->getCreditRate(selectedPeriod)) + "%";

    // Repaying and depositing are checked against the player's money, a loan against the term, and
    // a withdrawal against the account alone.
    enable(button_MakePayCredit, b->canRepayCredit(repay, money));
    enable(button_TakeCredit, b->canTakeCredit(loan, selectedPeriod));
    enable(button_TakeAmountDeposit, b->canTakeDeposit(withdraw));
    enable(button_PutAmountDeposit, b->canPutDeposit(deposit, money));
}

void Panel_Bank::updateInfoBank() {
    const Bank* b = bank();
    if (!b) return;
    setText(textAmountCredit, num(b->summCredit) + "$");
    // One text line serves two states: with a debt it tells the payment and the days, without one
    // the loan limits of the chosen term.
    if (b->summCredit > 0) {
        setText(textInfo_1, loc("Loan payment every 7 days") + ": " + num(b->paymentCredit) + "$ " + loc("on") + " " +
                                num(b->daysCredit) + " " + loc("days"));
    } else {
        const auto [minLoan, maxLoan] = b->getMinMaxSummCredit(selectedPeriod);
        setText(textInfo_1, loc("Min amount") + " " + num(minLoan) + "$. " + loc("Max amount") + " " + num(maxLoan) + "$");
    }
    setText(textAmountDeposit, loc("Amount") + " " + num(b->summUnderPercents) + "$<size=60><color=#FFFFFF> (" +
                                   loc("under") + " " + num(b->actualPercentsForMySumm) + "%)</color></size>");
    if (b->paymentProfit > 0)
        setText(textInfo_2, loc("Payments every 7 days in the amount of") + " " + num(b->paymentProfit) + "$");
    else
        setText(textInfo_2, loc("Min amount") + " " + num(b->minSummUnderPercents) + "$. " + loc("Max amount") + " " +
                                num(b->maxSummUnderPercents) + "$");
}

// Approval depends on career points and the term, not on the amount. A refusal shows a message and
// leaves the account and the typed amount as they were.
void Panel_Bank::takeCreditAction() {
    Bank* b = bank();
    if (!b) return;
    if (!Bank::creditApproved(myPlayer->points_totalWork, selectedPeriod)) {
        // The number goes into the sentence before the translation lookup, so each threshold gives
        // locText a different string.
        const int32_t need = Bank::careerPointsForTerm(selectedPeriod);
        myPlayer->updateTextInfo(
            loc("You need at min " + std::to_string(need) + " career points for credit approval!"), "Info", true, true,
            false, false);
        return;
    }
    b->takeCredit(*myPlayer, bankAmount(takeCreditField), selectedPeriod);
    saved();
    clearField(takeCreditField);
    updateActiveButtons();
    updateInfoBank();
}

void Panel_Bank::makePayCreditAction() {
    Bank* b = bank();
    if (!b) return;
    // Read before the field is cleared below. The sign gives the direction: a typed 200 reaches
    // the account as -200 and lowers the debt.
    const double x = bankAmount(payCreditField);
    b->updateSummCredit(*myPlayer, -x, false);
    saved();
    clearField(payCreditField);
    updateInfoBank();
    updateActiveButtons();
}

void Panel_Bank::takeAmountDepositAction() {
    Bank* b = bank();
    if (!b) return;
    const double x = bankAmount(takeAmountDepositField);
    // Deposit and withdrawal share one account method: minus takes money out, plus in
    // putAmountDepositAction puts it in.
    b->updateSummUnderPercents(*myPlayer, -x, true);
    saved();
    clearField(takeAmountDepositField);
    updateInfoBank();
    updateActiveButtons();
}

void Panel_Bank::putAmountDepositAction() {
    Bank* b = bank();
    if (!b) return;
    const double x = bankAmount(putAmountDepositField);
    b->updateSummUnderPercents(*myPlayer, x, true);
    saved();
    clearField(putAmountDepositField);
    updateInfoBank();
    updateActiveButtons();
}

// The chosen term is not reset here; the next firstInit does that.
void Panel_Bank::closePanel() {
    wireOnce();
    gameObject()->setActive(false);
    if (sceneControl) sceneControl->setMode(modeGame::none);
}
