/*
 * Feeds the game odd server replies and checks that it keeps running and that the player's own
 * files stay byte for byte the same. The constructor plays one ordinary launch and records those
 * files in before_; each test then serves its replies, opens the cross-promotion and compares
 * foreign_files() with that record.
 */
#include "crosspromo_test.h"

namespace quillbee::services {
namespace {

class HostileRepliesTest : public tests::CrosspromoTest {
 protected:
  // The player has stars and a session that no start-up has anything to add to.
  HostileRepliesTest() {
    documents.write("coins.dat", R"({"coins":5})");
    // Two seconds let the start-up finish its own writing, so that later differences come from the
    // replies.
    launch_online().advance(2s);
    before_ = foreign_files();
  }

  // All that does not belong to the cross-promotion or the privacy notice.
  std::map<std::string, std::string> foreign_files() const {
    return files_except({"crosspromo_v3", "game", "gdpr_notice.json"});
  }

  std::map<std::string, std::string> before_;
};

TEST_F(HostileRepliesTest, OnlyPicturesWithPlainNamesAreFetchedOrAwaited) {
  Json list = Json::array();
  // Each name fails as a picture name in its own way: another file type, a parent directory,
  // nothing at all, a backslash, a line break, a query behind the picture.
  for (const char* name : {"coins.dat", "lrooms.dat", "..", "", "..\\up.png", "line\nbreak.png", "a.png?b.dat"}) {
    const std::string address = std::string("cdn.invalid/icons/") + name;
    list.push_back({{"url_icon", address}, {"url_icon_hd", address}});
  }
  list.push_back(game(1));
  serve_games(list);

  // Also asserts that the loading picture goes, so the seven refused entries are not waited for.
  // The single request counted below is the icon of game 1.
  open_grid();
  EXPECT_TRUE(shows("game1.png"));
  EXPECT_EQ(std::ranges::count_if(server.requests(), [](const auto& one) { return one.path.starts_with("/new_"); }), 1);
  EXPECT_EQ(foreign_files(), before_);
}

TEST_F(HostileRepliesTest, NoShapeOrSizeHarmsTheGameOrThePlayersFiles) {
  // Puts one value under the keys of all three services at once, so the same body can be served as
  // configuration, list and notice. "success" and "mg" stay valid to get past the first checks.
  const auto with_every_key = [](const Json& value) {
    Json reply{{"success", true}, {"mg", 1}};
    for (const char* key : {"rd", "version", "games", "t", "ttc", "y", "pp", "n"}) reply[key] = value;
    return reply.dump();
  };
  const Json odd_game{{"app_id", {{"a", 1}}}, {"app_name", 3}, {"url_icon", {1}}, {"url_store", false}};
  // From no JSON at all, through invalid UTF-8 and nesting 100,000 deep, to numbers near the limit
  // of a double, very long text and 5000 empty records.
  const std::vector<std::string> bodies{"",
                                        "null",
                                        "[1]",
                                        "\"\xff\"",
                                        std::string(100'000, '[') + std::string(100'000, ']'),
                                        with_every_key(-1e308),
                                        with_every_key(1e308),
                                        with_every_key({{"error", "no"}}),
                                        with_every_key(std::string(20'000, 'W')),
                                        with_every_key({nullptr, 1, "x", odd_game}),
                                        with_every_key(Json(5000, Json::object()))};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body.substr(0, 80));
    for (const char* path : {config_path, list_path, notice_path}) server.serve(path, {.body = body});
    // With these two files left in place, the next launch could go by an earlier answer and not
    // read the new body.
    for (const char* file : {"gdpr_notice.json", "crosspromo_v3.json"})
      std::filesystem::remove(documents.path() / file);

    // The override brings the button up even for bodies that cannot switch it on.
    launch_online({.overrides = {{"more_tivoro_games", true}}});
    if (shows("gdpr_notice/cancel.png")) tap_image("gdpr_notice/cancel.png");
    open_screen();
    device().advance(1s);
    close_screen();
    EXPECT_FALSE(is_open());
    EXPECT_EQ(foreign_files(), before_);
  }
}

}  // namespace
}  // namespace quillbee::services
