#pragma once
// Rolls one associate of a relationship: affinity and enmity by the relationship's tables,
// power and influence, and on 8+ on 2D6 a special characteristic from the D66 table, which may
// change the degrees or the relationship, bring in further associates or roll again.

#include "core/travellers/GeneratedAssociate.h"

#include <cstdint>
#include <vector>

namespace orv::AssociateGenerator {

// The requested associate first (its relationship possibly changed), then every associate its
// characteristics brought in, in the order they were made.
std::vector<GeneratedAssociate> generateAssociates(AssociateRelationship relationship);

// 2 gives 0, 3–4 give 1, 5–6 give 2, 7–8 give 3, 9–10 give 4, 11 gives 5, 12 gives 6.
std::int64_t degreeFrom2D(std::int64_t total);
std::int64_t rollAffinity(AssociateRelationship relationship);
std::int64_t rollEnmity(AssociateRelationship relationship);
std::int64_t rollPowerOrInfluence();

}  // namespace orv::AssociateGenerator
