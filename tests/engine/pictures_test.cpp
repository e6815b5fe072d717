/*
 * Checks that painting reports a texture it has not met before, and reports it once. Both reports
 * and test hold weak pointers, so the pictures can be released while these are still around.
 */
#include "engine/image.h"
#include "support/engine_test.h"

namespace quillbee::tests {
namespace {

using PaintedPictures = EngineTest;

TEST_F(PaintedPictures, AListTellsOfEachNewPictureOnceHiddenOrNotAndKeepsNoneAlive) {
  constexpr auto icon = "images/icon.png";
  constexpr auto blink = "images/particles/ui_particle_blink.png";
  // Two images share one texture and the first is hidden, yet one entry is expected.
  stage().add_image(icon, Size{50, 50}).visible = false;
  stage().add_image(icon, Size{20, 20});
  std::weak_ptr<Texture> icon_texture = engine().pictures.load(icon)->texture;

  const std::vector<std::weak_ptr<Texture>> coming = engine().paint().coming;
  ASSERT_EQ(coming.size(), 1);
  EXPECT_EQ(coming[0].lock(), icon_texture.lock());
  EXPECT_TRUE(engine().paint().coming.empty());

  // Destroyed before it is ever painted, this picture must not turn up in a later list.
  stage().add_image(blink, Size{20, 20}).destroy();
  advance();
  engine().pictures.release_unused();
  EXPECT_TRUE(engine().paint().coming.empty());

  engine().clear();
  engine().pictures.release_unused();
  EXPECT_TRUE(icon_texture.expired());
}

}  // namespace
}  // namespace quillbee::tests
