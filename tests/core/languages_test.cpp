#include "engine/utf8.h"
#include "support/core_test.h"

namespace quillbee::core {
namespace {

using tests::CoreDevice;

std::u32string emoji_of(std::string_view text) {
  std::u32string characters = decode_utf8(text);
  std::erase_if(characters, [](char32_t character) { return character < U'\u2000'; });
  return characters;
}

TEST(Languages, TheDeviceChoosesAmongTheEnabledOnes) {
  for (const auto& [locale, index] :
       {std::pair{"fr_CA", 3}, {"de_DE", 4}, {"it", 6}, {"PT_pt", 9}, {"es_MX", 12}, {"zh_TW", 1}, {"xx", 1}}) {
    CoreDevice device({.target = "sorvanti", .locale = locale});
    EXPECT_EQ(device.context.utils.get_text("language_name"), def_languages[index - 1].name) << locale;
    EXPECT_EQ(device.context.utils.loadTable("session.dat")->at("language_index"), index) << locale;
  }
}

TEST(Languages, ARefusedChoiceKeepsTheStoredLanguageAndEverySelectionIsAnnounced) {
  CoreDevice device({.target = "sorvanti", .locale = "de_DE"});
  Utils& utils = device.context.utils;
  int announced = 0;
  device.stage().listen<LanguageSelectedEvent>([&](const auto&) { ++announced; });

  for (const int refused : {2, 0, 28}) {
    utils.set_language(refused);
    EXPECT_EQ(utils.get_text("native_yes"), "Ja");
  }
  device.context.session.language_index = 99;
  utils.set_language();
  EXPECT_EQ(utils.get_selected_language(), 1);
  EXPECT_EQ(announced, 4);

  EXPECT_EQ(utils.get_text(3, "notifications"), "🚨 Answer emergency calls, now! 🚨");
  EXPECT_EQ(utils.get_text(11, "notifications") + utils.get_text(1, "other") + utils.get_text("other"), "");
}

TEST(Languages, EveryRowHasItsFlagAndEveryReminderKeepsItsEmoji) {
  CoreDevice device;
  for (const LanguageRecord& language : def_languages) {
    EXPECT_TRUE(device.engine().files.exists("languages/icons/" + std::string(language.icon.image))) << language.code;
    for (size_t i = 0; language.texts && i < notification_count; ++i) {
      EXPECT_EQ(emoji_of(language.texts->notifications[i]), emoji_of(language_eng.notifications[i])) << language.code;
    }
  }
}

}  // namespace
}  // namespace quillbee::core
