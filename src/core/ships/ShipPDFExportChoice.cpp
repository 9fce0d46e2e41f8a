/*
 * Holds the ship and a set of chosen names. The set answers isChosen, while the order and the
 * removal of duplicates come from the ship's own list through names() and chosenInOrder().
 * exportPDF renders, asks for a file and writes it, and stops at the first step that gives no
 * result.
 */
#include "core/ships/ShipPDFExportChoice.h"

#include "core/util/DialogService.h"
#include "core/util/FileIO.h"
#include "core/util/FileNames.h"

#include <algorithm>
#include <utility>

namespace orv {

ShipPDFExportChoice::ShipPDFExportChoice(SavedShipDesign saved) : saved_(std::move(saved)) { selectAll(); }

void ShipPDFExportChoice::toggle(const std::string& name) {
    // erase returns 0 when the name was not chosen, which is when it has to be added.
    if (!chosen_.erase(name))
        chosen_.insert(name);
}

void ShipPDFExportChoice::selectAll() { chosen_ = {saved_.imageFilenames.begin(), saved_.imageFilenames.end()}; }

void ShipPDFExportChoice::selectNone() { chosen_.clear(); }

std::vector<std::string> ShipPDFExportChoice::names() const {
    std::vector<std::string> names;
    for (const std::string& name : saved_.imageFilenames)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    return names;
}

std::vector<std::string> ShipPDFExportChoice::chosenInOrder() const {
    // Starting from names() keeps the ship's order and drops a chosen name that the ship does not
    // list.
    std::vector<std::string> chosen = names();
    std::erase_if(chosen, [this](const std::string& name) { return !isChosen(name); });
    return chosen;
}

std::string ShipPDFExportChoice::title() const { return "Export " + saved_.displayName() + " to PDF"; }

std::string ShipPDFExportChoice::proposedFileName() const {
    return plainFileName(saved_.displayName(), " Datasheet.pdf", "");
}

bool ShipPDFExportChoice::exportPDF(
    DialogService& dialogs, const std::function<Result<std::string>(const std::vector<std::string>&)>& render) const {
    // Rendered before the panel opens, so a failed render is told before the user picks a place.
    auto pdf = render(chosenInOrder());
    if (!pdf) {
        dialogs.alert(std::string(kExportFailedTitle), pdf.error());
        return false;
    }
    const auto file = dialogs.chooseSaveFile("Export to PDF", proposedFileName(), {{"PDF", {"pdf"}}});
    // Cancelled by the user, so no alert is shown.
    if (!file)
        return false;
    if (Status written = writeFileAtomically(*file, *pdf); !written) {
        dialogs.alert(std::string(kExportFailedTitle), written.error());
        return false;
    }
    return true;
}

}  // namespace orv
