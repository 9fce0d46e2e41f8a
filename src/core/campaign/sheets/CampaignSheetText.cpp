/*
 * Cleans typed campaign codes and checks names and codes against the store. Both checks reduce the
 * typed and the stored text to a comparison key and look for an equal one, so letter case and
 * canonically equivalent spellings make no difference. A check returns a fixed message, or none
 * when there is nothing to report.
 */
#include "core/campaign/sheets/CampaignSheetText.h"

#include "core/campaign/Gamemastering.h"
#include "core/sectors/Graphemes.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

// The limit counts characters as the user sees them, not bytes, so the result can be longer than
// four bytes: "AB-12C" gives "AB12".
std::string filteredCode(std::string_view upper) {
    const Graphemes characters(upper);
    std::string kept;
    std::size_t count = 0;
    for (std::size_t i = 0; i < characters.size() && count < campaignsheet::kCodeLengthRequired; ++i) {
        const std::string_view character = characters[i];
        if (Graphemes::isAlphabetic(character) || Graphemes::isNumeric(character)) {
            kept += character;
            ++count;
        }
    }
    return kept;
}

std::string codeComparisonKey(std::string_view code) {
    return TextServices::normalized(TextServices::rootUppercased(code));
}

}  // namespace

std::string nameComparisonKey(std::string_view name) {
    // Composed before and after: a case mapping may leave a composed text decomposed.
    return TextServices::normalized(TextServices::rootLowercased(TextServices::normalized(name)));
}

std::string sanitizedCampaignCode(std::string_view typed) {
    std::string code(typed);
    // Upper-casing, filtering and cutting again change nothing, except where dropping a
    // character joins its neighbours into one (Hangul jamo) or a mapping makes a new letter:
    // a few rounds reach the fixed point.
    for (int round = 0; round < 8; ++round) {
        // Upper-casing comes before the cut because it can lengthen the text. "ß-7x" becomes
        // "SS-7X", then "SS7X", and the next round changes nothing.
        std::string next = filteredCode(TextServices::rootUppercased(code));
        if (next == code)
            break;
        code = std::move(next);
    }
    return code;
}

std::size_t characterCount(std::string_view text) {
    return Graphemes::count(text);
}

std::optional<std::string_view> campaignNameError(const Gamemastering& store, std::string_view typed,
                                                  const std::optional<Uuid>& skipping) {
    const std::string trimmed = trimBlanksAndTabs(typed);
    if (trimmed.empty())
        return std::nullopt;
    const std::string key = nameComparisonKey(trimmed);
    for (const Campaign& campaign : store.campaigns()) {
        // Lets a campaign that is being edited keep its own name.
        if (skipping && campaign.id == *skipping)
            continue;
        if (nameComparisonKey(campaign.name) == key)
            return campaignsheet::kNameTaken;
    }
    return std::nullopt;
}

std::optional<std::string_view> campaignCodeError(const Gamemastering& store, std::string_view code) {
    const std::size_t length = characterCount(code);
    if (length == 0)
        return std::nullopt;
    // Tested before the store is searched, so a code of the wrong length gets this message even if
    // it is also in use.
    if (length != campaignsheet::kCodeLengthRequired)
        return campaignsheet::kCodeLength;
    const std::string key = codeComparisonKey(code);
    for (const Campaign& campaign : store.campaigns())
        if (codeComparisonKey(campaign.code) == key)
            return campaignsheet::kCodeTaken;
    // A campaign that could not be read still holds its code; one whose code is unknown cannot be
    // compared and is passed over.
    for (const UnreadCampaign& unread : store.unreadCampaigns())
        if (unread.code && codeComparisonKey(*unread.code) == key)
            return campaignsheet::kCodeTaken;
    return std::nullopt;
}

}  // namespace orv
