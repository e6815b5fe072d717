#pragma once

#include "core/debug_log.h"
#include "core/sounds.h"
#include "engine/group.h"
#include "engine/pictures.h"
#include "wards/common/lightning.h"

namespace quillbee::wards {

// What is seen and heard when pieces are cleared. Points are in content coordinates.
class CrushEffects {
 public:
  // Blasts go into `tools`, all else among the pieces in `front`.
  CrushEffects(Group& front, Group& tools, core::Sounds& sounds, const core::DebugLog& log);

  // The chime and the stars of one piece. Answers the call that spreads its ring, for when the piece is gone.
  Callback pop(Point at);
  // A streak along the whole row, or the whole column, through the point.
  void row_blast(Point at) { blast(at, 0, "crush_power_vert"); }
  void column_blast(Point at) { blast(at, 90, "crush_power_horizont"); }
  void lightning(Point from, Point to);

 private:
  void blast(Point at, double rotation, std::string_view sound);
  void shed_stars(Point at);

  Group& front_;
  Group& tools_;
  core::Sounds& sounds_;
  const core::DebugLog& log_;
  Lightning lightning_;
  // Held from the start, so that its large sheet is ready before the first blast.
  std::optional<Picture> blast_sheet_;
  // However many pieces pop together, each of these plays once at a time.
  Playback bliss_handle_;
  Playback lightning_handle_;
};

}  // namespace quillbee::wards
