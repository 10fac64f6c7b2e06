// A printer that is standard output (--print=-): always ready, every run written straight out.
#pragma once

#include "report/printer.h"

extern const PrinterDevice standard_output_printer;
