/*
 * Starts the suite at the launcher and passes the arguments on.
 */
#include "programs/suite.h"

int main(int argc, char** argv) { return gorvan::RunSuite(gorvan::Program::Launcher, argc, argv); }
