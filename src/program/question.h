#pragma once
// The number of the question on show, one for the whole program: the paper windows and the
// exercise windows of chapter study set it, step from it and put it back to 0 on the way out.
#include <cstdint>

namespace program {

inline std::int16_t CurrentQuestion = 0;

} // namespace program
