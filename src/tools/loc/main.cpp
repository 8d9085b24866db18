/*
 * Passes the arguments and standard streams on and returns the exit code.
 */
#include <iostream>

#include "tools/loc/LocProgram.h"

int main(int argc, char** argv) { return loc::LocProgram::Main(argc, argv, std::cout, std::cerr); }
