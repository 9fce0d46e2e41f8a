/*
 * Runs an import's requests one after another and gathers what they yield in one payload, without
 * touching a universe itself. Position and allegiance names come first because the later
 * conversions to worlds, routes, labels and regions need them. The outcome is a payload, an
 * ImportError, or nullopt when a cancellation was noticed between steps. The hooks report progress
 * and carry the wish to cancel.
 */
#include "core/sectors/TravellerMapImportJob.h"

#include "core/factions/FactionColor.h"
#include "core/sectors/TravellerMapClient.h"
#include "core/universe/TrimWhitespace.h"

#include <algorithm>

namespace orv::TravellerMapImporter {

StarmapLabel sectorNameLabel(const std::string& name, std::int64_t sectorX, std::int64_t sectorY) {
    // Size, colour, angle and category are the same for every sector; only the text and the sector
    // numbers vary.
    StarmapLabel label;
    label.text = name;
    label.size = 36;
    label.color = FactionColor::grey;
    label.angle = 0;
    label.position = {sectorX, sectorY, 16, 1};
    label.category = std::string(kSectorNameCategory);
    return label;
}

std::optional<ImportResult<ImportPayload>> runImportRequests(const TravellerMapClient& client,
                                                             const ImportRequest& request,
                                                             const ImportJobHooks& hooks) {
    // Trimmed here too, because a request need not have been built by the form; an empty name ends
    // the run before any request is announced.
    const std::string name = trimWhitespaceAndNewlines(request.sectorName);
    if (name.empty())
        return ImportResult<ImportPayload>(ImportError::emptySectorName());

    const std::vector<ImportStep> steps = plannedSteps(request);
    std::size_t number = 0;
    // Announces the next request; false when the referee cancelled meanwhile.
    const auto next = [&](ImportStep step) {
        // Cancellation is tested before counting, so a step that will not run is never announced.
        // Both hooks are optional.
        if (hooks.cancelled && hooks.cancelled())
            return false;
        ++number;
        if (hooks.requestStarting)
            hooks.requestStarting(step, number, steps.size());
        return true;
    };
    const auto wanted = [&](ImportStep step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    };

    ImportPayload payload;
    if (!next(ImportStep::coordinates))
        return std::nullopt;
    const auto position = client.fetchCoordinates(name);
    if (!position)
        return ImportResult<ImportPayload>(position.error());
    payload.sectorX = position->sectorX;
    payload.sectorY = position->sectorY;

    if (wanted(ImportStep::allegiances)) {
        if (!next(ImportStep::allegiances))
            return std::nullopt;
        // A failed lookup yields an empty dictionary and the import goes on, so this step cannot
        // end the run.
        payload.allegiances = client.fetchAllegiances();
    }

    if (request.importWorlds) {
        if (!next(ImportStep::sectorRows))
            return std::nullopt;
        const auto rows = client.fetchSectorRows(name, request.subsector, request.milieu);
        if (!rows)
            return ImportResult<ImportPayload>(rows.error());
        payload.worlds.reserve(rows->size());
        for (const SectorRow& row : *rows) {
            // A row that gives no world is left out without failing the import, so there may be
            // fewer worlds than rows.
            if (auto world = importedWorld(row, payload.sectorX, payload.sectorY, payload.allegiances))
                payload.worlds.push_back(std::move(*world));
        }
    }

    if (!next(ImportStep::metadata))
        return std::nullopt;
    const auto metadata = client.fetchMetadata(name, request.milieu);
    // No further step follows to make this test, so it is made here. It stands before the metadata
    // error is looked at, so a run cancelled during this request ends as cancelled, not as failed.
    if (hooks.cancelled && hooks.cancelled())
        return std::nullopt;

    if (request.importRoutes || request.importLabels || request.importBorders) {
        // Routes, labels and borders are all read from the metadata, so here its failure ends the
        // import, even if worlds have already been fetched.
        if (!metadata)
            return ImportResult<ImportPayload>(metadata.error());
        std::string displayName = firstSectorName(*metadata);
        // Metadata without a sector name falls back to the trimmed name that was asked for.
        if (displayName.empty())
            displayName = name;
        if (request.importRoutes)
            payload.routes = importedRoutes(*metadata, payload.sectorX, payload.sectorY);
        if (request.importLabels) {
            payload.labels = importedLabels(*metadata, payload.sectorX, payload.sectorY);
            for (StarmapLabel& label : subsectorNameLabels(*metadata, payload.sectorX, payload.sectorY))
                payload.labels.push_back(std::move(label));
            // Added last, after the metadata's own labels and the subsector names.
            payload.labels.push_back(sectorNameLabel(displayName, payload.sectorX, payload.sectorY));
        }
        if (request.importBorders) {
            auto regions = importedRegions(*metadata, payload.sectorX, payload.sectorY, payload.allegiances);
            // Regions are the one conversion here that can fail, and a failure discards the whole
            // payload, not just the borders.
            if (!regions)
                return ImportResult<ImportPayload>(regions.error());
            payload.regions = std::move(regions).value();
        }
        payload.sector = SectorInfo{payload.sectorX, payload.sectorY, displayName, metadata->abbreviation};
    } else if (metadata) {
        // Only worlds: the metadata names the sector when it came, and its failure is no failure.
        std::string displayName = firstSectorName(*metadata);
        if (displayName.empty())
            displayName = name;
        payload.sector = SectorInfo{payload.sectorX, payload.sectorY, displayName, metadata->abbreviation};
    }
    // If only worlds were wanted and the metadata failed, the payload still counts as a success
    // and its sector field stays unassigned.
    return ImportResult<ImportPayload>(std::move(payload));
}

}  // namespace orv::TravellerMapImporter
