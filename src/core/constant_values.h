// Values that stay the same for a whole run.
#pragma once

#include <string>

namespace mirvo::ConstantValues {

// The addresses belong to the deployment, and are set from the settings at start-up.
inline std::string SendEMailAdress;
inline std::string RateURLAndroid;
inline std::string RateURLIOS;

constexpr const char* SendEMailSubject = "Mirvo - 2025";
constexpr const char* SendEMailBody = "";
constexpr int comboCountForBombCoinReward = 10;

}  // namespace mirvo::ConstantValues
