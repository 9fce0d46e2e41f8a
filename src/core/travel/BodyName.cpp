/*
 * Chooses a body's list text, treating a stored name equal to the raw type text as no name.
 */
#include "core/travel/BodyName.h"

#include "core/model/WorldData.h"
#include "core/util/TextServices.h"

namespace orv {

std::string capitalizedDisplayName(const WorldData& body) {
    std::string type = body.typeName();
    if (!body.name.empty() && body.name != type)
        return body.name;
    return TextServices::firstLetterUppercased(type);
}

}  // namespace orv
