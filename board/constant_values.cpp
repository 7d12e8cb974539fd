// The store links of ConstantValues, read from the deployment settings.
#include "board/constant_values.h"

#include "board/deployment_settings.h"

namespace ninesquare {

const std::string& ConstantValues::hakkindaURL() { return DeploymentSettings::get("store.appPage"); }
const std::string& ConstantValues::RateURLAndroid() { return DeploymentSettings::get("store.appPage"); }
const std::string& ConstantValues::RateURLEditor() { return DeploymentSettings::get("store.webPage"); }

}  // namespace ninesquare
