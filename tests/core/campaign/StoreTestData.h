#pragma once
// Campaign lists on disk and a recorder of the store's notifications, for the store's tests.

#include "core/campaign/CampaignTestData.h"
#include "core/campaign/Gamemastering.h"
#include "core/util/Uuid.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::testing {

// A campaign object with its own id and the given code, then `more` (each member with its
// leading comma).
inline std::string listed(const std::string& code, const std::string& more = "") {
    return R"({"id": ")" + Uuid::random().toString() + R"(", "name": "Campaign )" + code + R"(", "code": ")" + code +
           R"(", "created": "2024-05-06T07:08:09Z", "date": )" + kDateJson + more + "}";
}

inline Campaign made(std::string code, std::optional<Uuid> universe = std::nullopt) {
    Campaign c;
    c.created = RealTime{kReadingTime};  // whole seconds, as the list writes them
    c.name = "Campaign " + code;
    c.code = std::move(code);
    c.universeID = universe;
    return c;
}

// The file's bytes, or nullopt when there is none.
inline std::optional<std::string> fileText(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return std::nullopt;
    return TempFolder::read(path);
}

// Every notification, in order.
struct Changes {
    explicit Changes(Gamemastering& store)
        : connection(store.changed.connect([this](const CampaignChange& c) { seen.push_back(c); })) {}
    std::vector<CampaignChange> seen;
    ScopedConnection connection;
};

// Every write that ended, in order.
struct Writes {
    explicit Writes(Gamemastering& store)
        : connection(store.saved.connect([this](const CampaignSaveOutcome& o) { seen.push_back(o); })) {}
    std::vector<CampaignSaveOutcome> seen;
    ScopedConnection connection;
};

// The codes of the campaigns shown, in order.
inline std::vector<std::string> codes(const Gamemastering& store) {
    std::vector<std::string> out;
    for (const Campaign& c : store.campaigns())
        out.push_back(c.code);
    return out;
}

}  // namespace orv::testing
