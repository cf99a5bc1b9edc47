// The link that opens the running deck on a child's own device, and which page addresses can give one.
#pragma once

#include <string>
#include <string_view>

namespace numbario {

// What the link's hash holds before the deck's code.
inline constexpr std::string_view kSoloHashKey = "#solo=";

// `pageAddress` without its hash (from the first "#"), then "#solo=" and `code` as CardSession::Code()
// gives it, less any blanks; "" when `code` is empty.
std::string SoloLink(std::string_view pageAddress, std::string_view code);

// Whether a page runs from a web address (http: or https:, in any case), which another device can open;
// a file: address or none cannot.
bool IsWebAddress(std::string_view pageAddress);

}  // namespace numbario
