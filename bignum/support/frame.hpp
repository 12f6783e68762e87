// The frame of every arbitrary-precision program: main runs the program's
// body, which computes the answer and prints its lines. A Failure raised
// meanwhile flushes standard output, writes "<name>: <message>\n" to standard
// error (the name is the last component of argv[0]) and gives exit status 1.
// Output that cannot be written, other than to a reader that went away, and
// exhausted memory end the program as every program does (exit_checks.hpp).
#pragma once

#include <functional>
#include <string>

// Writes text and "\n" to standard output.
void printLine(const std::string& text);

// The text after the last "/" of a program's zeroth argument.
std::string programName(const char* argv0);

// Runs body in the frame and returns the exit status for main.
int runProgram(const char* argv0, const std::function<void()>& body);
