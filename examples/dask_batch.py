#!/usr/bin/python3
"""Run `korva --batch` on a Dask distributed cluster.

    dask_batch.py SCHEDULER KORVA [INPUT] [--rows-per-block=N] [--columns=KEY,...]

The returns (CSV, as `korva --batch` reads them) come from INPUT or standard input. They are cut
into blocks of lines, each sent with the header to a worker of the cluster at SCHEDULER
(tcp://host:port), where the korva binary at the path KORVA runs `korva --batch` on it. The
results come back in input order and are written to standard output with one header: the same
bytes as one `korva --batch` run on the whole input. When the input has no id column, the row
numbers korva gives as ids are made those of the whole input; the messages on standard error
name the lines of the whole input. The exit status is the batch's: 0, 1 when rows were refused,
2 when the input was refused.

This script starts nothing: the scheduler and the workers run already, and every worker has
korva at the path given. The input is read, sent and written a few blocks at a time.

A block ends only where no row can run over its end. A row runs over several lines only through
a quoted field left open at the end of its first line, and korva refuses a row longer than 65536
bytes (batch/csv_records.h): so a cut is made only where no line of the 65537 bytes before it
leaves a quoted field open.
"""

import argparse
import collections
import csv
import re
import subprocess
import sys

RECORD_LIMIT = 65536
BYTE_ORDER_MARK = b"\xef\xbb\xbf"


def leaves_quote_open(line):
    """Whether a line, read from the start of a row, ends inside a quoted field: the states of
    scan_quotes in batch/csv_records.cpp."""
    if b'"' not in line:
        return False
    state = "field_start"
    for c in line.rstrip(b"\n"):
        if state in ("field_start", "after_quote"):
            state = "quoted" if c == 0x22 else "field_start" if c == 0x2C else "unquoted"
        elif state == "unquoted":
            if c == 0x2C:
                state = "field_start"
        elif c == 0x22:  # quoted
            state = "after_quote"
    return state == "quoted"


def lines(stream):
    """The input's lines, a byte-order mark at its start dropped and a line longer than the
    limit cut one byte past it (korva refuses it alike), the rest of it dropped unread into
    memory; each with whether it could start a row of several lines."""
    first = True
    while True:
        line = stream.readline(RECORD_LIMIT + 2 + (len(BYTE_ORDER_MARK) if first else 0))
        if first and line.startswith(BYTE_ORDER_MARK):
            line = line[len(BYTE_ORDER_MARK):]
        first = False
        if not line:
            return
        if len(line) > RECORD_LIMIT + 1 and not line.endswith(b"\n"):
            line = line[:RECORD_LIMIT + 1] + b"\n"
            rest = b"x"
            while rest and not rest.endswith(b"\n"):
                rest = stream.readline(RECORD_LIMIT)
        yield line, len(line) > RECORD_LIMIT or leaves_quote_open(line)


def is_empty(line):
    """An empty line, which korva skips: nothing but its line end (CRLF or LF)."""
    text = line[:-1] if line.endswith(b"\n") else line
    return text in (b"", b"\r")


class Block:
    def __init__(self, first_line):
        self.first_line = first_line  # its first line's number in the whole input
        self.parts = []
        self.rows = 0  # lines that are not empty: about the rows korva will give


def read_blocks(stream, rows_per_block):
    """The header line and the blocks of lines that follow it; (None, [whole input]) when the
    input has no header of one line, which korva then reads as one block."""
    source = lines(stream)
    skipped = []  # empty lines before the header
    header = None
    number = 0
    for line, opens in source:
        number += 1
        if not is_empty(line):
            header = (line, number, opens)
            break
        skipped.append(line)
    if header is None or header[2]:
        whole = Block(1)
        whole.parts = skipped + ([header[0]] if header else []) + [line for line, _ in source]
        return None, iter([whole])

    def blocks():
        block = None
        position = 0  # bytes after the header
        last_open = None  # where the last line that could start a long row starts
        line_number = header[1]
        for line, opens in source:
            line_number += 1
            cut_here = (block is not None and block.rows >= rows_per_block
                        and (last_open is None or position - last_open > RECORD_LIMIT + 1))
            if cut_here:
                yield block
                block = None
            if block is None:
                block = Block(line_number)
            block.parts.append(line)
            if not is_empty(line):
                block.rows += 1
            if opens:
                last_open = position
            position += len(line)
        if block is not None:
            yield block

    return header, blocks()


def run_block(korva, arguments, data):
    """On a worker: korva --batch on one block."""
    done = subprocess.run([korva, "--batch", *arguments], input=data, capture_output=True)
    return done.returncode, done.stdout, done.stderr


MESSAGE_LINE = re.compile(rb"^stdin:(\d+): ", re.MULTILINE)


def renumber_lines(messages, header_line, first_line):
    """A block's messages with the line numbers of the whole input."""

    def renumber(match):
        line = int(match.group(1))
        return b"stdin:%d: " % (header_line if line == 1 else first_line + line - 2)

    return MESSAGE_LINE.sub(renumber, messages)


def renumber_rows(output, offset):
    """A block's rows (header dropped) with their row numbers as those of the whole input."""
    rows = output.split(b"\n")[1:]
    for i, row in enumerate(rows):
        if row:
            number, rest = row.split(b",", 1)
            rows[i] = b"%d,%s" % (int(number) + offset, rest)
    return b"\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("scheduler", help="the scheduler's address, tcp://host:port")
    parser.add_argument("korva", help="the path of the korva binary on the workers")
    parser.add_argument("input", nargs="?", help="the CSV returns (default: standard input)")
    parser.add_argument("--rows-per-block", type=int, default=10000)
    parser.add_argument("--columns", help="the output columns, as korva --batch --columns")
    options = parser.parse_args()

    from distributed import Client  # only once the arguments are known to be good

    client = Client(options.scheduler)
    in_flight = max(2, 2 * len(client.scheduler_info()["workers"]))
    extra = [] if options.columns is None else ["--columns=" + options.columns]
    stream = open(options.input, "rb") if options.input else sys.stdin.buffer
    out = sys.stdout.buffer

    header, blocks = read_blocks(stream, options.rows_per_block)
    numbered = header is not None and "id" not in next(csv.reader([header[0].decode(
        "utf-8", "replace")]), [])
    status = 0
    rows_written = None  # rows written so far; None before the header
    pending = collections.deque()

    def collect():
        nonlocal status, rows_written
        future, block = pending.popleft()
        code, output, messages = future.result()
        if header is not None:
            messages = renumber_lines(messages, header[1], block.first_line)
        sys.stderr.buffer.write(messages)
        if code == 2:  # the header refused, or output not written: korva stops there
            sys.stderr.flush()
            sys.exit(2)
        if rows_written is None:
            out.write(output)
            rows_written = output.count(b"\n") - 1
        else:
            rows = renumber_rows(output, rows_written) if numbered else output.split(b"\n", 1)[1]
            out.write(rows)
            rows_written += rows.count(b"\n")
        status = max(status, code)

    sent = 0
    for block in blocks:
        data = (header[0] if header else b"") + b"".join(block.parts)
        pending.append((client.submit(run_block, options.korva, extra, data, pure=False), block))
        sent += 1
        if len(pending) > in_flight:
            collect()
    if sent == 0:  # a header and no rows
        pending.append((client.submit(run_block, options.korva, extra, header[0], pure=False),
                        Block(header[1] + 1)))
    while pending:
        collect()
    out.flush()
    client.close()
    return status


if __name__ == "__main__":
    sys.exit(main())
