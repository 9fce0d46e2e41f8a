// The designer form over any design a file can hold: its rows are built without a rule running,
// every row has a key of its own and sits in a group built before it, and removing a mount
// through its block takes that mount alone (a file may repeat a mount's id), leaving a design
// that still writes.

#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/ships/designer/WeaponMountBlock.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "designer form: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

void checkRows(const orv::ShipDesignForm& form) {
    std::unordered_set<std::string> keys;
    for (const orv::DesignRow& row : form.rows()) {
        if (!row.group.empty() && !keys.contains(row.group))
            fault("a row outside a group built before it:", row.key);
        if (!keys.insert(row.key).second)
            fault("two rows share a key:", row.key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto design = orv::decodeShipDesign(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!design.ok())
        return 0;
    orv::ShipDesignerSession session(*design);
    orv::ShipDesignForm form(session);
    if (!(session.design() == *design))
        fault("building the form changed the design");
    checkRows(form);

    if (!design->weaponMounts || design->weaponMounts->empty())
        return 0;
    // The last mount: with a repeated id, the one a search by id alone would not find first.
    const std::size_t last = design->weaponMounts->size() - 1;
    const auto slots = orv::weaponMountSlots(*design->weaponMounts);
    if (!form.press(orv::weaponMountKey(slots[last]) + ".remove"))
        fault("a mount's remove button took no press");
    if (!session.lastRun().settled)
        fault("the rules did not settle");
    const auto& after = *session.design().weaponMounts;
    if (after.size() != last)
        fault("removing one mount did not leave the others");
    for (std::size_t i = 0; i < last; ++i)
        if (!(after[i] == (*design->weaponMounts)[i]))
            fault("removing a mount changed another");
    checkRows(form);
    if (!orv::encodeShipDesign(session.design()).ok())
        fault("the design no longer writes");
    return 0;
}
