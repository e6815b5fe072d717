/*
 * Checks that a write to the documents folder either replaces a file whole or leaves it as it was,
 * and that folders and files are not taken for one another. Each file test makes a temporary
 * directory and a Files over it, then reads back through the same object what survived. The last
 * test needs no directory, as it judges names alone.
 */
#include "engine/files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/full_disk.h"
#include "support/temporary_directory.h"

namespace quillbee::tests {
namespace {

TEST(Files, AWriteThatRunsOutOfRoomFailsAndKeepsTheOldContents) {
  const TemporaryDirectory documents;
  const Files files("", documents.path());
  ASSERT_TRUE(files.write("coins.dat", "old"));

  // The 200 bytes exceed the 100 allowed, so the write has to fail. The result is kept in a
  // variable and the limit lifted before anything is checked or read.
  std::optional<FullDisk> full_disk(std::in_place, 100);
  const bool written = files.write("coins.dat", std::string(200, 'x'));
  full_disk.reset();

  EXPECT_FALSE(written);
  EXPECT_EQ(files.read(document("coins.dat")), "old");
  // A half-written helper file left behind would show up here as a second name.
  EXPECT_THAT(files_in(documents.path()), testing::ElementsAre("coins.dat"));
}

TEST(Files, AKillInTheMiddleOfWritesLeavesTheOldContentsOrTheNew) {
  const TemporaryDirectory documents;
  const Files files("", documents.path());
  const std::string before(1 << 20, 'a');
  const std::string after(1 << 20, 'b');
  ASSERT_TRUE(files.write("session.dat", before));

  // The kill comes 0 to 19.5 ms after the fork, in 40 steps, to strike at different points of a 1
  // MiB write. The contents carry over from one round to the next.
  for (int microseconds = 0; microseconds < 20000; microseconds += 500) {
    const pid_t writer = fork();
    if (writer == 0) {
      // The child must never leave this loop, or it would go on to run the rest of the test as a
      // second process.
      for (;;) files.write("session.dat", files.read(document("session.dat")) == before ? after : before);
    }
    usleep(microseconds);
    kill(writer, SIGKILL);
    // Waiting for the child's end ensures that no write is still going on during the read below.
    waitpid(writer, nullptr, 0);
    const auto contents = files.read(document("session.dat"));
    EXPECT_TRUE(contents == before || contents == after) << "killed after " << microseconds << " µs";
  }
}

TEST(Files, AFolderIsNoFile) {
  const TemporaryDirectory documents;
  const Files files("", documents.path());
  EXPECT_FALSE(files.write("cache/a.png", "x"));
  ASSERT_TRUE(files.make_folder("cache"));
  EXPECT_TRUE(files.write("cache/a.png", "x"));
  EXPECT_FALSE(files.exists(document("cache")));
  EXPECT_FALSE(files.read(document("cache")));
  EXPECT_FALSE(files.write("cache", "x"));
  EXPECT_FALSE(files.make_folder("cache/a.png"));
}

TEST(Files, APlainNameCannotLeaveItsFolder) {
  using namespace std::string_view_literals;
  // The names are string views because a plain C string would end at the null byte, and "a\0.png"
  // would be tested as "a".
  for (const auto name : {""sv, "."sv, ".."sv, "../session.dat"sv, "/etc"sv, "a\\b"sv, "a\nb"sv, "a\0.png"sv}) {
    EXPECT_FALSE(is_plain_name(name)) << name;
  }
  EXPECT_TRUE(is_plain_name("..icône 2.png"));
}

}  // namespace
}  // namespace quillbee::tests
