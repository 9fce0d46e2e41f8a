#pragma once
// The notes header's two actions on the whole log: End Session (a dated note saying the session
// ended, its title stamped with the real date and time) and Reorder (numbers 1, 2, … in date
// order). Each is one edit of the campaign, one write.

#include "core/util/Uuid.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Gamemastering;
struct Campaign;
struct CampaignNote;

using WallClock = std::function<std::chrono::system_clock::time_point()>;

// The locale's short numeric date and short time of `time` ("12/27/26, 4:05 PM" in en_US), in the
// time zone `timeZone` (an IANA id; empty: the user's own).
std::string shortDateTimeText(std::chrono::system_clock::time_point time, std::string_view timeZone = {});

// The session-end note of `campaign`: numbered after its highest note, on its date, titled
// "End of session (RL Date: …)" with `now`.
CampaignNote sessionEndNote(const Campaign& campaign, std::chrono::system_clock::time_point now,
                            std::string_view timeZone = {});
// Appends it to the campaign `campaignID`; false when the campaign is gone.
bool endSession(Gamemastering& store, const Uuid& campaignID, const WallClock& now, std::string_view timeZone = {});

// The numbers Reorder gives: for each note (by position) its place in the stable order by
// (date, number), counted from 1.
std::vector<std::int64_t> renumberedNoteNumbers(const Campaign& campaign);
// Gives every note whose number differs its new number, in one edit. True when one changed.
bool renumberNotes(Gamemastering& store, const Uuid& campaignID);

}  // namespace orv
