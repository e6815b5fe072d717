#pragma once

#include <array>
#include <string_view>

namespace quillbee::wards {

// What a cell of the board holds. The allergens' numbers are those of `medication_index`.
enum class Flavour { none, shell, strawberry, almond, bread, milk, egg, special };

inline constexpr std::array allergens{Flavour::shell, Flavour::strawberry, Flavour::almond,
                                      Flavour::bread, Flavour::milk,       Flavour::egg};

constexpr int allergen_id(Flavour allergen) { return static_cast<int>(allergen); }

constexpr std::string_view allergen_name(Flavour allergen) {
  constexpr std::array<std::string_view, allergens.size()> names{"shell", "strawberry", "almond",
                                                                 "bread", "milk",       "egg"};
  return names.at(allergen_id(allergen) - 1);
}

}  // namespace quillbee::wards
