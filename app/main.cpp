// The dokun program.
#include <string>
#include <vector>

#include "app/run.h"

// Passes on the arguments after the program name; the result becomes the exit status.
int main(int argc, char** argv) { return dk::app::main(std::vector<std::string>(argv + 1, argv + argc)); }
