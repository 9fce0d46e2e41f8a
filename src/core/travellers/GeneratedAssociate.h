#pragma once
// An ally, contact, rival or enemy rolled for a Traveller, and its Markdown text for the notes.
// Only the text is kept: no associate record is stored.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

enum class AssociateRelationship { ally, contact, rival, enemy };

inline constexpr std::array<AssociateRelationship, 4> kAssociateRelationships{
    AssociateRelationship::ally, AssociateRelationship::contact, AssociateRelationship::rival,
    AssociateRelationship::enemy};

// "ally", "contact", "rival", "enemy".
std::string_view rawValue(AssociateRelationship relationship);
std::optional<AssociateRelationship> associateRelationshipFromRawValue(std::string_view text);
// "Ally", "Contact", "Rival", "Enemy".
std::string_view title(AssociateRelationship relationship);

// The label of a degree 0 to 6 (the enmity's by its absolute value).
struct AssociateLabels {
    static const std::array<std::string_view, 7> affinity;
    static const std::array<std::string_view, 7> enmity;
    static const std::array<std::string_view, 7> power;
    static const std::array<std::string_view, 7> influence;
};

struct GeneratedAssociate {
    AssociateRelationship relationship = AssociateRelationship::contact;
    std::int64_t affinity = 0;   // 0 to 6
    std::int64_t enmity = 0;     // 0 to -6
    std::int64_t power = 0;      // 0 to 6
    std::int64_t influence = 0;  // 0 to 6
    std::vector<std::string> characteristics;

    // The bold headline with the four degrees and their labels, then one bullet per
    // characteristic; parts joined by LF, NBSP and two spaces, each ending in two spaces.
    std::string associateSummary() const;

    friend bool operator==(const GeneratedAssociate&, const GeneratedAssociate&) = default;
};

}  // namespace orv
