#pragma once
// Builds one High Guard section of the form from its table: a collapsible group "hg.<id>"
// holding one form row per descriptor, in table order, each shown while its condition holds.

namespace orv {

class DesignRowList;
struct HighGuardSection;

void appendHighGuardSection(DesignRowList& rows, const HighGuardSection& section);

}  // namespace orv
