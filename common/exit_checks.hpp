// What every program does alike when its output or its memory fails. Linking
// this library installs both checks before main starts:
// - at exit, standard output is flushed and closed; when a write to it failed
//   for any reason but a reader that went away (EPIPE), "<name>: write error:
//   <the system's text for the error>" and a line feed go to standard error
//   and the exit status becomes 1;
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

}  // namespace common
