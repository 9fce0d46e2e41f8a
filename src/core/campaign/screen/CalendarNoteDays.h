#pragma once
// The days that carry a calendar note in a campaign: a set of (year, day) kept up to date from the
// store's note changes, so drawing a month's grid asks 28 questions of a set and never walks the
// log, however long it is.

#include "core/campaign/CampaignNotes.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>

namespace orv {

struct Campaign;
struct RecordChanges;

class CalendarNoteDays {
public:
    // Every note of the campaign flagged for the calendar; empty for none.
    void rebuild(const Campaign* campaign);
    // Follows one edit of the campaign's notes: the ids inserted, changed and removed, looked up in
    // the campaign as it is now, among the notes it no longer shares with the log last seen (the
    // whole log only when one is not found there; nothing for a removal alone).
    void update(const Campaign& campaign, const RecordChanges& notes);

    bool hasNote(std::int64_t year, std::int64_t day) const;
    std::size_t noteCount() const { return dayOfNote_.size(); }

private:
    using Day = std::pair<std::int64_t, std::int64_t>;  // year, day
    void add(const Uuid& note, Day day);
    void drop(const Uuid& note);

    std::unordered_map<Uuid, Day> dayOfNote_;  // the flagged notes
    std::map<Day, std::size_t> notesOnDay_;
    CampaignNotes seen_;  // the log as the last rebuild or update saw it
};

}  // namespace orv
