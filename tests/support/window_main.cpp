/*
 * Entry point of the window tests, run through LanceTestsFenetre.
 */
#include "tests/support/window_fixture.h"

int main(int argc, char** argv) {
    return LanceTestsFenetre(argc, argv);
}
