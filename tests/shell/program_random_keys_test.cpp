// Random key streams into the whole program: the navigator with every screen, schedule,
// worksheet, box, the summary and printing reachable. Whenever the program ends (Esc and a key,
// or Ctrl-C) it starts again, until the stream is used up. Nothing may crash or write out of
// bounds (the sanitizer build checks every access), no field may hold more than its width, and
// the window stack must never leak windows between screens. Seeds are fixed.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor/screen_editor.h"
#include "report/printer.h"
#include "shell/navigator.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/keys.h"
#include "window/winmgr.h"

namespace {

std::string random_keys(std::mt19937& rng, int count) {
    const int extended[] = {PCKEY_F1,   PCKEY_F2,   PCKEY_F5,    PCKEY_HOME, PCKEY_UP,
                            PCKEY_PGUP, PCKEY_LEFT, PCKEY_RIGHT, PCKEY_END,  PCKEY_DOWN,
                            PCKEY_PGDN, PCKEY_INS,  PCKEY_DEL,   68,         133};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string keys;
    for (int i = 0; i < count; ++i) {
        const int kind = pick(0, 99);
        if (kind < 35)
            keys += "0123456789-. xXyY"[pick(0, 16)];
        else if (kind < 45)
            keys += static_cast<char>(pick(32, 255));
        else if (kind < 59)
            keys += "\r\r\r\b\t"[pick(0, 4)];
        else if (kind < 60)
            // Control characters: Esc (leaving a schedule or quitting) and Ctrl-C among them.
            keys += pick(0, 1) ? '\x1b' : static_cast<char>(pick(1, 31));
        else
            keys += ext_key(extended[pick(0, 14)]);
    }
    return keys;
}

void start_program() {
    headless_start();
    clear_return();
}

void expect_fields_within_width(ScreenTable t) {
    for (int i = 0; t[i].col != 0; ++i) {
        if (t[i].width != 0) {
            EXPECT_LE(std::strlen(t[i].target), static_cast<size_t>(t[i].width)) << t[i].label;
        }
    }
}

void expect_every_field_within_width() {
    for (ScreenTable t : form1040_screens)
        expect_fields_within_width(t);
    for (ScreenTable t : scha_screens)
        expect_fields_within_width(t);
    for (ScreenTable t : schb_screens)
        expect_fields_within_width(t);
    for (ScreenTable t : {ws_dependent_table, ws_ss_table, ws_seh_table})
        expect_fields_within_width(t);
}

TEST(ProgramRandomKeys, NothingBreaksWhateverIsTyped) {
    printer_set_destination("/dev/null");
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        const std::string stream = random_keys(rng, 20000);
        start_program();
        headless_keys(stream);
        for (;;) {
            try {
                run_navigator();
            } catch (const HeadlessExit& e) {
                EXPECT_TRUE(e.status == 0 || e.status == 130) << e.status;
                // Start the program again on the rest of the stream.
                const std::size_t left = headless_keys_left();
                start_program();
                headless_keys(std::string_view(stream).substr(stream.size() - left));
                continue;
            } catch (const HeadlessKeysExhausted&) {
                break;
            }
        }
        expect_every_field_within_width();
        // Waiting in a screen, in a box or in the summary: a handful of windows at most.
        EXPECT_LE(win_table.open_count, 3);
    }
    printer_set_destination("korva.prn");
}

} // namespace
