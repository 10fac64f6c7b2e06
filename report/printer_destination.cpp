// The print destination that stands in for BIOS printer 0: a path (file, device or named pipe,
// destination_path.cpp), "|command" (destination_command.cpp), or a PDF file ("pdf:FILE" or a
// name ending in ".pdf"), which each run replaces with the PDF of its bytes. Its status reading
// gives the PC status byte: 0x08 when the destination cannot take a run (with the reason kept
// for the user), 0x20 for a full file system, a parallel-port device's own status through the
// lp driver, otherwise ready. SIGPIPE and SIGXFSZ are ignored while a run goes out, so that a
// reader that goes away or a file size limit is a failed write, never the end of the program.
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "pdf/printout_pdf.h"
#include "report/destination_parts.h"
#include "report/printer.h"

namespace {

std::string destination = "korva.prn";
std::string why;     // the reason of the last failure, without the destination
std::string pdf_run; // the bytes of the run so far, when it goes to a PDF: written at its end
struct sigaction saved_sigpipe, saved_sigxfsz;

const char PDF_PREFIX[] = "pdf:";

enum Kind { PATH, COMMAND, PDF };

Kind kind() {
    const size_t n = destination.size();
    if (!destination.empty() && destination[0] == '|')
        return COMMAND;
    if (destination.starts_with(PDF_PREFIX) ||
        (n >= 4 && strcasecmp(destination.c_str() + n - 4, ".pdf") == 0))
        return PDF;
    return PATH;
}

std::string command_text() {
    return destination.substr(1);
}
std::string pdf_path() {
    return destination.starts_with(PDF_PREFIX) ? destination.substr(sizeof PDF_PREFIX - 1)
                                               : destination;
}

// A PDF run puts a new file in the directory in place of the old one, which must be a plain file
// of ours that we may write (a file made read-only is kept), if there is one.
uint8_t pdf_status(const std::string& path) {
    if (path.empty()) {
        why = "no file name given";
        return PRINTER_ERROR;
    }
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            why = "not a plain file";
            return PRINTER_ERROR;
        }
        if (belongs_to_another_user(st, why))
            return PRINTER_ERROR;
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
            why = std::strerror(errno);
            return PRINTER_ERROR;
        }
    }
    return new_file_status(path, why);
}

int pdf_finish() {
    const std::string failed = write_printout_pdf(pdf_path(), pdf_run);
    pdf_run.clear();
    if (!failed.empty())
        why = failed;
    return failed.empty();
}

void ignore_write_signals() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &saved_sigpipe);
    sigaction(SIGXFSZ, &ignore, &saved_sigxfsz);
}

void restore_write_signals() {
    sigaction(SIGPIPE, &saved_sigpipe, nullptr);
    sigaction(SIGXFSZ, &saved_sigxfsz, nullptr);
}

uint8_t destination_status() {
    why.clear();
    path_release();
    if (destination.empty()) {
        why = "no destination given";
        return PRINTER_ERROR;
    }
    switch (kind()) {
    case PDF:
        return pdf_status(pdf_path());
    case COMMAND:
        return command_status(command_text(), why);
    case PATH:
        break;
    }
    return path_status(destination, why);
}

int destination_open_run() {
    why.clear();
    int opened = 1;
    switch (kind()) {
    case PDF:
        pdf_run.clear();
        break;
    case COMMAND:
        opened = command_open_run(command_text(), why);
        break;
    case PATH:
        opened = path_open_run(destination, why);
        break;
    }
    if (opened)
        ignore_write_signals();
    return opened;
}

long destination_write(const char* bytes, size_t count) {
    long taken = static_cast<long>(count);
    switch (kind()) {
    case PDF:
        pdf_run.append(bytes, count);
        break;
    case COMMAND:
        taken = command_write(bytes, count, why);
        break;
    case PATH:
        taken = path_write(bytes, count, why);
        break;
    }
    if (taken < 0)
        restore_write_signals();
    return taken;
}

int destination_finish() {
    int finished = 1;
    switch (kind()) {
    case PDF:
        finished = pdf_finish();
        break;
    case COMMAND:
        finished = command_finish(why);
        break;
    case PATH:
        finished = path_finish(why);
        break;
    }
    if (finished >= 0)
        restore_write_signals();
    return finished;
}

PrinterWait destination_wait() {
    return kind() == COMMAND ? command_wait() : path_wait();
}

void destination_abandon(const char* reason) {
    why = reason;
    switch (kind()) {
    case PDF:
        pdf_run.clear();
        break;
    case COMMAND:
        command_abandon(why);
        break;
    case PATH:
        path_abandon(why);
        break;
    }
    restore_write_signals();
}

std::string destination_failure() {
    return why.empty() || destination.empty() ? why : destination + ": " + why;
}

} // namespace

// The status register as the BIOS turns it into its status byte: the acknowledge and error lines
// are active low, so their bits are inverted; bits 0-2 are unused.
uint8_t printer_status_from_lp(int lp_status) {
    return static_cast<uint8_t>((lp_status & 0xF8) ^ 0x48);
}

const PrinterDevice destination_device = {
    destination_status, destination_open_run, destination_write,  destination_finish,
    destination_wait,   destination_abandon,  destination_failure};

void printer_set_destination(const std::string& dest) {
    path_release();
    destination = dest;
}
