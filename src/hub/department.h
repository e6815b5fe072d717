#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillbee::hub {

// A department, and the disease that it treats. Its number is the `disease_id`.
enum class Department { chickenpox = 1, allergycrush, digestive, bones, neuron };

inline constexpr std::array departments{Department::chickenpox, Department::allergycrush, Department::digestive,
                                        Department::bones, Department::neuron};

constexpr int disease_id(Department department) { return static_cast<int>(department); }

// The word from which the names of its scenes and pictures are made.
constexpr std::string_view department_name(Department department) {
  constexpr std::array<std::string_view, 5> names{"chickenpox", "allergycrush", "digestive", "bones", "neuron"};
  return names.at(disease_id(department) - 1);
}

// Steps count from 1: "game_bones_2".
inline std::string step_scene(Department department, int step) {
  return "game_" + std::string(department_name(department)) + "_" + std::to_string(step);
}

inline std::string first_scene(Department department) { return step_scene(department, 1); }

}  // namespace quillbee::hub
