// pad_for_print: a field of the return record in its printed form at a given width. The padded
// text is written back into the field wherever the field's buffer holds it, so a field printed
// again later in the same run keeps the larger width it was first printed at.
#include <cstring>
#include <string>

#include "calc/amount.h"
#include "report/printer.h"

std::string pad_for_print(char* field, size_t cap, int width) {
    const size_t length = std::strlen(field);
    if (length == 0)
        return std::string(static_cast<size_t>(width), '_');
    std::string printed;
    if (width == 10) {
        char justified[11] = {};
        if (length < 10) {
            std::memcpy(justified, field, length);
            right_justify(justified);
            printed = justified;
        } else {
            printed = field;
        }
    } else {
        printed = field;
        if (printed.size() < static_cast<size_t>(width))
            printed.resize(static_cast<size_t>(width), ' ');
    }
    if (printed.size() < cap)
        std::memcpy(field, printed.c_str(), printed.size() + 1);
    return printed;
}
