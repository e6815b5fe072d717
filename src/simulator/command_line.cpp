/*
 * Turns the program's arguments into one Options value. The parser's constructor registers every
 * option with a reader, which converts the text, and a store, which writes the result into the
 * parser's options. Parsing runs these pairs, then checks what depends on more than one option,
 * and returns a copy. A bad value, an unknown option and a bad combination all leave as
 * std::invalid_argument, while a call for help leaves as an empty result.
 */
#include "simulator/command_line.h"

#include <fmt/format.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <charconv>
#include <regex>

namespace quillbee::simulator {
namespace {

constexpr int shortest_side = 16;
// Also the upper limit for the insets, since read_pair uses it for both of its numbers.
constexpr int longest_side = 8192;
// Too large for 32 bits, so the clock is read as a 64-bit number.
constexpr std::int64_t end_of_year_9999 = 253'402'300'799;

// Each reader answers nothing for a text that it cannot take.

template <std::integral T>
std::optional<T> read_number(std::string_view text, T least, T most) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be the number: "12px" stops at the p and is refused, as are an empty
  // text, a leading space or plus sign, and a number too large for T.
  if (error != std::errc{} || end != text.data() + text.size() || number < least || number > most) return std::nullopt;
  return number;
}

std::optional<std::pair<int, int>> read_pair(std::string_view text, char separator, int least) {
  // Splits at the first separator. "720x1408" gives 720 and 1408, while "88,68,1" fails because
  // its second half "68,1" is no number.
  const size_t middle = text.find(separator);
  if (middle == std::string_view::npos) return std::nullopt;
  const auto first = read_number(text.substr(0, middle), least, longest_side);
  const auto second = read_number(text.substr(middle + 1), least, longest_side);
  return first && second ? std::optional(std::pair(*first, *second)) : std::nullopt;
}

std::optional<Platform> read_platform(const std::string& name) {
  if (name == "simulator") return Platform::simulator;
  if (name == "android") return Platform::android;
  if (name == "ios") return Platform::ios;
  if (name == "windows") return Platform::windows;
  return std::nullopt;
}

std::optional<std::pair<std::string, Json>> read_setting(const std::string& text) {
  // Only the first equals sign splits, so the JSON may contain more of them. An empty key is
  // refused.
  const size_t equals = text.find('=');
  if (equals == 0 || equals == std::string::npos) return std::nullopt;
  // With exceptions off, bad JSON comes back as a discarded value. Text therefore needs its own
  // quotes: a bare word such as hello is refused.
  Json value = Json::parse(text.substr(equals + 1), nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return std::pair(text.substr(0, equals), std::move(value));
}

// The first group of the pattern.
auto matching(const char* pattern) {
  return [pattern](const std::string& text) -> std::optional<std::string> {
    std::smatch match;
    // The pattern has to cover the whole text, not just a part of it. For --services the group
    // leaves out the closing slash, so a path that starts with one can be appended directly.
    return std::regex_match(text, match, std::regex(pattern)) ? std::optional(match.str(1)) : std::nullopt;
  };
}

std::optional<std::string> read_any(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

// The stores keep pointers into this object, so it has to stay where it was built until parsing
// ends.
class Parser {
 public:
  Parser() {
    add_game_options();
    add_device_options();
    auto* script = add("--script", "FILE", "a file of commands to run on a virtual clock, or - for standard input",
                       read_any, [this](const std::string& file) { options_.script = file; });
    // Without --script this flag is a parse error.
    app_.add_flag("--headless", options_.headless, "no window and no sound card")->needs(script);
  }

  std::optional<Options> parse(int argc, const char* const* argv, std::ostream& help) {
    try {
      app_.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
      help << app_.help();
      return std::nullopt;
    } catch (const CLI::ParseError& error) {
      throw std::invalid_argument(error.what());
    }
    // Checked after parsing because --screen and --safe-area may come in either order. Insets of
    // 60 and 40 on a height of 100 are refused, since no row would be left.
    if (options_.display.unsafe_top + options_.display.unsafe_bottom >= options_.display.height) {
      throw std::invalid_argument("--safe-area leaves nothing of the screen");
    }
    return options_;
  }

 private:
  // An option with one value, which may be given again. `meaning` serves the help and the complaint alike.
  CLI::Option* add(const char* name, const char* value_name, const char* meaning, auto read, auto store) {
    // Copies the reader, the store and the texts, because the library calls this long after add
    // has returned.
    const auto take = [=](const CLI::results_t& texts) {
      for (const std::string& text : texts) {
        const auto value = read(text);
        // This is no ParseError, so it passes both handlers in parse and reaches the caller with
        // its message unchanged.
        if (!value) throw std::invalid_argument(fmt::format("{} takes {}; not \"{}\"", name, meaning, text));
        store(*value);
      }
      return true;
    };
    // Keeps each value of a repeated option. They are stored in turn, so the last --screen wins,
    // while --set collects them all.
    return app_.add_option(name, CLI::callback_t(take), meaning)->type_name(value_name)->take_all();
  }

  void add_game_options() {
    add("--target", "NAME", "the name of an edition", read_any, [this](const auto& name) { options_.target = name; });
    app_.add_flag("--debug", options_.debug, "turns the debug setting on");
    add("--set", "KEY=JSON", "a setting and its value, as KEY=JSON", read_setting,
        [this](const auto& setting) { options_.overrides.push_back(setting); });
  }

  void add_device_options() {
    // A reference to a member, so the stores that capture it stay valid after this function
    // returns.
    Display& display = options_.display;
    add("--platform", "NAME", "simulator, android, ios or windows", read_platform,
        [this](Platform platform) { options_.platform = platform; });
    add(
        "--api-level", "N", "an Android API level, from 1", [](const auto& text) { return read_number(text, 1, 9999); },
        [this](int level) { options_.api_level = level; });
    add(
        "--screen", "WxH", "a size such as 720x1408, each side from 16 to 8192 pixels",
        [](const auto& text) { return read_pair(text, 'x', shortest_side); },
        [&display](auto size) { std::tie(display.width, display.height) = size; });
    add(
        "--safe-area", "TOP,BOTTOM", "the unsafe insets in pixels, such as 88,68",
        [](const auto& text) { return read_pair(text, ',', 0); },
        [&display](auto insets) { std::tie(display.unsafe_top, display.unsafe_bottom) = insets; });
    add("--locale", "ID", "a locale such as de_DE", matching("([A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*)"),
        [this](const auto& locale) { options_.locale = locale; });
    add("--documents", "DIR", "the documents directory, which is made if it is missing", read_any,
        [this](const auto& directory) { options_.documents = directory; });
    add("--services", "URL", "a server for the maker's services, such as http://127.0.0.1:8080",
        matching(R"((https?://[^/?#\s]+)/?)"), [this](const auto& url) { options_.services = url; });
    add(
        "--clock", "SECONDS", "the wall clock at launch, in whole seconds since 1970",
        [](const auto& text) { return read_number<std::int64_t>(text, 0, end_of_year_9999); },
        [this](std::int64_t seconds) { options_.clock = Seconds{seconds}; });
  }

  // Declared before the parser library's object, which holds references into it.
  Options options_;
  CLI::App app_{"Runs the game on the desktop, or on a device that the desktop imitates.", "quillbee"};
};

}  // namespace

std::optional<Options> parse_command_line(int argc, const char* const* argv, std::ostream& help) {
  return Parser().parse(argc, argv, help);
}

}  // namespace quillbee::simulator
