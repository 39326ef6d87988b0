#include "whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif
#ifdef __linux__
#include <sys/sysmacros.h>
#endif

namespace pinet::designer {
namespace {

namespace fs = std::filesystem;

// A fresh folder for each test, removed after it.
class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        fs::temp_directory_path() / ("pinet-whole-file-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The names in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const fs::directory_entry& e : fs::directory_iterator(folder_)) {
      found.push_back(e.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  fs::path folder_;
};

TEST_F(WholeFile, WritesEveryFileAndReplacesOneOfTheSameName) {
  std::ofstream(folder_ / "a.cir") << "an older and much longer text";
  const std::string text = "line\r\nwith bytes as given\n";
  EXPECT_EQ(write_whole_files({{path("a.cir"), text}, {path("b.s2p"), ""}}), std::nullopt);
  EXPECT_EQ(read("a.cir"), text);
  EXPECT_EQ(read("b.s2p"), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.cir", "b.s2p"}));
}

// A failure names the file and the reason, leaves no temporary file and
// writes none of the files, so an older one stays as it was.
TEST_F(WholeFile, OneFailureWritesNone) {
  std::ofstream(folder_ / "a.cir") << "older";
  fs::create_directory(folder_ / "folder");
  struct failure {
    std::string path;
    std::string reason;
  };
  const failure cases[] = {
      {path("missing/b.s2p"), std::make_error_code(std::errc::no_such_file_or_directory).message()},
      {path("folder"), std::make_error_code(std::errc::is_a_directory).message()},
  };
  for (const failure& c : cases) {
    SCOPED_TRACE(c.path);
    const std::optional<file_error> error =
        write_whole_files({{path("a.cir"), "newer"}, {c.path, "text"}});
    ASSERT_NE(error, std::nullopt);
    EXPECT_EQ(error->path, c.path);
    EXPECT_EQ(error->reason, c.reason);
    EXPECT_EQ(read("a.cir"), "older");
    EXPECT_EQ(names(), (std::vector<std::string>{"a.cir", "folder"}));
  }
}

// A link is followed: the file it names is written (made, when it does not
// exist yet) and the link stays a link.
TEST_F(WholeFile, WritesTheFileALinkNames) {
  std::ofstream(folder_ / "real.cir") << "old";
  fs::create_symlink("real.cir", folder_ / "link.cir");
  fs::create_symlink(folder_ / "later.cir", folder_ / "dangling.cir");
  fs::create_directory(folder_ / "sub");
  fs::create_symlink("../link.cir", folder_ / "sub" / "chain.cir");
  EXPECT_EQ(write_whole_files({{path("link.cir"), "one"}, {path("dangling.cir"), "two"}}),
            std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.cir"));
  EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.cir"));
  EXPECT_EQ(read("real.cir"), "one");
  EXPECT_EQ(read("later.cir"), "two");
  EXPECT_EQ(write_whole_files({{path("sub/chain.cir"), "three"}}), std::nullopt);
  EXPECT_EQ(read("real.cir"), "three");
  EXPECT_EQ(names(),
            (std::vector<std::string>{"dangling.cir", "later.cir", "link.cir", "real.cir", "sub"}));
}

TEST_F(WholeFile, ResolvedPathsOfFilesThatDoNotExistYet) {
  fs::create_symlink(".", folder_ / "self");
  fs::create_symlink("x.cir", folder_ / "to-x.cir");
  const fs::path x = resolved_path(path("x.cir"));
  EXPECT_EQ(resolved_path(path("self/x.cir")), x);
  EXPECT_EQ(resolved_path(path("self/self/x.cir")), x);
  // ".." after a link is the parent of the folder it names, as the system has it.
  EXPECT_EQ(resolved_path(path("self/self/../x.cir")), folder_.parent_path() / "x.cir");
  EXPECT_EQ(resolved_path(path("to-x.cir")), x);
  EXPECT_NE(resolved_path(path("y.cir")), x);
  // A loop of links resolves to itself rather than hanging or throwing,
  fs::create_symlink("loop-b", folder_ / "loop-a");
  fs::create_symlink("loop-a", folder_ / "loop-b");
  EXPECT_EQ(resolved_path(path("loop-a")).filename(), "loop-a");
  // and is not written: the links stay as they were.
  const std::optional<file_error> error = write_whole_files({{path("loop-a"), "text"}});
  ASSERT_NE(error, std::nullopt);
  EXPECT_EQ(error->reason,
            std::make_error_code(std::errc::too_many_symbolic_link_levels).message());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "loop-a")));
}

#ifndef _WIN32
// The file replaced keeps its mode (not the process's default); another name
// of it, a hard link, keeps the old text.
TEST_F(WholeFile, KeepsTheModeAndLeavesHardLinksTheOldText) {
  std::ofstream(folder_ / "h1") << "old";
  fs::create_hard_link(folder_ / "h1", folder_ / "h2");
  fs::permissions(folder_ / "h1", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(write_whole_files({{path("h1"), "new"}}), std::nullopt);
  EXPECT_EQ(read("h1"), "new");
  EXPECT_EQ(read("h2"), "old");
  EXPECT_EQ(fs::status(folder_ / "h1").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

// A named pipe is written as it stands, for the reader at its other end.
TEST_F(WholeFile, WritesANamedPipeDirectly) {
  const std::string fifo = path("f.cir");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    received.assign(std::istreambuf_iterator<char>(in), {});
  });
  const std::optional<file_error> error = write_whole_files({{fifo, "through the pipe\n"}});
  reader.join();
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(received, "through the pipe\n");
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(names(), (std::vector<std::string>{"f.cir"}));
}

// A device that fails is never replaced, and the regular files asked for
// with it are not written either. The device is a node of the full device
// made in the test's folder, so that a fault here never replaces the
// system's own; making one needs the right to (root).
TEST_F(WholeFile, ADeviceThatFailsIsNotReplacedAndStopsTheOthers) {
#ifdef __linux__
  const std::string full = path("full");
  if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "no right to make a device node";
  }
  std::ofstream(folder_ / "a.cir") << "old";
  const std::optional<file_error> error =
      write_whole_files({{path("a.cir"), "new"}, {full, "text"}});
  ASSERT_NE(error, std::nullopt);
  EXPECT_EQ(error->path, full);
  EXPECT_EQ(error->reason, std::make_error_code(std::errc::no_space_on_device).message());
  EXPECT_EQ(fs::status(full).type(), fs::file_type::character);
  EXPECT_EQ(read("a.cir"), "old");
  EXPECT_EQ(names(), (std::vector<std::string>{"a.cir", "full"}));
#else
  GTEST_SKIP() << "the full device is Linux's";
#endif
}
#endif

}  // namespace
}  // namespace pinet::designer
