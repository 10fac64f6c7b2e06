// The two programs the side-by-side benchmark compares in the same pseudo-terminal: KORVA on its
// Form 1040 screen 0, and `dialog --form` showing the same name and address fields. Each can be
// started and brought to its 46-wide Home Address field; the measuring steps are the same for
// both.
#pragma once

#include <cstddef>
#include <string>

#include "tests/e2e/harness.h"

enum Contender { KORVA, DIALOG };

const char* contender_name(Contender c);

// Whether dialog can be run at all (`make bench` installs it).
bool dialog_available();

// How to start the contender at rows x cols.
KorvaRun contender_run(Contender c, int rows = 25, int cols = 80);

// Waits for the contender's form to settle: KORVA past its welcome box on Form 1040 screen 0,
// dialog on its form.
bool settle_on_form(Contender c, Korva& k);

// From a settled form to the cursor at the start of the Home Address field.
bool open_address_field(Contender c, Korva& k);

// What the program spent on a piece of work: its CPU time and the bytes it sent the terminal.
struct Cost {
    double cpu_seconds;
    std::size_t bytes;

    Cost& operator+=(const Cost& more) {
        cpu_seconds += more.cpu_seconds;
        bytes += more.bytes;
        return *this;
    }
};

// Types text into the field at the cursor one character at a time, each waited for on the screen
// before the next is sent, so that every character is a keystroke of its own.
Cost type_each(Korva& k, const std::string& text);

// Resizes the terminal to rows x cols and waits until the contender has drawn its whole form
// again: KORVA at once; dialog lets resizes settle for half a second first, and its form moves
// to the middle of the new size.
Cost resize_and_redraw(Contender c, Korva& k, int rows, int cols);

// The CPU time and bytes the program spends between now and when its output has settled after
// step (which sends keys or resizes the terminal).
template <typename Step> Cost cost_of(Korva& k, Step step) {
    const double cpu = k.cpu_seconds();
    const std::size_t bytes = k.bytes_received();
    step();
    k.wait_settled();
    return {k.cpu_seconds() - cpu, k.bytes_received() - bytes};
}
