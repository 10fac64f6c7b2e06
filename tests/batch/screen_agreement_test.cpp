// The modes without a screen agree with the program on a real terminal: for a few generated
// returns loaded with --return, the summary screen (F1) shows every line --summary writes, and
// F5 sends the very bytes --print=- writes; and a return typed on the screens and saved as it is
// typed prints by --print=- as F5 printed it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/batch/generated_files.h"
#include "tests/batch/korva_process.h"
#include "tests/e2e/harness.h"
#include "tests/support/files.h"
#include "tests/support/generated_returns.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
        lines.push_back(text.substr(begin, end - begin));
    return lines;
}

bool has_value(const std::vector<std::string>& values, std::string_view key) {
    const auto keys = generated_keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (key == keys[k])
            return !values[k].empty();
    }
    return false;
}

// Generated returns that load without a warning: one with Schedules A and B, one with neither,
// one with a capital gain.
std::vector<std::string> chosen_returns() {
    std::vector<std::string> files;
    std::vector<std::string> values;
    bool both = false, neither = false, gain = false;
    for (uint64_t i = 0; i < 500 && !(both && neither && gain); ++i) {
        generated_row(23, i, values);
        const bool a = has_value(values, "scha_5"), b = has_value(values, "schb_int_amount_1");
        const bool g = has_value(values, "f1040_13");
        bool* wanted = a && b && !both              ? &both
                       : !a && !b && !g && !neither ? &neither
                       : g && !gain                 ? &gain
                                                    : nullptr;
        if (wanted == nullptr)
            continue;
        TempDir dir;
        const std::string text = generated_return_file(values);
        write_text(dir.path / "r.toml", text);
        if (run_korva({"--return=" + (dir.path / "r.toml").string(), "--check"}).status != 0)
            continue;
        *wanted = true;
        files.push_back(text);
    }
    EXPECT_EQ(files.size(), 3u);
    return files;
}

TEST(ScreenAgreement, SummaryAndPrintAreThoseOfF1AndF5) {
    for (const std::string& text : chosen_returns()) {
        TempDir dir;
        const fs::path file = dir.path / "return.toml";
        const fs::path printed = dir.path / "f5.prn";
        write_text(file, text);
        const KorvaProcess summary = run_korva({"--return=" + file.string(), "--summary"});
        const KorvaProcess print = run_korva({"--return=" + file.string(), "--print=-"});
        ASSERT_EQ(summary.status, 0);
        ASSERT_EQ(print.status, 0);

        Korva k(KorvaRun().args({"--return=" + file.string(), "--printer=" + printed.string()}));
        ASSERT_TRUE(k.past_welcome());
        k.key("F1");
        ASSERT_TRUE(k.wait_text("1991 FEDERAL INCOME TAX REPORT"));
        k.wait_settled();
        for (const std::string& line : lines_of(summary.out)) {
            EXPECT_TRUE(k.contains(line)) << "not on the summary screen: " << line << "\n"
                                          << k.dump();
        }
        k.key("Enter");
        ASSERT_TRUE(k.wait_text_gone("1991 FEDERAL INCOME TAX REPORT"));
        k.key("F5");
        ASSERT_TRUE(k.wait_until([&] { return read_file(printed).size() >= print.out.size(); },
                                 "the whole print run"));
        EXPECT_EQ(read_file(printed), print.out);
    }
}

// A return typed field by field (saved as each field is left), F5, then --print=- on the file.
TEST(ScreenAgreement, TypedAndSavedReturnPrintsAsF5Did) {
    TempDir dir;
    const fs::path file = dir.path / "typed.toml";
    const fs::path printed = dir.path / "f5.prn";
    Korva k(KorvaRun().args({"--return=" + file.string(), "--printer=" + printed.string()}));
    ASSERT_TRUE(k.past_welcome());
    for (int i = 0; i < 3; ++i) // the tax-year heading stays empty
        k.key("Enter");
    k.type("ANN B");
    k.key("Enter");
    k.type("PUBLIC");
    k.key("Enter");
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("c DEPENDENTS"));
    k.type("X"); // 6a, yourself
    k.key("PgDn");
    ASSERT_TRUE(k.wait_text("7   Wages, salaries, tips, etc"));
    k.type("41250");
    k.key("Enter");
    k.type("1200");
    k.key("Enter");
    k.key("F5");
    ASSERT_TRUE(k.wait_until(
        [&] {
            return read_file(printed).find("Transfer Copy") != std::string::npos &&
                   k.cursor_row() == 3;
        },
        "the print run done"));
    k.key("Esc");
    k.key("Enter");
    EXPECT_EQ(k.wait_exit(), 0);

    const KorvaProcess print = run_korva({"--return=" + file.string(), "--print=-"});
    EXPECT_EQ(print.status, 0) << print.err;
    EXPECT_FALSE(print.out.empty());
    EXPECT_EQ(print.out, read_file(printed));
    EXPECT_NE(print.out.find("First Name & Initial ANN B "), std::string::npos);
}

} // namespace
