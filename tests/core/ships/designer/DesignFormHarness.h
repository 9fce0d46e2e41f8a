#pragma once
// The whole designer form over a session, for the step tests: the default design changed by
// `start` (no change rule runs on it, as for a design read from a file), the rows by key and
// the form's inputs.

#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv::testing {

struct DesignFormHarness {
    explicit DesignFormHarness(const std::function<void(ShipDesign&)>& start = {})
        : session(designFrom(start)), form(session) {}

    static ShipDesign designFrom(const std::function<void(ShipDesign&)>& start) {
        TextServices::setLocale("en_US");
        ShipDesign d = defaultShipDesign();
        if (start)
            start(d);
        return d;
    }

    const ShipDesign& design() const { return session.design(); }
    const DesignRow& row(const std::string& key) const {
        const DesignRow* found = form.find(key);
        EXPECT_NE(found, nullptr) << key;
        static const DesignRow missing;
        return found ? *found : missing;
    }
    std::string text(const std::string& key) const { return row(key).text; }
    bool shown(const std::string& key) const { return row(key).shown; }
    std::vector<bool> optionsEnabled(const std::string& key) const {
        std::vector<bool> enabled;
        for (const DesignOption& option : row(key).options)
            enabled.push_back(option.enabled);
        return enabled;
    }

    ShipDesignerSession session;
    ShipDesignForm form;
};

}  // namespace orv::testing
