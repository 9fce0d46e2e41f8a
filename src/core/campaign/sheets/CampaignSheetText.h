#pragma once
// The text rules the campaign sheets share: how a typed name is compared with the names in the
// store, how the code field keeps a campaign code, and the checks of both. Names are trimmed of
// blanks and tabs (never line breaks) before they are compared; letter case follows Unicode's
// default mapping, the same in every locale; canonically equivalent texts are equal.

#include "core/util/Uuid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class Gamemastering;

// A hint (plain, ending with a full stop) or an error (red, without one) under a field.
struct FieldMessage {
    std::string text;
    bool error = false;

    friend bool operator==(const FieldMessage&, const FieldMessage&) = default;
};

namespace campaignsheet {
inline constexpr std::string_view kNameHint = "Enter a name for the campaign.";
inline constexpr std::string_view kNameTaken = "A campaign with this name already exists";
inline constexpr std::string_view kCodeHint = "A four-letter code is required to identify the campaign.";
inline constexpr std::string_view kCodeLength = "Code must be exactly 4 characters";
inline constexpr std::string_view kCodeTaken = "This code is already in use";
inline constexpr std::string_view kUniverseCaption = "The universe this campaign is set in.";
inline constexpr std::size_t kCodeLengthRequired = 4;
}  // namespace campaignsheet

// What two names are compared by: lower case by Unicode's default mapping, canonically composed.
// Not trimmed: the caller trims what the user typed, and stored names are compared as stored.
std::string nameComparisonKey(std::string_view name);

// The code as the code field keeps it: upper case by Unicode's default mapping ("ß" becomes
// "SS"), only the characters (as the user sees them) whose first code point is a letter or has
// a numeric type, at most four of them. The result is its own fixed point, so the field sets it
// once and the check runs on it once.
std::string sanitizedCampaignCode(std::string_view typed);

// The characters of a text as the user sees them (grapheme clusters).
std::size_t characterCount(std::string_view text);

// The name check: kNameTaken when the trimmed text names a campaign of the store other than
// `skipping` in any letter case; none for a blank text.
std::optional<std::string_view> campaignNameError(const Gamemastering& store, std::string_view typed,
                                                  const std::optional<Uuid>& skipping = std::nullopt);

// The code check, for a code the field keeps: none when it is empty; kCodeLength for one to
// three characters; kCodeTaken when a campaign has it in any letter case, one the store could
// not read included.
std::optional<std::string_view> campaignCodeError(const Gamemastering& store, std::string_view code);

}  // namespace orv
