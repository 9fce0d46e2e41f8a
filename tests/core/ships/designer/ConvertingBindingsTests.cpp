/*
 * Checks bindings whose get and set translate between optional fields of a design and the plain
 * values an input control works with. An absent field reads as zero, an empty string or an empty
 * list; on writing, the carried craft fields turn that value back into absent, while the mount
 * list stays present.
 */
#include "core/ships/designer/ConvertingBindings.h"
#include "core/ships/designer/DefaultShipDesign.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ConvertingBindings, CarriedCraftFieldsReadAbsentAsEmptyAndStoreEmptyAsAbsent) {
    ShipDesign d = defaultShipDesign();
    const auto tonnage = carriedCraftTonnageBinding();
    EXPECT_EQ(tonnage.get(d), 0);
    tonnage.set(d, 1);
    EXPECT_EQ(d.carriedCraftTonnage, 1);
    tonnage.set(d, 0);
    EXPECT_FALSE(d.carriedCraftTonnage.has_value());
    // Exactly zero means absent; a negative number is stored as it is.
    tonnage.set(d, -3);
    EXPECT_EQ(d.carriedCraftTonnage, -3);

    const auto name = carriedCraftNameBinding();
    EXPECT_EQ(name.get(d), "");
    // A single space is not empty, so the name is kept untrimmed.
    name.set(d, " ");
    EXPECT_EQ(d.carriedCraftName, " ");
    name.set(d, "");
    EXPECT_FALSE(d.carriedCraftName.has_value());

    const auto price = carriedCraftPriceBinding();
    EXPECT_EQ(price.get(d), 0.0);
    price.set(d, 0.5);
    EXPECT_EQ(d.carriedCraftPrice, 0.5);
    price.set(d, 0.0);
    EXPECT_FALSE(d.carriedCraftPrice.has_value());
}

TEST(ConvertingBindings, TheMountListIsWrittenBackPresentEvenWhenEmpty) {
    ShipDesign d = defaultShipDesign();
    d.weaponMounts.reset();
    const auto mounts = weaponMountsBinding();
    EXPECT_TRUE(mounts.get(d).empty());
    // Writing back what was just read is enough to turn an absent list into a present, empty one.
    mounts.set(d, mounts.get(d));
    ASSERT_TRUE(d.weaponMounts.has_value());
    EXPECT_TRUE(d.weaponMounts->empty());

    WeaponMount m;
    mounts.set(d, {m});
    EXPECT_EQ(mounts.get(d), std::vector{m});
}

}  // namespace
}  // namespace orv
