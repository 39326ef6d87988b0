// The exported files of one design.
#pragma once

#include <vector>

#include "export_request.h"
#include "pinet/result.h"
#include "whole_file.h"

namespace pinet::designer {

// The files the request asks for, with their text for this design, in the
// order of the options.
std::vector<file_text> export_files(const export_request& request, const design_result& d);

}  // namespace pinet::designer
