// Reports of the rewards to the games service (see achievement_reports.h).
#include "online/achievement_reports.h"

#include "platform/log.h"

#include <string>

namespace ninesquare::online {

void reportLampCollector(double percent) {
    // The service's answer is not looked at.
    Log::write("achievement_lamp_collector: " + std::to_string(static_cast<int>(percent)));
}

}  // namespace ninesquare::online
