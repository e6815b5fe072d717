#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "wards/2_alergycrush/rules/flavour.h"

namespace quillbee::wards {

inline std::string allergy_image(std::string_view name) { return std::string("images/2_alergycrush/").append(name); }

// One of the pictures that every allergen has: its "candy", "label", "pill" or "pills".
inline std::string allergen_image(std::string_view picture, Flavour allergen) {
  return allergy_image(fmt::format("{}_{}.png", picture, allergen_name(allergen)));
}

}  // namespace quillbee::wards
