#pragma once
// The "Traveller Map" screen without its widgets: the form, what Import and Cancel do, which
// request is under way, and the result or failure line. The requests and the region outlines
// are worked out off the main thread; the merge runs on the main thread, into the universe that
// was open when Import was pressed, and only while it is still the open one.

#include "core/sectors/TravellerMapClient.h"
#include "core/sectors/TravellerMapImportForm.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv {

class Scheduler;
class UniverseManager;
class VelmariUniverse;

namespace TravellerMapImporter {

struct ImportPayload;
struct RegionPlan;

class TravellerMapImportSession {
public:
    // `makeClient` is asked for a client at each Import (the service's address is a setting).
    // The manager, runner and scheduler must outlive the session.
    TravellerMapImportSession(UniverseManager& manager, TaskRunner& tasks, Scheduler& scheduler,
                              std::function<TravellerMapClient()> makeClient);
    ~TravellerMapImportSession();
    TravellerMapImportSession(const TravellerMapImportSession&) = delete;
    TravellerMapImportSession& operator=(const TravellerMapImportSession&) = delete;

    // Told after every change of what the screen shows.
    Signal<> changed;

    // --- the form; it stays editable while an import runs ---
    const TravellerMapImportForm& form() const { return form_; }
    void setSectorName(std::string value);
    void setSubsector(std::string value);  // empty for the whole sector
    void setMilieu(std::string value);
    void setImportWorlds(bool value);
    void setImportRoutes(bool value);
    void setImportLabels(bool value);
    void setImportBorders(bool value);
    void setOverwriteExisting(bool value);
    void setGenerateAdditionalWorlds(bool value);
    void setCreateRaceFactions(bool value);

    // --- the import ---
    bool isImporting() const { return importing_; }
    bool isCancelling() const { return cancelling_; }
    bool canImport() const { return form_.canImport(importing_); }
    // Which request of how many is under way, while importing.
    const std::optional<std::string>& progress() const { return progress_; }
    const std::optional<std::string>& resultMessage() const { return result_; }  // green
    const std::optional<std::string>& errorMessage() const { return error_; }    // red

    // Starts an import of the form's sector into the open universe; does nothing unless
    // canImport(). Messages are cleared at once.
    void startImport();
    // Stops the import once the request under way has finished, or at once while the borders are
    // being outlined; nothing is merged.
    void cancelImport();

private:
    struct Alive;
    template <class T>
    void set(T& field, T value);
    void answered(std::optional<ImportResult<ImportPayload>> outcome);
    void merge(const ImportPayload& payload, const RegionPlan* plan);
    void finish(std::optional<std::string> result, std::optional<std::string> error);
    std::shared_ptr<VelmariUniverse> targetIfOpen() const;

    UniverseManager& manager_;
    TaskRunner& tasks_;
    Scheduler& scheduler_;
    std::function<TravellerMapClient()> makeClient_;
    std::shared_ptr<Alive> alive_;

    TravellerMapImportForm form_;
    bool importing_ = false;
    bool cancelling_ = false;
    bool planning_ = false;  // the region outlines are being worked out
    std::optional<std::string> progress_;
    std::optional<std::string> result_;
    std::optional<std::string> error_;
    std::optional<SaveWatch> landing_;  // the last merge's write while it is still to land

    std::weak_ptr<VelmariUniverse> target_;
    std::shared_ptr<std::atomic<bool>> cancelRequested_;
    TaskHandle task_;
};

}  // namespace TravellerMapImporter
}  // namespace orv
