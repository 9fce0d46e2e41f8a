#pragma once
// Checks the High Guard section tests share: a table of readouts, each of its own design, and
// the rows a group shows or that follow a row.

#include "core/ships/designer/DesignFormHarness.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orv::testing {

// A readout of a design: the key of its card and the text it shows.
struct Readout {
    const char* name;
    std::function<void(ShipDesign&)> start;
    const char* key;
    const char* text;
};

inline void expectReadouts(const std::vector<Readout>& cases) {
    for (const Readout& c : cases) {
        SCOPED_TRACE(c.name);
        DesignFormHarness f(c.start);
        EXPECT_TRUE(f.shown(c.key));
        EXPECT_EQ(f.text(c.key), c.text);
    }
}

// The keys of a group's rows that are shown, in form order.
inline std::vector<std::string> shownRows(const DesignFormHarness& f, const std::string& group) {
    std::vector<std::string> keys;
    for (const DesignRow& row : f.form.rows())
        if (row.group == group && row.shown)
            keys.push_back(row.key);
    return keys;
}

// The keys of the `count` rows that follow `key` in form order, shown or not.
inline std::vector<std::string> keysAfter(const DesignFormHarness& f, const std::string& key,
                                          std::size_t count) {
    const std::vector<DesignRow>& rows = f.form.rows();
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].key == key) {
            for (std::size_t j = i + 1; j < rows.size() && keys.size() < count; ++j)
                keys.push_back(rows[j].key);
            break;
        }
    return keys;
}

}  // namespace orv::testing
