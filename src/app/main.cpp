/*
 * Passes the command line to QuorbApp::Main and returns its result as the exit code.
 */
#include "app/QuorbApp.h"

int main(int argc, char** argv) { return quorb::QuorbApp::Main(argc, argv); }
