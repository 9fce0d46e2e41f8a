/*
 * Moves a sum between a Traveller's cash and bank, and words the balances and the shortfall. Every
 * method looks the Traveller up by id or relies on one that does, so the texts and checks follow
 * the universe as it is now. The transfer runs only after canTransfer has accepted the same amount
 * and direction.
 */
#include "core/campaign/sheets/BankTransferForm.h"

#include "core/travellers/Traveller.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/CheckedMath.h"
#include "core/util/TextServices.h"

namespace orv {

std::string_view BankTransferForm::label(Direction direction) {
    return direction == Direction::toBank ? "Cash \u2192 Bank" : "Bank \u2192 Cash";
}

BankTransferForm::BankTransferForm(VelmariUniverse& universe, Uuid travellerID)
    : universe_(universe), travellerID_(travellerID) {}

const Traveller* BankTransferForm::traveller() const { return universe_.find<Traveller>(travellerID_); }

std::optional<std::int64_t> BankTransferForm::available() const {
    const Traveller* t = traveller();
    if (!t)
        return std::nullopt;
    return direction == Direction::toBank ? t->cash : t->bank;
}

std::string BankTransferForm::balancesText() const {
    const Traveller* t = traveller();
    if (!t)
        return {};
    return "Cash: Cr" + TextServices::formatInteger(t->cash) + "    Bank: Cr" + TextServices::formatInteger(t->bank);
}

std::string BankTransferForm::shortfallText() const {
    const auto have = available();
    // With 1,000 available, an amount of 1,000 gives no text and 1,001 gives the message.
    if (!have || *have >= amount)
        return {};
    return "Only Cr" + TextServices::formatInteger(*have) + " available.";
}

bool BankTransferForm::canTransfer() const {
    const Traveller* t = traveller();
    const auto have = available();
    if (!t || !have || amount < 1 || amount > *have)
        return false;
    const std::int64_t to = direction == Direction::toBank ? t->bank : t->cash;
    return checkedAdd(to, amount).has_value();  // the source only falls, to no less than 0
}

bool BankTransferForm::transfer() {
    if (!canTransfer())
        return false;
    // The sum and the direction are copied into locals so that the edit captures plain values and
    // not the form.
    const std::int64_t a = amount;
    const bool toBank = direction == Direction::toBank;
    (void)universe_.edit<Traveller>(
        travellerID_,
        [a, toBank](Traveller& t) {
            std::int64_t& from = toBank ? t.cash : t.bank;
            std::int64_t& to = toBank ? t.bank : t.cash;
            // Neither step can overflow, since canTransfer has checked both, and the two balances
            // keep the same total.
            from -= a;
            to += a;
        },
        SaveMode::now);
    // An amount of 0 fails canTransfer, so a second call moves nothing until a new amount is
    // entered.
    amount = 0;
    return true;
}

}  // namespace orv
