// Keys as the program reads them: ordinary keys as their byte, extended keys as 0 and then the
// scan code, which stays pending for the next read; Ctrl-C ends the program with status 130;
// the bell is counted by the headless console.
#include <gtest/gtest.h>

#include "tests/support/headless.h"
#include "window/console.h"
#include "window/keys.h"

namespace {

TEST(ReadKey, OrdinaryKeyLeavesExtAndExtendedKeyGivesItsCode) {
    headless_start();
    headless_keys("A" + ext_key(PCKEY_F1) + "\r");
    char key = 1, ext = 99;
    read_key(&key, &ext);
    EXPECT_EQ(key, 'A');
    EXPECT_EQ(ext, 99);
    read_key(&key, &ext);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(ext, PCKEY_F1);
    read_key(&key, &ext);
    EXPECT_EQ(key, PCKEY_ENTER);
    EXPECT_EQ(headless_keys_left(), 0u);
}

TEST(ConsoleGetch, TheSecondByteOfAnExtendedKeyStaysPending) {
    headless_start();
    headless_keys(ext_key(PCKEY_PGDN) + "x");
    EXPECT_EQ(console_getch(), 0);
    // Something else happens between the two reads; the code is still there.
    EXPECT_EQ(console_getch(), PCKEY_PGDN);
    EXPECT_EQ(console_getch(), 'x');
}

TEST(ConsoleGetch, AnExtendedCodeOfThreeIsNotCtrlC) {
    headless_start();
    headless_keys(ext_key(3));
    EXPECT_EQ(console_getch(), 0);
    EXPECT_EQ(console_getch(), 3);
}

TEST(ConsoleGetch, CtrlCEndsTheProgramWithStatus130) {
    headless_start();
    headless_keys("\x03");
    try {
        console_getch();
        FAIL() << "Ctrl-C was delivered as a key";
    } catch (const HeadlessExit& e) {
        EXPECT_EQ(e.status, 130);
    }
}

TEST(ConsoleGetch, AnEmptyScriptStopsTheWait) {
    headless_start();
    EXPECT_THROW(console_getch(), HeadlessKeysExhausted);
}

TEST(ConsoleBell, IsCounted) {
    headless_start();
    console_bell();
    console_bell();
    EXPECT_EQ(headless_bells(), 2);
    headless_start();
    EXPECT_EQ(headless_bells(), 0);
}

} // namespace
