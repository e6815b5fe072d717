/*
 * Walks in a circle over hooks sorted by priority. A caller steps with `move_to(following())`,
 * asks `passes_over` about the new position, and notes the outcome with `record` or `accept`.
 * Positions put off on the way wait in `skipped` and are tried once the circle is closed.
 */
#include "lib_ads/road_map.h"

#include <algorithm>

namespace quillbee::lib_ads {

RoadMap::RoadMap(std::vector<Hook> unsorted) : hooks(std::move(unsorted)) {
  // Lower `pr` comes first; the stable sort keeps hooks of equal `pr` in the order given.
  std::ranges::stable_sort(hooks, {}, &Hook::pr);
}

const Hook* RoadMap::at(int position) const {
  return position >= 1 && position <= std::ssize(hooks) ? &hooks[position - 1] : nullptr;
}

const Hook* RoadMap::loaded() const {
  const Hook* hook = current();
  return hook && hook->success && !listen_to ? hook : nullptr;
}

bool RoadMap::any_capped() const { return std::ranges::any_of(hooks, &Hook::capped); }

// With three hooks a fresh pass visits 1, 2 and 3; the next step to 1 meets `starting_id` and ends
// it. If 2 was put off, it is tried then, and `next` is ignored from there on until `reset`.
bool RoadMap::move_to(int next) {
  if (next == starting_id || skipped_mode) {
    starting_id.reset();
    if (skipped.empty()) return false;
    skipped_mode = true;
    // Forgotten here, or `passes_over` would put the same position off again.
    last_provider_shown.reset();
    next = skipped.front();
    skipped.pop_front();
  }
  counter = next;
  listen_to.reset();
  if (!starting_id) starting_id = next;
  return true;
}

void RoadMap::rewind() {
  counter = 0;
  starting_id.reset();
}

void RoadMap::reset() {
  clear_caps();
  rewind();
  listen_to.reset();
  last_provider_shown.reset();
  skipped.clear();
  skipped_mode = false;
}

void RoadMap::clear_caps() {
  for (Hook& hook : hooks) hook.displayed = 0;
}

bool RoadMap::resting(Seconds now, Millis rest) const {
  const Hook& hook = *current();
  return !hook.success && hook.last_try && now - *hook.last_try < rest;
}

// Needs a current hook, as does `resting`. Calling it changes state, since it may add to
// `skipped`.
bool RoadMap::passes_over(Seconds now, Millis rest) {
  const Hook& hook = *current();
  if (hook.capped() || resting(now, rest)) return true;
  const bool follows_itself = hook.fpe && hook.p == last_provider_shown;
  if (follows_itself) skipped.push_back(counter);
  return follows_itself;
}

void RoadMap::record(bool success, Seconds now) {
  // The next step may then begin a new pass from wherever the walk stands.
  if (success) starting_id.reset();
  if (!current()) return;
  Hook& hook = hooks[counter - 1];
  hook.success = success;
  hook.last_try = now;
}

bool RoadMap::accept(const AdAnswer& answer, Seconds now) {
  if (!current() || answer.provider != listen_to) return false;
  // Once cleared, a second answer to the same load is refused.
  listen_to.reset();
  record(answer.success, now);
  return true;
}

void RoadMap::count_show(const Hook& shown) {
  last_provider_shown = shown.p;
  if (!skipped_mode) skipped.clear();
  // Taken before the loop, which also writes to `shown`. From 1 the whole group goes to 2; read
  // inside the loop, later hooks would get 3.
  const int displayed = shown.displayed + 1;
  for (Hook& hook : hooks) {
    if (&hook == &shown || (shown.mid && hook.mid == shown.mid)) hook.displayed = displayed;
  }
  // The shown ad is used up, so no hook is current until the walk starts again at the first.
  counter = 0;
}

Json to_record(const RoadMap& road_map) {
  Json record{{"counter", road_map.counter}, {"skipped", road_map.skipped}};
  for (const Hook& hook : road_map.hooks) record["hooks"].push_back(to_record(hook));
  if (road_map.starting_id) record["starting_id"] = *road_map.starting_id;
  if (road_map.listen_to) record["listen_to"] = *road_map.listen_to;
  if (road_map.last_provider_shown) record["last_provider_shown"] = *road_map.last_provider_shown;
  if (road_map.skipped_mode) record["mode"] = "skipped";
  return record;
}

}  // namespace quillbee::lib_ads
