#pragma once
// The steps of the designer form, in form order. Each is a function that adds its rows to the
// list (DesignRowList.h); the form model calls them all after every change of the design.

#include <span>

namespace orv {

class DesignRowList;

using DesignFormStep = void (*)(DesignRowList& rows);

// The form's title, then Step 1 to Step 13 and the High Guard block, as far as they are built.
std::span<const DesignFormStep> designFormSteps();

// The window's title and subtitle.
void appendFormTitle(DesignRowList& rows);

}  // namespace orv
