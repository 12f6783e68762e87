// What every program does alike when its output or its memory fails. Linking
// this library installs both checks before main starts, and before the
// program's own globals are built:
// - at exit, standard output is flushed and closed; when a write to it lost
//   output for any reason but a reader that went away (EPIPE), "<name>: write
//   error: <the system's text for the error>" and a line feed go to standard
//   error and the exit status becomes 1. The first error decides: an EPIPE
//   after a reset connection does not hide the reset;
// - when memory is exhausted (an allocation by new, or an exception that
//   cannot be thrown for want of memory), what standard output holds is flushed,
//   "<name>: out of memory" and a line feed go to standard error and the
//   process exits with status 1.
// <name> is the last component of the name under which the process was started.
#pragma once

namespace common {

// The out-of-memory exit; also for allocators of other libraries (GMP's).
[[noreturn]] void reportOutOfMemory() noexcept;

// A program that has reported a failure of its own calls this before it
// exits: its message and status stand, and a lost write adds no second one.
void ownFailureReported() noexcept;

// Called right after a write to standard output: the first write that fails
// is the one reported at exit, whatever fails after it. Without it the check
// at exit knows only the error flag and the last error.
void noteOutputError() noexcept;

}  // namespace common
