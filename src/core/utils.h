#pragma once

#include "core/analytics.h"
#include "core/languages/languages.h"
#include "core/layout.h"
#include "core/rate_dialog.h"
#include "core/table_files.h"

namespace quillbee::core {

// The everyday services under one name: `utils.calcY`, `utils.saveSession`, `utils.logEvent`.
class Utils : public Layout, public TableFiles, public Analytics, public Languages, public RateDialog {
 public:
  explicit Utils(Context& context)
      : Layout(context), TableFiles(context), Analytics(context), Languages(context), RateDialog(context) {}

  // The "Loading..." text; while it shows, the back key does nothing.
  Ref<Node> loading_img;
};

}  // namespace quillbee::core
