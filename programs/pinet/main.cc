// Entry of the three programs; they differ only in PINET_CODE_PAGE, the code
// page of their console texts. Arguments are accepted and ignored.
#include <iostream>

#include "console/console.h"
#include "console/system_platform.h"
#include "dialogue/main_loop.h"

#ifndef PINET_CODE_PAGE
#define PINET_CODE_PAGE utf8
#endif

int main() {
  pinet::system_platform sys;
  pinet::console c{std::cin, std::cout, pinet::code_page::PINET_CODE_PAGE, sys};
  return pinet::run_main_loop(c);
}
