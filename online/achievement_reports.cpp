// Reports of the rewards to the games service (see achievement_reports.h).
#include "online/achievement_reports.h"

#include "online/games_service.h"
#include "online/gpgs_ids.h"
#include "platform/log.h"

#include <string>

namespace ninesquare::online {

void reportLampCollector(double percent) {
    Log::write("achievement_lamp_collector: " + std::to_string(static_cast<int>(percent)));
    // The service's answer is not looked at.
    social().reportProgress(GPGSIds::achievement_lamp_collector(), percent, [](bool) {});
}

}  // namespace ninesquare::online
