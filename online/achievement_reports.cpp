// Reports of the rewards to the games service (see achievement_reports.h).
#include "online/achievement_reports.h"

#include "online/games_service.h"
#include "online/gpgs_ids.h"

namespace ninesquare::online {

void reportLampCollector(double percent) {
    social().reportProgress(GPGSIds::achievement_lamp_collector(), percent, [](bool) {});
}

}  // namespace ninesquare::online
