#pragma once
// The two ways a universe's saves reach the disk: written before the save returns, or by the
// background writer on a task runner. Tests of saving run under both, so that a fault of one
// path cannot hide behind the other.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orv::testing {

enum class Writes { atOnce, inBackground };

inline const auto kBothWriteModes = ::testing::Values(Writes::atOnce, Writes::inBackground);

inline std::string writeModeName(const ::testing::TestParamInfo<Writes>& info) {
    return info.param == Writes::atOnce ? "AtOnce" : "InBackground";
}

inline void PrintTo(Writes writes, std::ostream* out) {
    *out << (writes == Writes::atOnce ? "written at once" : "written in the background");
}

}  // namespace orv::testing
