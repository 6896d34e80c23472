/*
 * The clock reading and the SOURCE_DATE_EPOCH check are both taken once, at construction; Seconds
 * only compares against them.
 */
#include "repeats/elapsed_time.hpp"

#include <cstdlib>

namespace amplora::repeats {

ElapsedTime::ElapsedTime()
    : start_(std::chrono::steady_clock::now()),
      fixed_(std::getenv("SOURCE_DATE_EPOCH") != nullptr) {}

double ElapsedTime::Seconds() const {
    if (fixed_) return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace amplora::repeats
