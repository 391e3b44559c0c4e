// The processor time that this thread, or the whole process, has spent so far: unlike the wall clock it does not
// grow while the system runs others, so it tells the work of a step apart from the load of the machine.
#pragma once

#include <time.h>

namespace Base {

inline double ProcessorMilliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

inline double ThreadProcessorMs() {
    return ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

// Every thread's together, the painters' among them.
inline double ProcessProcessorMs() {
    return ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace Base
