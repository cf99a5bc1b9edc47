// The share screen's link: the page's address, the solo hash and the deck's code.
#include "drills/share_link.h"

#include <cctype>

namespace numbario {

std::string SoloLink(std::string_view pageAddress, std::string_view code) {
  std::string bare;
  for (const char c : code) {
    // The cast matters because isspace is undefined for a negative char other than EOF.
    if (!std::isspace(static_cast<unsigned char>(c))) bare += c;
  }
  if (bare.empty()) return {};
  // Without a "#", find gives npos and substr keeps the whole address.
  const std::string_view page = pageAddress.substr(0, pageAddress.find('#'));
  return std::string(page) + std::string(kSoloHashKey) + bare;
}

bool IsWebAddress(std::string_view pageAddress) {
  const auto startsWith = [pageAddress](std::string_view scheme) {
    if (pageAddress.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      // Only the address is lowered, so the schemes passed in must be lower case already.
      if (std::tolower(static_cast<unsigned char>(pageAddress[i])) != scheme[i]) return false;
    }
    return true;
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace numbario
