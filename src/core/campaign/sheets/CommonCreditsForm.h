#pragma once
// The common credits sheet's form: the two amounts, every text the sheet shows, whether each
// button may be pressed, and the two transfers (CreditsTransfer.h), which take money from each
// eligible player's Traveller into the campaign's purse or split a total among them. It works on
// the selected campaign and the open universe, looked up at each use. A transfer waits for its
// campaign write before it is finished: meanwhile both buttons are disabled; afterwards its
// amount returns to 0, or a failure is shown and the amount stays.

#include "core/campaign/sheets/CreditsTransfer.h"
#include "core/util/Signal.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class Gamemastering;
class UniverseManager;
struct Campaign;

class CommonCreditsForm {
public:
    static constexpr std::string_view kTitle = "Common Credits";
    static constexpr std::string_view kNoPlayersTitle = "No Eligible Players";
    static constexpr std::string_view kNoPlayersSymbol = "person.2.slash";
    static constexpr std::string_view kNoPlayersDescription =
        "Salaried NPCs don't pool in or receive a share of common credits.";
    static constexpr std::string_view kPoolHeading = "Pool In Funds";
    static constexpr std::string_view kDistributeHeading = "Distribute Funds";
    static constexpr std::string_view kCr = "Cr";
    static constexpr std::string_view kPerPlayer = "per player";
    static constexpr std::string_view kTotal = "total";
    static constexpr std::string_view kPoolIn = "Pool In";
    static constexpr std::string_view kDistribute = "Distribute";
    static constexpr std::string_view kDone = "Done";

    CommonCreditsForm(Gamemastering& store, UniverseManager& manager);
    ~CommonCreditsForm();
    CommonCreditsForm(const CommonCreditsForm&) = delete;
    CommonCreditsForm& operator=(const CommonCreditsForm&) = delete;

    std::int64_t poolAmountPerPlayer = 0;
    std::int64_t distributeTotalAmount = 0;

    // N: the players who take part (their Traveller is in the open universe and is no NPC).
    std::size_t eligibleCount() const;

    // "Currently Cr…", only while a campaign is selected.
    std::optional<std::string> currentlyText() const;
    // The "No Eligible Players" placeholder stands in place of both sections.
    bool showsPlaceholder() const { return eligibleCount() == 0; }
    std::string poolCaption() const;
    std::string distributeCaption() const;
    // "Total: Cr…" while the amount is 1 or more (and the total fits).
    std::optional<std::string> poolTotalText() const;
    // "Cr… each", with the remainder that stays, while the total is 1 or more.
    std::optional<std::string> distributionPreview() const;
    // kAmountTooLargeText while a transfer of the amount would leave the 64-bit range.
    std::optional<std::string> poolError() const;
    std::optional<std::string> distributeError() const;

    bool canPool() const;
    bool canDistribute() const;

    // Start the transfer; nothing happens while it cannot run. Its end is told on `changed`.
    void pool();
    void distribute();

    // A transfer waits for its campaign write.
    bool busy() const { return busy_; }
    // Why the last transfer was not made (the store's sentence for a failed write), until the
    // next one starts.
    const std::optional<std::string>& failure() const { return failure_; }

    // A transfer ended: the amounts, busy() and failure() may have changed.
    Signal<> changed;

private:
    const Campaign* selectedCampaign() const;
    Result<CreditsTransfer> poolPlan() const;
    Result<CreditsTransfer> distributePlan() const;
    void run(Result<CreditsTransfer> plan, std::int64_t& amount);

    Gamemastering* store_;
    UniverseManager* manager_;
    bool busy_ = false;
    std::optional<std::string> failure_;
    // Lets a transfer that finishes after the form has gone find that out.
    std::shared_ptr<CommonCreditsForm*> self_;
};

}  // namespace orv
