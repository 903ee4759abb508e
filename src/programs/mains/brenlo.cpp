/*
 * Starts the suite in the Discrim module instead of the launcher.
 */
#include "programs/suite.h"

int main(int argc, char** argv) { return gorvan::RunSuite(gorvan::Program::Discrim, argc, argv); }
