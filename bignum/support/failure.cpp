/*
 * Builds the wording of run-time failures. The three fail functions compose a text and throw it as
 * a Failure, so control leaves the program body and lands in runProgram, which prints the text and
 * gives exit status 1. The two message functions only return text, and throwing it is left to
 * their caller.
 */
#include "failure.hpp"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// The names of the file operations that the file messages give.
constexpr std::string_view openOperation = "File.open";
constexpr std::string_view readOperation = "File.read";

// The kind of I/O error that an errno value stands for.
std::string_view errorKind(int error) {
    // On Linux EWOULDBLOCK equals EAGAIN and ENOTSUP equals EOPNOTSUPP, so adding either as a
    // label here would not compile. An errno not listed gives "failed".
    switch (error) {
        case EEXIST:
        case ENOTEMPTY:
            return "already exists";
        case ENOENT:
        case ENOTDIR:
        case ENXIO:
        case ENODEV:
            return "does not exist";
        case EBUSY:
        case ETXTBSY:
            return "resource busy";
        case EMFILE:
        case ENFILE:
        case ENOMEM:
        case ENOSPC:
        case EDQUOT:
        case EAGAIN:
        case ENOBUFS:
        case EMLINK:
            return "resource exhausted";
        case EACCES:
        case EPERM:
        case EROFS:
            return "permission denied";
        case EISDIR:
        case ENOTTY:
        case ENOEXEC:
            return "inappropriate type";
        case EINTR:
            return "interrupted";
        case EINVAL:
        case EBADF:
        case ENAMETOOLONG:
        case ELOOP:
        case EFAULT:
            return "invalid argument";
        case EIO:
            return "hardware fault";
        case ETIMEDOUT:
            return "timeout";
        case EPIPE:
        case ECONNRESET:
        case ESTALE:
            return "resource vanished";
        case EPROTO:
        case EPROTONOSUPPORT:
            return "protocol error";
        case ENOSYS:
        case EOPNOTSUPP:
        case ESPIPE:
        case EXDEV:
            return "unsupported operation";
        default:
            return "failed";
    }
}

}  // namespace

void failEmptyList(std::string_view operation) { throw Failure(std::string(operation) + ": empty list"); }

void failNoAlternative(std::string_view position) {
    throw Failure(std::string(position) + ": no alternative of this case analysis matches the value"
                  " (its patterns are not exhaustive)\n");
}

// The source names both the position and the module: {"76", 10, 40} gives "called at 76:10:40 in
// module 76".
void failUndefined(CallSite site) {
    const std::string source(site.source);
    throw Failure("the undefined value was evaluated\ncall stack:\n"
                  "  undefinedValue, called at " +
                  source + ":" + std::to_string(site.line) + ":" + std::to_string(site.column) + " in module " +
                  source + " of package puzzles");
}

// A directory gets its own fixed text in place of strerror's. The strerror text is copied into a
// string at once, because a later call may overwrite its buffer. ENOENT gives the kind "does not
// exist", with the system's wording in parentheses.
std::string openFailureMessage(std::string_view file, int error) {
    const std::string text = error == EISDIR ? "is a directory" : std::strerror(error);
    return std::string(file) + ": " + std::string(openOperation) + ": " + std::string(errorKind(error)) + " (" +
           text + ")";
}

// No errno is taken, since bad bytes are found after a read that itself succeeded.
std::string decodeFailureMessage(std::string_view file) {
    return std::string(file) + ": " + std::string(readOperation) + ": invalid argument (invalid byte sequence)";
}
