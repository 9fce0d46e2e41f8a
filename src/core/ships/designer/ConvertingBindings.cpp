/*
 * Builds the get and set pairs through which controls edit optional fields as plain values. The
 * three single values share absentAs, which treats one chosen value as absence, while the mount
 * list has its own pair because an empty list must stay present.
 */
#include "core/ships/designer/ConvertingBindings.h"

#include <optional>
#include <utility>

namespace orv {

namespace {

// Reads an absent value as `empty`; writes `empty` as absent.
template <auto Field, class T>
DesignBinding<T> absentAs(T empty) {
    // Both lambdas hold their own copy of the marker value. A field that is present but equal to
    // it, such as a tonnage of 0, becomes absent once written back.
    return {[empty](const ShipDesign& d) { return (d.*Field).value_or(empty); },
            [empty](ShipDesign& d, T value) {
                if (value == empty)
                    d.*Field = std::nullopt;
                else
                    d.*Field = std::move(value);
            }};
}

}  // namespace

DesignBinding<std::vector<WeaponMount>> weaponMountsBinding() {
    return {[](const ShipDesign& d) { return d.weaponMounts.value_or(std::vector<WeaponMount>{}); },
            [](ShipDesign& d, std::vector<WeaponMount> mounts) { d.weaponMounts = std::move(mounts); }};
}

DesignBinding<std::string> carriedCraftNameBinding() {
    return absentAs<&ShipDesign::carriedCraftName>(std::string());
}

DesignBinding<std::int64_t> carriedCraftTonnageBinding() {
    return absentAs<&ShipDesign::carriedCraftTonnage>(std::int64_t{0});
}

DesignBinding<double> carriedCraftPriceBinding() {
    return absentAs<&ShipDesign::carriedCraftPrice>(0.0);
}

}  // namespace orv
