# Set-up and everyday commands. `make run` and `make test` work on a fresh Debian machine:
# they install what is missing, build, and then run the program or every test.
DEBS := cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev \
        libtomlplusplus-dev libcsv-dev python3-distributed clang-format clang-tidy
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test test-plain test-asan bench clean format format-check tidy

deps:
	@missing=""; for p in $(DEBS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build build -j $(JOBS)

run: build
	./build/korva $(ARGS)

test-plain: build
	ctest --test-dir build --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKORVA_SANITIZE=ON >/dev/null
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

test: test-plain test-asan

bench: build
	./build/bench/korva_bench
	./build/bench/e2e/korva_keystroke_bench
	./build/bench/korva_batch_bench

clean:
	rm -rf build build-asan

# Style: every source file formatted by clang-format, and clang-tidy without a warning
# (.clang-format and .clang-tidy at the root).
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	clang-format -i $(SOURCES)

format-check: deps
	clang-format --dry-run --Werror $(SOURCES)

tidy: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	git ls-files '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet
