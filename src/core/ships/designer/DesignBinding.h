#pragma once
// A two-way binding of a form row to one value of the design: how the row reads the value it
// shows and how it writes a new one back. Plain fields, fields of the nested High Guard and
// software records, and converting bindings (ConvertingBindings.h) are all such pairs.

#include "core/ships/model/ShipDesign.h"

#include <functional>
#include <utility>

namespace orv {

template <class T>
struct DesignBinding {
    std::function<T(const ShipDesign&)> get;
    std::function<void(ShipDesign&, T)> set;
};

namespace detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Type = T;
};
}  // namespace detail

// A field of the design: bindField<&ShipDesign::tonnage>().
template <auto Field>
DesignBinding<typename detail::MemberOf<decltype(Field)>::Type> bindField() {
    using T = typename detail::MemberOf<decltype(Field)>::Type;
    return {[](const ShipDesign& d) { return d.*Field; },
            [](ShipDesign& d, T value) { d.*Field = std::move(value); }};
}

// A field of a nested record: bindField<&ShipDesign::highGuard, &HighGuardOptions::moduleTonnage>().
template <auto Record, auto Field>
DesignBinding<typename detail::MemberOf<decltype(Field)>::Type> bindField() {
    using T = typename detail::MemberOf<decltype(Field)>::Type;
    return {[](const ShipDesign& d) { return (d.*Record).*Field; },
            [](ShipDesign& d, T value) { (d.*Record).*Field = std::move(value); }};
}

}  // namespace orv
