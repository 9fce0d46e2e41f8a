#pragma once
// Turning a campaign's legacy players into Travellers of its universe and roster entries, so
// that it happens once even when the screen that began it goes before the write lands: one
// object is shared by every campaign screen of the application.

#include "core/campaign/CampaignPlayer.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Uuid.h"

#include <memory>
#include <optional>
#include <vector>

namespace orv {

struct Campaign;
class Gamemastering;
class VelmariUniverse;

class LegacyPlayerMigration {
public:
    // `campaigns` must outlive this object.
    explicit LegacyPlayerMigration(Gamemastering& campaigns);
    ~LegacyPlayerMigration();
    LegacyPlayerMigration(const LegacyPlayerMigration&) = delete;
    LegacyPlayerMigration& operator=(const LegacyPlayerMigration&) = delete;

    // The Travellers go into `universe` first (one write); only once that write has landed do
    // the campaign's roster and legacy records change. A failed write takes the Travellers out
    // again and leaves the legacy records for the next try. Nothing while a migration waits for
    // its write, nor for a campaign without legacy players, nor into a universe without storage.
    void start(const Campaign& campaign, const std::shared_ptr<VelmariUniverse>& universe);
    bool waiting() const { return pending_ != nullptr; }

private:
    struct Pending;
    void finish(const Status& status);

    Gamemastering* campaigns_;
    std::unique_ptr<Pending> pending_;
};

}  // namespace orv
