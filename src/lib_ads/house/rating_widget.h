#pragma once

#include <string>

#include "engine/group.h"
#include "lib_ads/house/creative_data.h"
#include "lib_ads/house/creative_template.h"

namespace quillbee::lib_ads::house {

// Five stars, filled to the tenth, and the number of users. Its origin is the middle of their baseline.
class RatingWidget : public Group {
 public:
  RatingWidget(Group& parent, const RatingItem& item, const Rating& rating);

 private:
  void add_stars(const RatingItem& item, double rating);
  void add_user_count(const RatingItem& item, double count);
};

// Such as "1 234 567".
std::string in_groups_of_three(double count);

}  // namespace quillbee::lib_ads::house
