// pinet-design run in-process with a folder of its own for the files it
// writes: @ in a command line stands for the folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "program_run.h"

namespace pinet::designer::in_process {

class program_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("pinet-design-files-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Runs the program on the words of a command line, with @ standing for the
  // test's folder.
  run_output run(const std::string& command_line) const {
    std::vector<std::string> words = words_of(command_line);
    for (std::string& word : words) {
      if (const std::size_t at = word.find('@'); at != std::string::npos) {
        word.replace(at, 1, folder_.string());
      }
    }
    return run_words(words);
  }

  std::string read(const std::string& name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  bool empty_folder() const { return std::filesystem::is_empty(folder_); }

  std::filesystem::path folder_;
};

}  // namespace pinet::designer::in_process
