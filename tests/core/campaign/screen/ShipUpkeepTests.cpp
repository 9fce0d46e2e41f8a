/*
 * Covers the monthly cost of maintenance and life support, the button that offers it, and its
 * payment. A month's cost comes from the ship design, while the Campaign holds the credits and one
 * marker per kind of upkeep. Each payment debits one month and raises that marker by one, whether
 * or not anything is owed, and an overflow in either number refuses the whole payment.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/Refuelling.h"
#include "core/campaign/screen/ShipUpkeep.h"

#include "ShipFuelFixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

TEST(ShipUpkeep, MonthlyAmounts) {
    // A month is the price ÷ 13,000: 37,000,000 gives 2846.15, so 2846.
    EXPECT_EQ(monthlyMaintenanceFor(37'000'000, false), 2846);
    // The discount applies before rounding: 2846.15 × 0.9 = 2561.54 gives 2562, whereas
    // discounting the rounded 2846 would give 2561.
    EXPECT_EQ(monthlyMaintenanceFor(37'000'000, true), 2562);
    EXPECT_EQ(monthlyMaintenanceFor(6500, false), 1);  // 0.5 away from zero
    EXPECT_EQ(monthlyMaintenanceFor(1e30, false), std::nullopt);
    ShipDesign ship;
    ship.tonnage = 100;
    const auto expected = "Pay Maintenance (Cr" + std::to_string(*monthlyMaintenanceFor(ship.totalCost(), false)) + ")";
    EXPECT_EQ(upkeepButtonLabel(&ship, Upkeep::maintenance), expected);
    EXPECT_EQ(monthlyUpkeepCost(nullptr, Upkeep::lifeSupport), 0);
    EXPECT_EQ(upkeepButtonLabel(nullptr, Upkeep::lifeSupport), "Pay Life Support (Cr0)");
    EXPECT_FALSE(upkeepButtonEnabled(nullptr, Upkeep::lifeSupport));

    // A price too large for whole credits: "Cr—" and the button off.
    ShipDesign huge;
    huge.tonnage = std::numeric_limits<std::int64_t>::max() / 2;
    // Confirms that the amount really exceeds the 64-bit maximum of about 9.2e18; otherwise the
    // checks below would prove nothing.
    ASSERT_GT(huge.totalCost() / 13000, 1e19);
    EXPECT_EQ(monthlyUpkeepCost(&huge, Upkeep::maintenance), std::nullopt);
    EXPECT_EQ(upkeepButtonLabel(&huge, Upkeep::maintenance), "Pay Maintenance (Cr\u2014)");
    EXPECT_FALSE(upkeepButtonEnabled(&huge, Upkeep::maintenance));
}

TEST(ShipUpkeep, PaymentsAndMonthsOwed) {
    ShipDesign ship;
    ship.tonnage = 100;
    const std::int64_t month = *monthlyUpkeepCost(&ship, Upkeep::maintenance);
    const std::string paid = "Paid Cr" + std::to_string(month) + " in ship maintenance.";
    Campaign c;
    c.commonCredits = 10'000;
    c.date.year = 1105;
    c.date.day = 29;  // month index 14,366
    c.maintenanceAccruedMonth = 14'360;
    EXPECT_EQ(upkeepMonthsOwed(c, Upkeep::maintenance), 6);
    // One payment settles a single month, not the whole debt of 14,366 − 14,360 = 6.
    EXPECT_EQ(payUpkeep(c, &ship, Upkeep::maintenance), paid);
    EXPECT_EQ(c.maintenanceAccruedMonth, 14'361);
    EXPECT_EQ(upkeepMonthsOwed(c, Upkeep::maintenance), 5);
    EXPECT_EQ(c.commonCredits, 10'000 - month);

    // Nothing owed still debits and raises the marker; an unset marker owes nothing.
    c.lifeSupportAccruedMonth = -1;
    EXPECT_EQ(upkeepMonthsOwed(c, Upkeep::lifeSupport), 0);
    c.maintenanceAccruedMonth = 14'366;
    EXPECT_EQ(payUpkeep(c, &ship, Upkeep::maintenance), paid);
    EXPECT_EQ(c.maintenanceAccruedMonth, 14'367);
    // The marker is now one month ahead; the difference of -1 is reported as 0.
    EXPECT_EQ(upkeepMonthsOwed(c, Upkeep::maintenance), 0);

    // Past the lower 64-bit limit, or a marker at the top: refused, nothing changes.
    c.commonCredits = std::numeric_limits<std::int64_t>::min() + 100;
    Campaign before = c;
    EXPECT_EQ(payUpkeep(c, &ship, Upkeep::maintenance), std::string(kOutOfRangeMessage));
    EXPECT_EQ(c, before);
    // Credits return to 0 so that only the marker, which cannot be raised any further, can cause
    // the refusal.
    c.commonCredits = 0;
    c.lifeSupportAccruedMonth = std::numeric_limits<std::int64_t>::max();
    before = c;
    EXPECT_EQ(payUpkeep(c, &ship, Upkeep::lifeSupport), std::string(kOutOfRangeMessage));
    EXPECT_EQ(c, before);
}

}  // namespace
}  // namespace orv
