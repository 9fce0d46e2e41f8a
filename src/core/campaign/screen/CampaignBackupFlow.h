#pragma once
// "Export Backup..." and "Import Backup...": the file panels, the work off the main thread, and
// the alerts. The export writes the selected campaign as it was when the file was chosen; a
// failure shows "Export Failed" besides its printed line. The import reads and decodes the file
// on a worker, then checks it and inserts it on the main thread against the list as it is then;
// a failure shows "Import Error". One per screen: a result for a screen that has gone is dropped.

#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <functional>
#include <string>

namespace orv {

class DialogService;
class Gamemastering;
class Log;
class UniverseManager;

class CampaignBackupFlow {
public:
    struct Services {
        Gamemastering* store = nullptr;
        UniverseManager* manager = nullptr;  // opens an imported campaign's universe; may be null
        DialogService* dialogs = nullptr;
        TaskRunner* tasks = nullptr;  // null: the work is done before the call returns
        Log* log = nullptr;
        // Told the code of a campaign just imported and selected (the screen opens its universe).
        std::function<void(const std::string& code)> imported;
    };
    explicit CampaignBackupFlow(Services services);

    void exportSelected();
    void importBackup();
    bool busy() const { return export_.pending() || import_.pending(); }

    // Told when an export or import has ended, whichever way.
    Signal<> finished;

private:

    Services services_;
    TaskHandle export_;
    TaskHandle import_;
};

}  // namespace orv
