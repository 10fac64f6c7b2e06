// KORVA's entry: start-up, then the navigator, which ends the program.
#include "shell/navigator.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    start_up(argc, argv);
    run_navigator();
}
