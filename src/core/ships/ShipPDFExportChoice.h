#pragma once
// The PDF export sheet's rules: which of the ship's images are chosen (all at first), the
// pictures in the ship's own order whatever order they were chosen in, the sheet's texts and the
// file name it proposes, and the export itself, whose failures are told and keep the sheet open.

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Result.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class DialogService;

inline constexpr std::string_view kNoImagesNote =
    "This design has no attached images \u2014 the PDF will show the description and stats only.";
inline constexpr std::string_view kExportFailedTitle = "Export Failed";

class ShipPDFExportChoice {
public:
    explicit ShipPDFExportChoice(SavedShipDesign saved);

    const SavedShipDesign& saved() const { return saved_; }
    bool isChosen(const std::string& name) const { return chosen_.count(name) > 0; }
    void toggle(const std::string& name);
    void selectAll();
    void selectNone();
    // The ship's image names in order, a name listed twice once: the sheet's cells.
    std::vector<std::string> names() const;
    // The chosen names in that order.
    std::vector<std::string> chosenInOrder() const;

    // "Export <display name> to PDF".
    std::string title() const;
    // The display name and " Datasheet.pdf", as one plain file name.
    std::string proposedFileName() const;

    // Renders the datasheet of the chosen images (`render` gets their names in order), asks where
    // to save it and writes it. True when the file was written (the sheet closes); a failed
    // render or write is told as "Export Failed" with its reason, and a cancelled panel keeps
    // the sheet open too.
    bool exportPDF(DialogService& dialogs,
                   const std::function<Result<std::string>(const std::vector<std::string>& names)>& render) const;

private:
    SavedShipDesign saved_;
    std::set<std::string> chosen_;
};

}  // namespace orv
