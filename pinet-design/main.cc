// pinet-design: designs of the network from the command line, without a
// dialogue.
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "environment_language.h"
#include "program.h"
#include "progress.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // The bytes as written: CSV ends its lines in CR LF itself, JSON in LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // The language from the environment's variables alone: setlocale(LC_ALL,
  // "") would also switch numbers to a decimal comma.
  return pinet::designer::run_program(argc, argv, std::cout, std::cerr,
                                      pinet::designer::stderr_is_terminal(),
                                      pinet::designer::environment_language());
}
