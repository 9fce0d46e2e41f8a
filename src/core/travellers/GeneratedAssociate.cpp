/*
 * Holds the wording for associates: the labels of their degrees, the names of their relationships
 * and the Markdown summary built from both. Relationship names come in two forms, a lower-case one
 * that can be looked up again and a capitalised one for display.
 */
#include "core/travellers/GeneratedAssociate.h"

#include <algorithm>

namespace orv {

namespace {

// Degrees stay in 0 to 6 by construction; a record built by hand outside that range still
// finds the nearest label rather than reading past the table.
std::string_view labelOf(const std::array<std::string_view, 7>& labels, std::int64_t degree) {
    // The clamp has to come before the cast, since a negative degree would turn into a huge
    // unsigned index.
    return labels[static_cast<std::size_t>(std::clamp<std::int64_t>(degree, 0, 6))];
}

}  // namespace

// The position in each table is the degree, so affinity 4 reads "Loyal friend". A table given
// fewer than seven texts would still compile and end in empty labels.
const std::array<std::string_view, 7> AssociateLabels::affinity{"None",
                                                                "Vaguely well inclined",
                                                                "Positively inclined",
                                                                "Very positively inclined",
                                                                "Loyal friend",
                                                                "Love",
                                                                "Fanatical"};
const std::array<std::string_view, 7> AssociateLabels::enmity{
    "None",   "Mistrustful",   "Negatively inclined", "Very negatively inclined",
    "Hatred", "Bitter hatred", "Blinded by hate"};
const std::array<std::string_view, 7> AssociateLabels::power{
    "Powerless", "Weak", "Useful", "Moderately Powerful", "Powerful", "Very Powerful", "Major Player"};
const std::array<std::string_view, 7> AssociateLabels::influence{
    "No Influence",       "Little Influence",      "Some Influence", "Influential",
    "Highly Influential", "Extremely Influential", "Kingmaker"};

std::string_view rawValue(AssociateRelationship relationship) {
    switch (relationship) {
        case AssociateRelationship::ally:
            return "ally";
        case AssociateRelationship::contact:
            return "contact";
        case AssociateRelationship::rival:
            return "rival";
        case AssociateRelationship::enemy:
            return "enemy";
    }
    // Reached only by a value outside the four enumerators, such as one made by a cast.
    return "contact";
}

// Compares against rawValue itself, so the spellings exist in one place. The match is exact:
// "ally" is found, while "Ally" and an empty text give nullopt. A new enumerator must also join
// kAssociateRelationships to be found here.
std::optional<AssociateRelationship> associateRelationshipFromRawValue(std::string_view text) {
    for (AssociateRelationship relationship : kAssociateRelationships)
        if (rawValue(relationship) == text)
            return relationship;
    return std::nullopt;
}

std::string_view title(AssociateRelationship relationship) {
    switch (relationship) {
        case AssociateRelationship::ally:
            return "Ally";
        case AssociateRelationship::contact:
            return "Contact";
        case AssociateRelationship::rival:
            return "Rival";
        case AssociateRelationship::enemy:
            return "Enemy";
    }
    return "Contact";
}

// Without characteristics the result is the headline alone, still ending in two spaces.
std::string GeneratedAssociate::associateSummary() const {
    std::string text = "**";
    text += title(relationship);
    text += "** \u2014 Affinity " + std::to_string(affinity) + " (";
    text += labelOf(AssociateLabels::affinity, affinity);
    // The number is shown with its sign while the label uses its size: -3 gives "Enmity -3 (Very
    // negatively inclined)". Limiting the value to -6 before negating it matters because the
    // smallest 64-bit integer has no positive counterpart.
    text += "), Enmity " + std::to_string(enmity) + " (";
    // The enmity is stored as 0 or below; its label goes by the degree.
    text += labelOf(AssociateLabels::enmity, enmity < 0 ? -std::max<std::int64_t>(enmity, -6) : 0);
    text += "), Power " + std::to_string(power) + " (";
    text += labelOf(AssociateLabels::power, power);
    text += "), Influence " + std::to_string(influence) + " (";
    text += labelOf(AssociateLabels::influence, influence);
    text += ")  ";
    for (const std::string& characteristic : characteristics) {
        // The two spaces before the LF make a Markdown line break. Markdown drops plain spaces at
        // the start of the next line, so the NBSP is what holds the indent.
        text += "\n\u00A0  \u2022 ";
        text += characteristic;
        text += "  ";
    }
    return text;
}

}  // namespace orv
