/*
 * Runs the content check on the arguments after the program name.
 */
#include <iostream>
#include <string>
#include <vector>

#include "check/ContentCheck.h"

int main(int argc, char** argv) {
  return RunContentCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
