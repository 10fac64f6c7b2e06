// The documents of whole print runs, byte for byte, against reviewed golden files in golden/:
// a return with nothing entered, a full itemizer whose run holds every document, and a return on
// which every diagnostics paragraph that can occur together does occur. Each run is computed
// and printed to a real file destination, as F5 does, and must leave the return record exactly
// as it found it.
//
// KORVA_UPDATE_GOLDEN=1 rewrites the golden files from the current output instead of comparing
// (for a deliberate change of a layout; the new files must be reviewed before they are kept).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "calc/compute.h"
#include "data/tax_return.h"
#include "report/print_forms.h"
#include "report/printer.h"
#include "tests/support/files.h"
#include "tests/support/returns.h"

namespace {

// The whole return record as bytes.
std::vector<unsigned char> record_bytes() {
    std::vector<unsigned char> bytes(sizeof tax_return);
    std::memcpy(bytes.data(), &tax_return, sizeof tax_return);
    return bytes;
}

// The offset of the first byte of the record that differs from before; sizeof when none does.
size_t first_change(const std::vector<unsigned char>& before) {
    const std::vector<unsigned char> after = record_bytes();
    size_t i = 0;
    while (i < before.size() && before[i] == after[i])
        ++i;
    return i;
}

// One print run of the current return, computed first, to a fresh file; its bytes. The run
// leaves the return record byte for byte as it found it.
std::string print_run_to_file() {
    std::string path = testing::TempDir() + "korva-golden-XXXXXX";
    const int fd = mkstemp(path.data());
    EXPECT_GE(fd, 0);
    close(fd);
    compute_return();
    const std::vector<unsigned char> before = record_bytes();
    printer_set_device(nullptr);
    printer_set_destination(path);
    EXPECT_EQ(print_return(), 1);
    printer_set_destination("korva.prn");
    EXPECT_EQ(first_change(before), sizeof tax_return) << "the print run changed the record";
    std::string bytes = read_file(path);
    std::remove(path.c_str());
    return bytes;
}

void expect_golden(const std::string& name, const std::string& bytes) {
    const std::string path = std::string(KORVA_GOLDEN_DIR) + "/" + name;
    const char* update = std::getenv("KORVA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << bytes;
        GTEST_SKIP() << "rewrote " << path << ": review it before keeping it";
    }
    const std::string golden = read_file(path);
    ASSERT_FALSE(golden.empty()) << "missing golden file " << path;
    if (bytes == golden)
        return;
    // Point at the first line that differs; the whole comparison is byte for byte.
    size_t line = 1, i = 0;
    while (i < bytes.size() && i < golden.size() && bytes[i] == golden[i])
        line += bytes[i++] == '\n';
    ADD_FAILURE() << name << " differs from its golden file at line " << line << " (byte " << i
                  << "); printed " << bytes.size() << " bytes, golden " << golden.size();
}

size_t count_lines(const std::string& bytes) {
    size_t n = 0;
    for (char c : bytes)
        n += c == '\n';
    return n;
}

class Golden : public testing::Test {
  protected:
    void SetUp() override { clear_return(); }
};

TEST_F(Golden, EmptyReturn) {
    const std::string bytes = print_run_to_file();
    EXPECT_EQ(count_lines(bytes), 132u + 62u);
    expect_golden("empty_return.prn", bytes);
}

// The return that the end-to-end tests of printing type on the real program: a single filer
// with a name, an address and wages. Their print destination must receive exactly these bytes.
void typed_return() {
    set_field(tax_return.first_name, "JOHN Q");
    set_field(tax_return.last_name, "PUBLIC");
    set_field(tax_return.ssn, "123-45-6789");
    set_field(tax_return.home_address, "12 MAIN ST");
    set_field(tax_return.city_state_zip, "SPRINGFIELD IL 62701");
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_6a, "X");
    set_amount(tax_return.f1040_7, "30000");
}

TEST_F(Golden, TypedReturn) {
    typed_return();
    const std::string bytes = print_run_to_file();
    EXPECT_EQ(count_lines(bytes), 132u + 62u);
    expect_golden("typed_return.prn", bytes);
}

// Married filing jointly, two dependents, wages, interest and dividends from several payers,
// itemized deductions well above the standard deduction, and a refund.
void full_itemizer() {
    set_field(tax_return.first_name, "JOHN Q");
    set_field(tax_return.last_name, "TAXPAYER");
    set_field(tax_return.ssn, "123-45-6789");
    set_field(tax_return.spouse_first_name, "MARY R");
    set_field(tax_return.spouse_last_name, "TAXPAYER");
    set_field(tax_return.spouse_ssn, "987-65-4321");
    set_field(tax_return.home_address, "1200 ELM STREET APT 4");
    set_field(tax_return.city_state_zip, "SPRINGFIELD IL 62701");
    set_field(tax_return.pec_you_yes, "X");
    set_field(tax_return.pec_spouse_no, "X");
    set_field(tax_return.status_joint, "X");
    set_field(tax_return.f1040_6a, "X");
    set_field(tax_return.f1040_6b, "X");
    set_field(tax_return.dep_name[0], "SUSAN TAXPAYER");
    set_field(tax_return.dep_ssn[0], "111-22-3333");
    set_field(tax_return.dep_relationship[0], "DAUGHTER");
    set_field(tax_return.dep_months[0], "12");
    set_field(tax_return.dep_name[1], "PAUL TAXPAYER");
    set_field(tax_return.dep_under1[1], "X");
    set_field(tax_return.dep_ssn[1], "444-55-6666");
    set_field(tax_return.dep_relationship[1], "SON");
    set_field(tax_return.dep_months[1], "9");
    set_field(tax_return.dep_lived_count, "2");
    set_amount(tax_return.f1040_7, "68500");
    set_amount(tax_return.f1040_10, "310");
    set_field(tax_return.f1040_22_type, "ROYALTIES");
    set_amount(tax_return.f1040_22, "1250");
    set_amount(tax_return.f1040_24a, "2000");
    set_amount(tax_return.f1040_54, "9800");
    set_field(tax_return.withheld_1099, "X");
    set_amount(tax_return.f1040_55, "400");
    set_amount(tax_return.medical_expenses, "6400");
    set_amount(tax_return.scha_5, "2450");
    set_amount(tax_return.scha_6, "1875");
    set_field(tax_return.scha_7_name, "PERSONAL PROPERTY TAX");
    set_amount(tax_return.scha_7, "120");
    set_amount(tax_return.scha_9a, "7300");
    set_amount(tax_return.scha_13, "1500");
    set_amount(tax_return.scha_14, "300");
    set_amount(tax_return.scha_19, "1900");
    set_field(tax_return.scha_20_type, "TAX PREPARATION FEE");
    set_amount(tax_return.scha_20, "150");
    set_amount(tax_return.gambling_losses, "80");
    set_field(tax_return.schb_sf_payer, "R JONES");
    set_amount(tax_return.schb_sf_amount, "240");
    set_field(tax_return.schb_int_payer[0], "FIRST NATIONAL BANK OF SPRINGFIELD");
    set_amount(tax_return.schb_int_amount[0], "412");
    set_field(tax_return.schb_int_payer[1], "PRAIRIE SAVINGS AND LOAN ASSOCIATION");
    set_amount(tax_return.schb_int_amount[1], "95");
    set_field(tax_return.schb_div_payer[0], "ACME INDUSTRIES INC");
    set_amount(tax_return.schb_div_amount[0], "380");
    set_field(tax_return.schb_div_payer[1], "MIDWEST UTILITY CO");
    set_amount(tax_return.schb_div_amount[1], "145");
    set_amount(tax_return.schb_7, "60");
    set_field(tax_return.schb_11a_no, "X");
    set_field(tax_return.schb_12_no, "X");
    // Leaving the Schedule B screens recomputes, which carries the Schedule B results to lines
    // 8a and 9; the recomputation of the print run then counts them in total income.
    compute_return();
}

TEST_F(Golden, FullItemizerPrintsEveryDocument) {
    full_itemizer();
    const std::string bytes = print_run_to_file();
    EXPECT_EQ(count_lines(bytes), 132u + 66 + 66 + 62);
    expect_golden("full_itemizer.prn", bytes);
    EXPECT_STREQ(tax_return.first_name, "JOHN Q");
    // The record is as it was, so printing again prints the same.
    EXPECT_EQ(print_run_to_file(), bytes);
}

// A single taxpayer whom someone else can claim, with a large business income, a long-term
// capital gain, self-employed health insurance, social security benefits, and every worksheet
// amount: paragraphs 2, 3, 4 (four items), 5 and 7 (four items) of the diagnostics report.
void every_paragraph() {
    set_field(tax_return.first_name, "ALEX");
    set_field(tax_return.last_name, "DEPENDENT");
    set_field(tax_return.ssn, "222-33-4444");
    set_field(tax_return.status_single, "X");
    set_field(tax_return.f1040_6a, "X");
    set_field(tax_return.f1040_33b, "X");
    set_amount(tax_return.f1040_7, "12000");
    set_amount(tax_return.f1040_12, "160000");
    set_amount(tax_return.f1040_13, "30000");
    ltcg_answer = 'Y';
    set_amount(tax_return.f1040_21a, "9000");
    set_amount(tax_return.f1040_47, "5000");
    set_amount(tax_return.se_health_premiums, "2400");
    set_amount(tax_return.ws_disability_income, "700");
    set_amount(tax_return.ws_parsonage, "1200");
    set_amount(tax_return.ws_meals_lodging, "900");
    set_amount(tax_return.ws_military, "650");
    set_amount(tax_return.excl_sec135, "300");
    set_amount(tax_return.excl_sec911, "1500");
    set_amount(tax_return.excl_sec931, "250");
    set_amount(tax_return.excl_sec933, "400");
}

TEST_F(Golden, EveryDiagnosticsParagraph) {
    every_paragraph();
    const std::string bytes = print_run_to_file();
    EXPECT_EQ(count_lines(bytes), 132u + 62u);
    EXPECT_EQ(diag_lines_left, 0) << "the paragraphs fill the allowance exactly";
    EXPECT_NE(bytes.substr(bytes.size() - 2), "\n\n") << "no empty line after the paragraphs";
    expect_golden("every_paragraph.prn", bytes);
}

} // namespace
