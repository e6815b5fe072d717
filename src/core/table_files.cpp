/*
 * Keeps JSON records in files and, built on that, the player's session. load_session() has to run
 * before the session is relied on, and saveSession() writes the whole session anew.
 */
#include "core/table_files.h"

#include "core/context.h"
#include "core/json_values.h"
#include "engine/engine.h"

namespace quillbee::core {
namespace {

Session new_session(const Settings& settings) {
  Session session;
  session.music = true;
  session.sound = true;
  session.patient_count = 0;
  session.notifications = settings.push_notifications;
  session.restored = false;
  return session;
}

}  // namespace

bool TableFiles::fileExists(const std::string& name, Directory directory) const {
  return context_.engine.files.exists({name, directory});
}

bool TableFiles::saveTable(const Json& table, const std::string& name) const {
  return context_.engine.files.write(name, encode_json(table));
}

std::optional<Json> TableFiles::loadTable(const std::string& name, Directory directory) const {
  const auto text = context_.engine.files.read({name, directory});
  return text ? decode_json(*text) : std::nullopt;
}

void TableFiles::load_session() const {
  // A missing file and one that is not JSON both become an empty value here, so a single test
  // below covers them and a record of the wrong shape.
  const Json record = loadTable(context_.tivoro_settings.session_data_file).value_or(Json());
  if (auto stored = Session::from_json(record)) {
    context_.session = std::move(*stored);
  } else {
    // A damaged record is replaced at once, before anything else can go wrong.
    context_.session = new_session(context_.tivoro_settings);
    saveSession();
  }
  // The time of the first run is stamped once. Later launches find it in the record and return
  // without writing.
  if (context_.session.first_run) return;
  context_.session.first_run = context_.engine.clock.wall();
  saveSession();
}

void TableFiles::saveSession() const {
  saveTable(context_.session.to_json(), context_.tivoro_settings.session_data_file);
}

}  // namespace quillbee::core
