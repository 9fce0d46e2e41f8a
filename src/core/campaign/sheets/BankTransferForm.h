#pragma once
// Money moved between a Traveller's cash and bank. The form holds the Traveller's id and reads
// the Traveller from the universe at every use; a transfer is one edit of the Traveller, saved
// once, refused before anything changes when the Traveller is gone or a balance would leave the
// 64-bit range.

#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class VelmariUniverse;
struct Traveller;

class BankTransferForm {
public:
    enum class Direction { toBank, toCash };
    // "Cash → Bank", "Bank → Cash"
    static std::string_view label(Direction direction);

    BankTransferForm(VelmariUniverse& universe, Uuid travellerID);

    Direction direction = Direction::toBank;
    std::int64_t amount = 0;

    const Traveller* traveller() const;
    // The balance the direction takes from; none when the Traveller is gone.
    std::optional<std::int64_t> available() const;
    // "Cash: Cr1,000    Bank: Cr0", grouped in the current locale.
    std::string balancesText() const;
    // "Only Cr1,000 available." while the amount is above what is available; empty otherwise.
    std::string shortfallText() const;
    // An amount of at least 1, no more than available, whose results fit.
    bool canTransfer() const;
    // Moves the amount when it can and sets it back to 0; false when nothing moved.
    bool transfer();

private:
    VelmariUniverse& universe_;
    Uuid travellerID_;
};

}  // namespace orv
