#pragma once
#include <optional>
#include <sstream>
#include <string>

#include "platform/ads/ad_service.hpp"

// The text forms of what the ad network hands the wrappers, as their log lines show them.
namespace ad_text {

inline std::string of(const std::optional<engine::ads::AdError>& error) {
    return error ? error->message : std::string();
}
inline std::string of(const std::optional<engine::ads::ResponseInfo>& info) {
    return info ? info->text : std::string();
}
// "{0} {1}": the value, then the currency code.
inline std::string of(const engine::ads::AdValue& value) {
    return std::to_string(value.valueMicros) + " " + value.currencyCode;
}
// An amount as a player would write it: 1, 2.5.
inline std::string amount(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace ad_text
