#!/usr/bin/python3
"""Scale-out end to end: a Dask scheduler and two workers on 127.0.0.1, 100,000 generated returns
(with rows korva refuses: an unbalanced quote, a quote out of place, a line too long, an empty
line, a CRLF line) run through examples/dask_batch.py in blocks, and the output compared byte for
byte with one local `korva --batch` run; so are the exit status and the messages. A small input
is cut into blocks of every few rows, and an empty input, a header alone and an input with its
own ids go through standard input.

    dask_batch_test.py KORVA GENERATOR SCRIPT

Every wait is for a condition (the scheduler's address written, two workers known to it); every
process started is ended, whatever happens.
"""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time

ROWS = 100000
WAIT_LIMIT = 120  # seconds before a wait is given up as failed


def wait_for(condition, what):
    deadline = time.monotonic() + WAIT_LIMIT
    while not condition():
        if time.monotonic() > deadline:
            raise RuntimeError("timed out waiting for " + what)
        time.sleep(0.05)


def special_rows(header_keys):
    """Rows korva refuses or skips, each followed by a good row, as CSV lines."""
    width = len(header_keys)
    good = b",".join([b"SAM", b"LEE"] + [b""] * (width - 2)) + b"\n"
    return [
        b'"UNCLOSED,LEE' + b"," * (width - 2) + b"\n" + good,
        b'SA"M,LEE' + b"," * (width - 2) + b"\n" + good,
        b"X" * 70000 + b"\n" + good,
        b"\n" + good,
        good[:-1] + b"\r\n",
        b'"Doe, Jane",' + b'"multi\nline"' + b"," * (width - 2) + b"\n" + good,
    ]


def make_input(generator, path, rows, every):
    """Generated rows with the special rows put in every so many rows."""
    text = subprocess.run([generator, str(rows), "7"], check=True, capture_output=True).stdout
    lines = text.split(b"\n")
    specials = special_rows(lines[0].split(b","))
    for n, row in enumerate(specials):
        at = 1 + (n + 1) * every
        lines[at] = row + lines[at]
    with open(path, "wb") as f:
        f.write(b"\n".join(lines))


def local_run(korva, path):
    with open(path, "rb") as f:
        return subprocess.run([korva, "--batch"], stdin=f, capture_output=True)


# Inputs given on standard input: an empty one, a header alone, one with ids of its own.
EDGE_INPUTS = [
    ("an empty input", b"", []),
    ("a header alone", b"first_name,f1040_7\r\n", []),
    ("ids of the input's own, and chosen columns",
     b"id,first_name,f1040_7\nA7,ANN,100\n\"B,8\",BO,12x\nC9,CY,300\n",
     ["--columns=f1040_23,f1040_37"]),
]


def same_as_local(spread, local, what):
    if spread.stdout != local.stdout:
        a, b = spread.stdout.split(b"\n"), local.stdout.split(b"\n")
        first = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
        sys.exit("%s: output differs from line %d (%d against %d lines):\n%r\n%r\n%s" % (
            what, first + 1, len(a), len(b), a[first:first + 1], b[first:first + 1],
            spread.stderr.decode(errors="replace")[-2000:]))
    assert spread.returncode == local.returncode, (what, spread.returncode, spread.stderr)
    assert spread.stderr == local.stderr, (what, spread.stderr[:2000], local.stderr[:2000])


def start(command, log):
    return subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True)


def stop(processes):
    for p in processes:
        if p.poll() is None:
            os.killpg(p.pid, signal.SIGTERM)
    for p in processes:
        try:
            p.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
            p.wait()


def main():
    korva, generator, script = sys.argv[1:4]
    python = sys.executable
    with tempfile.TemporaryDirectory(prefix="korva-dask-") as tmp:
        big = os.path.join(tmp, "returns.csv")
        make_input(generator, big, ROWS, 13001)
        local = local_run(korva, big)
        assert local.returncode == 1, local.returncode  # the refused rows
        assert local.stdout.count(b"\n") > ROWS, "one output row per input row"
        # A small input cut into blocks of a few rows: every place a cut could fall is tried.
        small = os.path.join(tmp, "small.csv")
        make_input(generator, small, 500, 45)
        small_local = local_run(korva, small)

        scheduler_file = os.path.join(tmp, "scheduler.json")
        log = open(os.path.join(tmp, "cluster.log"), "wb")
        processes = []
        runs = []
        try:
            processes.append(start([python, "-m", "distributed.cli.dask_scheduler",
                                    "--host", "127.0.0.1", "--port", "0", "--no-dashboard",
                                    "--scheduler-file", scheduler_file], log))

            def address_written():
                try:
                    with open(scheduler_file) as f:
                        return json.load(f)["address"]
                except (OSError, ValueError, KeyError):
                    return None

            wait_for(address_written, "the scheduler's address")
            address = address_written()
            for n in range(2):
                processes.append(start([python, "-m", "distributed.cli.dask_worker", address,
                                        "--nthreads", "1", "--no-dashboard", "--host", "127.0.0.1",
                                        "--local-directory", os.path.join(tmp, "worker%d" % n)],
                                       log))
            from distributed import Client
            with Client(address, timeout=WAIT_LIMIT) as client:
                client.wait_for_workers(2, timeout=WAIT_LIMIT)

            def spread(path, rows_per_block):
                return subprocess.run([python, script, address, korva, path,
                                       "--rows-per-block=%d" % rows_per_block],
                                      capture_output=True, timeout=600)

            runs.append((spread(big, 7000), local, "100,000 rows in blocks of 7,000"))
            for what, data, extra in EDGE_INPUTS:
                through = subprocess.run([python, script, address, korva, "--rows-per-block=1",
                                          *extra], input=data, capture_output=True, timeout=600)
                alone = subprocess.run([korva, "--batch", *extra], input=data,
                                       capture_output=True)
                runs.append((through, alone, what))
            for rows_per_block in (1, 3):
                runs.append((spread(small, rows_per_block), small_local,
                             "500 rows in blocks of %d" % rows_per_block))
        finally:
            stop(processes)
            log.close()
        for result, expected, what in runs:
            same_as_local(result, expected, what)
        print("%d rows through two Dask workers: the same %d bytes as one local run"
              % (ROWS, len(local.stdout)))


if __name__ == "__main__":
    main()
