#include "whole_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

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

}  // namespace
}  // namespace pinet::designer
