#pragma once

#include <string_view>

namespace quillbee::lib_ads {

// The mediation settings that serve until a download has been cached. The ids are placeholders for those of
// the store accounts.
inline constexpr std::string_view lib_ads_settings = R"({
  "c": "-- Default Country --", "cc": "00", "d": "2018-01-17", "ts": "2018-01-18 11:23:45",
  "a": "quillbee4", "u": "1", "uh": "12", "h": "change_scene", "tba": "45",
  "s": {
    "play": [
      {"p": "chartboost", "ty": "interstitial", "pr": 1,
       "pid": "000000000000000000000001", "sid": "0000000000000000000000000000000000000001",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "unityads", "ty": "interstitial_video", "pr": 2,
       "pid": "1000001", "sid": "video",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "chartboost", "ty": "interstitial", "pr": 3,
       "pid": "000000000000000000000001", "sid": "0000000000000000000000000000000000000001",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "onemobile", "ty": "interstitial", "pr": 4,
       "pid": "00000000000000000000000000000001", "sid": "quillbee4_play_interstitial",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "superawesome", "ty": "interstitial", "pr": 5,
       "pid": "10001", "sid": "",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "superawesome", "ty": "interstitial_video", "pr": 6,
       "pid": "10002", "sid": "",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "adcolony", "ty": "interstitial", "pr": 7,
       "pid": "app000000000000000001", "sid": "vz000000000000000001",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "admob", "ty": "interstitial", "pr": 8,
       "pid": "ca-app-pub-0000000000000000/0000000001", "sid": "ca-app-pub-0000000000000000~0000000000",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"},
      {"p": "ironsource", "ty": "interstitial", "pr": 9,
       "pid": "0000000a", "sid": "DefaultInterstitial",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "4", "par": "", "cap": "1"}
    ],
    "amazon": [
      {"p": "adcolony", "ty": "interstitial", "pr": 1,
       "pid": "app000000000000000002", "sid": "vz000000000000000002",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "1", "par": "", "cap": "1"},
      {"p": "applovin", "ty": "interstitial", "pr": 2,
       "pid": "pre-set", "sid": "",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "1", "par": "", "cap": "1"},
      {"p": "admob", "ty": "interstitial", "pr": 3,
       "pid": "ca-app-pub-0000000000000000/0000000002", "sid": "ca-app-pub-0000000000000000~0000000000",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "1", "par": "", "cap": "1"},
      {"p": "chartboost", "ty": "interstitial", "pr": 4,
       "pid": "000000000000000000000002", "sid": "0000000000000000000000000000000000000002",
       "tid": "", "t": "60", "s": 0, "f": 0, "we": "1", "v": "1", "par": "", "cap": "1"}
    ]
  }
})";

}  // namespace quillbee::lib_ads
