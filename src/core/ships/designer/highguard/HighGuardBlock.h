#pragma once
// The High Guard block that closes the designer form: its heading and caption, one collapsible
// group per section (in highGuardSections() order) and the totals of the options.

#include <span>

namespace orv {

class DesignRowList;
struct HighGuardSection;

// The sections in form order.
std::span<const HighGuardSection* const> highGuardSections();

void appendHighGuardBlock(DesignRowList& rows);

}  // namespace orv
