/*
 * Keeps two maps in step: the day of each flagged note, and the number of such notes on each day.
 * A rebuild fills both from the whole log, while an update drops the affected ids and adds back
 * those still flagged. The log last seen is kept as well, so that an update can skip the stretches
 * at either end that have not changed.
 */
#include "core/campaign/screen/CalendarNoteDays.h"

#include "core/campaign/Campaign.h"
#include "core/universe/UniverseChange.h"

#include <unordered_set>
#include <utility>

namespace orv {

void CalendarNoteDays::rebuild(const Campaign* campaign) {
    dayOfNote_.clear();
    notesOnDay_.clear();
    seen_.clear();
    if (campaign == nullptr)
        return;
    seen_ = campaign->notes;
    for (const CampaignNote& note : campaign->notes) {
        if (note.showOnCalendar)
            add(note.id, Day{note.date.year, note.date.day});
    }
}

void CalendarNoteDays::update(const Campaign& campaign, const RecordChanges& notes) {
    if (notes.wholeList)
        return rebuild(&campaign);
    const CampaignNotes& log = campaign.notes;
    // Replaced before the early return below, so that a removal alone also moves the last seen log
    // forward.
    const CampaignNotes seen = std::exchange(seen_, log);
    for (const Uuid& id : notes.removed)
        drop(id);
    if (notes.inserted.empty() && notes.changed.empty())
        return;
    std::unordered_set<Uuid> wanted(notes.inserted.begin(), notes.inserted.end());
    wanted.insert(notes.changed.begin(), notes.changed.end());
    // Changed notes are dropped first because add ignores an id it already holds; a note moved to
    // another day would otherwise stay on the old one.
    for (const Uuid& id : wanted)
        drop(id);
    // A note the edit made or changed is a new record, so it lies where the log differs from
    // the one last seen.
    const std::size_t prefix = log.sharedPrefix(seen);
    // The suffix is capped at what the prefix leaves, so the two cannot overlap. With 10 notes, 6
    // shared in front and 3 behind, end is 7 and only index 6 is visited.
    const std::size_t end = log.size() - log.sharedSuffix(seen, log.size() - prefix);
    std::size_t found = 0;
    for (auto note = log.begin() + static_cast<std::ptrdiff_t>(prefix); note.index() < end; ++note) {
        if (!wanted.contains(note->id))
            continue;
        // Unflagged notes count as found too, or each of them would force the full walk below.
        ++found;
        if (note->showOnCalendar)
            add(note->id, Day{note->date.year, note->date.day});
    }
    if (found >= wanted.size())
        return;
    // Notes already added above are met again here, and add skips them.
    for (const CampaignNote& note : log) {
        if (note.showOnCalendar && wanted.contains(note.id))
            add(note.id, Day{note.date.year, note.date.day});
    }
}

bool CalendarNoteDays::hasNote(std::int64_t year, std::int64_t day) const {
    return notesOnDay_.contains(Day{year, day});
}

void CalendarNoteDays::add(const Uuid& note, Day day) {
    const auto [at, inserted] = dayOfNote_.emplace(note, day);
    if (!inserted)
        return;  // one id twice in the log: counted once, as a rebuild does
    ++notesOnDay_[day];
}

void CalendarNoteDays::drop(const Uuid& note) {
    const auto at = dayOfNote_.find(note);
    if (at == dayOfNote_.end())
        return;
    const auto count = notesOnDay_.find(at->second);
    // A day's entry must go when its count reaches zero, since hasNote only asks whether the day
    // is present.
    if (count != notesOnDay_.end() && --count->second == 0)
        notesOnDay_.erase(count);
    dayOfNote_.erase(at);
}

}  // namespace orv
