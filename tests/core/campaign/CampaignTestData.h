#pragma once
// Campaign objects for the campaign tests, as JSON text.

#include "core/campaign/CampaignJson.h"
#include "core/model/HexData.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace orv::testing {

inline constexpr const char* kCampaignId = "0D7C3B7E-4E3A-4B0B-9C52-6B2F4F3B8A11";
inline constexpr const char* kTravellerId = "5E0A7B7B-1C2D-4E5F-8A9B-0C1D2E3F4A5B";
inline constexpr const char* kNoteId = "A1A1A1A1-B2B2-4C3C-8D4D-E5E5E5E5E5E5";
inline constexpr const char* kDateJson =
    R"({"id": "11111111-2222-4333-8444-555555555555", "day": 12, "year": 1105, "hour": 5, "minute": 7})";
// 2025-02-03T09:00:00Z, the time a test reads at.
inline constexpr double kReadingTime = 760266000;

// The four keys a campaign needs, then `more` (each member with its leading comma).
inline std::string campaignJson(std::string_view more = "") {
    return std::string(R"({"id": ")") + kCampaignId +
           R"(", "name": "Spinward Run", "code": "SPIN", "date": )" + kDateJson + std::string(more) + "}";
}

inline std::string noteJson(std::string_view id = kNoteId, std::string_view more = "") {
    return std::string(R"({"id": ")") + std::string(id) +
           R"(", "campaignCode": "SPIN", "number": 3, "date": )" + kDateJson + R"(, "title": "Arrival")" +
           std::string(more) + "}";
}

inline std::string hexJson() {
    HexData hex;
    hex.id = *Uuid::parse("22222222-3333-4444-8555-666666666666");
    hex.coordinates = {-1, 2, 5, 7};
    hex.notes = "Highport";
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    writeJson(w, hex);
    return *w.finish();
}

inline CampaignReading readingAt(CreatedForm form = CreatedForm::internetDateTime, Log* log = nullptr) {
    return CampaignReading{form, RealTime{kReadingTime}, log};
}

inline Result<Campaign> readCampaignText(std::string_view text,
                                         const CampaignReading& reading = readingAt()) {
    return decodeJson(text, [&](const JsonValue& v) { return readCampaign(v, reading); });
}

inline std::string campaignText(const Campaign& campaign, CreatedForm form = CreatedForm::internetDateTime,
                                JsonWriter::KeyOrder order = JsonWriter::KeyOrder::AsWritten) {
    JsonWriter w(order);
    writeJson(w, campaign, form);
    auto text = w.finish();
    EXPECT_TRUE(text.ok()) << text.error();
    return text.ok() ? *text : std::string();
}

// The compact text of the member `key` of the object in `text`, or "" when it has none.
inline std::string memberJson(std::string_view text, std::string_view key) {
    auto member = decodeJson(text, [&](const JsonValue& v) {
        auto found = v.asObject().find(key);
        return found ? found->toJson() : std::string();
    });
    return member.ok() ? *member : std::string();
}

}  // namespace orv::testing

namespace orv {
// Failures show a campaign as its JSON.
inline void PrintTo(const Campaign& campaign, std::ostream* out) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    writeJson(w, campaign, CreatedForm::referenceSeconds);
    auto text = w.finish();
    *out << (text.ok() ? *text : "unwritable: " + text.error());
}
}  // namespace orv
