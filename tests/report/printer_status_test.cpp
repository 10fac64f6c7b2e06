// The printer status of one reading: which of the two status bits a status byte carries, and
// whether a print run may start.
#include <gtest/gtest.h>

#include <cstdint>

#include "recording_printer.h"
#include "report/printer.h"

namespace {

TEST(PrinterStatus, OneReadingGivesBothConditions) {
    struct {
        uint8_t byte;
        bool out_of_paper, not_responding;
    } cases[] = {
        {0x90, false, false}, {0x00, false, false}, {0xD7, false, false}, {0x20, true, false},
        {0x08, false, true},  {0x28, true, true},   {0xFF, true, true},
    };
    recording_printer::install();
    for (const auto& c : cases) {
        recording_printer::status_byte = c.byte;
        const PrinterStatus status = printer_status();
        EXPECT_EQ(status.out_of_paper, c.out_of_paper) << std::hex << int(c.byte);
        EXPECT_EQ(status.not_responding, c.not_responding) << std::hex << int(c.byte);
        EXPECT_EQ(printer_ready(status), !c.out_of_paper && !c.not_responding)
            << std::hex << int(c.byte);
    }
    EXPECT_EQ(recording_printer::status_reads, 7);
    recording_printer::uninstall();
}

} // namespace
