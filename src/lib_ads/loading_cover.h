#pragma once

#include "engine/group.h"

namespace quillbee::lib_ads {

// A black sheet that hides the game around an ad that does not fill the screen. It goes when the ad does, after two
// seconds, or at a touch once half a second has passed.
class LoadingCover : public Group {
 public:
  explicit LoadingCover(Group& stage);

 private:
  bool can_close_ = false;
};

}  // namespace quillbee::lib_ads
