/*
 * Plays the house-ad service for a test: one path answers with JSON chosen by the query, and a
 * picture is served under `*`. A test changes the fields of a ServedAd and then calls serve, which
 * hands the server a copy of them, so later changes need another call to serve.
 */
#pragma once

#include "engine/device/plugins.h"
#include "engine/image_codec.h"
#include "support/loopback_server.h"

namespace quillbee::lib_ads::house {

// What the house-ad service has on offer: a poster that leads to a store, and a cross that closes it.
struct ServedAd {
  using Reply = tests::LoopbackServer::Reply;

  static constexpr const char* path = "/tivoro_xp.php";

  static Reply png() {
    return {.body = encode_png({.width = 1, .height = 1, .pixels = {200, 100, 0, 255}}),
            .headers = {{"Content-Type", "image/png"}}};
  }

  Json creative = R"({
    "template": "poster.json", "tpl_version": "3", "sku": "com.tivoro.farm", "url": "https://store.invalid/farm",
    "assets": {"poster": "cdn.invalid/xp/poster.png", "cross": "cdn.invalid/xp/cross.png"},
    "rating_value": "4.5", "users_value": 12000, "rating_show": true, "users_show": true})"_json;
  Json layout = R"({"version": 3, "layout": {"items": {
    "poster": {"asset": "poster", "w": 200, "h": 200, "touch_id": "action"},
    "stars": {"type": "rating", "y": 130},
    "cross": {"asset": "cross", "z": 2, "w": 30, "h": 30, "touch_id": "close",
              "position": "relative", "top": true, "right": true}}}})"_json;

  // Each of these replaces the sound reply.
  std::optional<Reply> creative_reply;
  std::optional<Reply> template_reply;
  std::optional<Reply> picture_reply;
  std::optional<Reply> referrer_reply;

  void serve(tests::LoopbackServer& server) const {
    server.serve("*", picture_reply.value_or(png()));
    server.handle(path, [ad = *this](const tests::LoopbackServer::Request& request) {
      // A reply given as `{}` arrives as null and turns into an object at the assignment, which
      // makes the body {"success":true}.
      const auto success = [](Json reply) {
        reply["success"] = true;
        return Reply{.body = reply.dump()};
      };
      // The order decides: a request with both `ref` and `tpl` gets the referrer reply, and one
      // with neither gets the creative.
      if (request.query.contains("ref")) return ad.referrer_reply.value_or(success({}));
      if (request.query.contains("tpl")) return ad.template_reply.value_or(success({{"template", ad.layout}}));
      return ad.creative_reply.value_or(success({{"request_id", 77}, {"assets", ad.creative}}));
    });
  }
};

}  // namespace quillbee::lib_ads::house
