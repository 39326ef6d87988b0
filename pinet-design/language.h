// The language of the labels and messages.
#pragma once

namespace pinet::designer {

enum class language { ru, en };

}  // namespace pinet::designer
