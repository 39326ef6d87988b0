// pinet-design run in-process on the words of a command line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "program.h"

namespace pinet::designer::in_process {

struct run_output {
  int status = 0;
  std::string out, err;
};

// The words of a command line, split at blanks, after the program's name.
inline std::vector<std::string> words_of(const std::string& command_line) {
  std::vector<std::string> words = {"pinet-design"};
  std::istringstream in(command_line);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The program as on a machine whose environment names no Russian, unless
// unless_asked says otherwise: the same on every machine.
inline run_output run_words(const std::vector<std::string>& words, bool terminal = false,
                            language unless_asked = language::en) {
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  std::ostringstream out, err;
  run_output r;
  r.status =
      run_program(static_cast<int>(argv.size()), argv.data(), out, err, terminal, unless_asked);
  r.out = out.str();
  r.err = err.str();
  return r;
}

}  // namespace pinet::designer::in_process
