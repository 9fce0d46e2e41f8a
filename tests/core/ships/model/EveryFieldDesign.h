#pragma once
// The design of fixtures/every-field.json, set field by field, and where the fixture lies.

#include "core/ships/model/ShipDesign.h"

#include <string>

namespace orv::testing {

std::string everyFieldFixturePath();
std::string everyFieldFixtureText();
ShipDesign everyFieldDesign();

}  // namespace orv::testing
