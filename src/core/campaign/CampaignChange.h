#pragma once
// What one notification of the campaign store says changed: which campaigns were inserted,
// changed or removed, for each changed campaign its fields and notes, and whether the selection,
// the start-up read or the store's last failure changed.

#include "core/campaign/CampaignField.h"
#include "core/universe/UniverseChange.h"
#include "core/util/Uuid.h"

#include <vector>

namespace orv {

struct Campaign;

// One campaign that an action changed (it was there before and still is).
struct CampaignEdits {
    Uuid id;
    CampaignFields fields;  // by the rules of ORV_CAMPAIGN_FIELDS; never empty
    // When `fields` holds notes: the notes inserted, changed and removed (wholeList when the
    // ids could not be told apart, for instance when the log holds one id twice).
    RecordChanges notes;

    friend bool operator==(const CampaignEdits&, const CampaignEdits&) = default;
};

struct CampaignChange {
    // The campaigns, by id. With `wholeList` the list was read in (the start-up read).
    RecordChanges campaigns;
    // One entry for each id in campaigns.changed, in the same order.
    std::vector<CampaignEdits> edits;
    bool selection = false;  // selectedCampaignCode() changed
    bool loaded = false;     // the start-up read is in: loaded() became true
    bool lastError = false;  // lastError() changed

    bool empty() const { return campaigns.empty() && !selection && !loaded && !lastError; }
    // What changed of the campaign `id`; null when it was not edited (inserted, removed or
    // untouched, or the whole list was read).
    const CampaignEdits* editsOf(const Uuid& id) const;
    // Whether a view that shows field `field` of campaign `id` must look again: it was edited in
    // that field, inserted, removed, or the whole list changed.
    bool touches(const Uuid& id, CampaignField field) const;
    // Whether field `field` of any campaign may read otherwise now: a campaign edited in it,
    // inserted or removed, or the whole list changed.
    bool touchesField(CampaignField field) const;

    friend bool operator==(const CampaignChange&, const CampaignChange&) = default;
};

// The notes of campaign `after` as an edit left them, against `before`: notes that both share
// (the same record, not a copy) are passed over without a look, and runs of them both share are
// passed over whole, so an edit of one note of a long log costs a walk over the run it changed.
RecordChanges noteChanges(const Campaign& before, const Campaign& after);

}  // namespace orv
