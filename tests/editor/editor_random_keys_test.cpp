// Random key streams into every screen: printable characters, marks and amounts, control
// characters, bytes 128 to 255, the editor's own keys and extended keys it does not know. The
// editor is run again whenever it leaves the screen, starting at a random field, until the
// stream is used up. No field may then hold more than its width, and nothing may crash (the
// sanitizer build checks every access). Seeds are fixed so that every run types the same keys.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "data/screens.h"
#include "data/tax_return.h"
#include "editor_harness.h"
#include "tests/support/headless.h"
#include "tests/support/returns.h"
#include "window/keys.h"
#include "window/video.h"

namespace {

std::vector<ScreenTable> all_tables() {
    std::vector<ScreenTable> v(form1040_screens, form1040_screens + 7);
    v.insert(v.end(), scha_screens, scha_screens + 3);
    v.insert(v.end(), schb_screens, schb_screens + 3);
    v.insert(v.end(), {ws_dependent_table, ws_ss_table, ws_seh_table});
    return v;
}

std::vector<int16_t> input_fields(ScreenTable t) {
    std::vector<int16_t> v;
    for (int16_t i = 0; t[i].col != 0; ++i)
        if (t[i].width != 0)
            v.push_back(i);
    return v;
}

std::string random_keys(std::mt19937& rng, int count) {
    const int editor_keys[] = {PCKEY_F1,   PCKEY_F2,   PCKEY_F5,    PCKEY_HOME, PCKEY_UP,
                               PCKEY_PGUP, PCKEY_LEFT, PCKEY_RIGHT, PCKEY_END,  PCKEY_DOWN,
                               PCKEY_PGDN, PCKEY_INS,  PCKEY_DEL};
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string keys;
    for (int i = 0; i < count; ++i) {
        int kind = pick(0, 99);
        if (kind < 30) {
            keys += static_cast<char>(pick(32, 127));
        } else if (kind < 45) {
            keys += "0123456789-. xX"[pick(0, 14)];
        } else if (kind < 55) {
            keys += static_cast<char>(pick(128, 255));
        } else if (kind < 65) {
            // Control characters, Backspace, Enter and Esc among them. Ctrl-C (3) is left out:
            // it ends the program at once, as it should.
            int c = pick(1, 31);
            keys += static_cast<char>(c == 3 ? 8 : c);
        } else if (kind < 90) {
            keys += X(editor_keys[pick(0, 12)]);
        } else {
            keys += X(pick(1, 255)); // extended codes the editor may not know
        }
    }
    return keys;
}

void expect_every_field_within_its_width() {
    for (ScreenTable t : all_tables()) {
        for (const FieldDesc* f = t; f->col != 0; ++f) {
            if (f->width > 0) {
                ASSERT_LE(std::strlen(f->target), static_cast<std::size_t>(f->width)) << f->label;
            }
        }
    }
}

TEST(EditorRandomKeys, NoStreamOfKeysWritesPastAFieldOrCrashes) {
    const std::vector<ScreenTable> tables = all_tables();
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::vector<int16_t> inputs = input_fields(tables[t]);
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("table " + std::to_string(t) + ", seed " + std::to_string(seed));
            std::mt19937 rng(seed * 7919u + static_cast<unsigned>(t));
            headless_start(25, 80, seed % 2 == 1);
            clear_return();
            headless_keys(random_keys(rng, 6000));
            int runs = 0;
            try {
                for (;;) {
                    const int16_t start = inputs[rng() % inputs.size()];
                    const uint8_t attr = video.text_attr;
                    edit_screen(tables[t], start);
                    ASSERT_EQ(video.text_attr, attr);
                    ++runs;
                }
            } catch (const HeadlessKeysExhausted&) {
            }
            EXPECT_GT(runs, 0) << "the stream left the screen at least once";
            expect_every_field_within_its_width();
        }
    }
}

} // namespace
