# Set-up and everyday commands. `make run` and `make test` work on a fresh Debian machine:
# they install what is missing, build, and then run the program or every test.
DEBS := cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev \
        libtomlplusplus-dev libcsv-dev python3-distributed clang-format clang-tidy \
        libhpdf-dev fonts-dejavu-core poppler-utils man-db dpkg-dev file
# `make fuzz` needs clang and its libFuzzer runtime besides.
FUZZ_DEBS := clang libclang-rt-14-dev
# What only `make bench` needs: the keystroke benchmark measures dialog beside KORVA.
BENCH_DEBS := dialog
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Where `make install` puts the program (DESTDIR, if given, goes before it), and where `make deb`
# leaves the package.
PREFIX ?= /usr/local
DEBDIR ?= build
INSTALLED := bin/korva share/man/man1/korva.1 share/doc/korva/README.md \
             share/bash-completion/completions/korva

.PHONY: deps fuzz-deps bench-deps build run test test-plain test-asan test-install bench fuzz \
        install uninstall deb clean format format-check tidy

# install-debs PACKAGES: installs those of the packages that are missing.
define install-debs
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
endef

deps:
	$(call install-debs,$(DEBS))

fuzz-deps: deps
	$(call install-debs,$(FUZZ_DEBS))

bench-deps: deps
	$(call install-debs,$(BENCH_DEBS))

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

# Installs into a scratch directory and builds the package, and checks what they hold.
test-install: build
	MAKE='$(MAKE)' tests/install/install_test.sh

test: test-plain test-asan test-install

# The program, korva(1), the README and the bash completion, under $(DESTDIR)$(PREFIX).
install: build
	DESTDIR='$(DESTDIR)' cmake --install build --prefix '$(PREFIX)'

uninstall:
	for f in $(INSTALLED); do rm -f '$(DESTDIR)$(PREFIX)'/"$$f"; done
	rmdir '$(DESTDIR)$(PREFIX)/share/doc/korva' 2>/dev/null || true

# The Debian package of the same files, installed under /usr: $(DEBDIR)/korva_VERSION_ARCH.deb.
deb: build
	cpack -G DEB --config build/CPackConfig.cmake -B '$(abspath $(DEBDIR))'

bench: build bench-deps
	./build/bench/korva_bench
	./build/bench/e2e/korva_keystroke_bench
	./build/bench/korva_batch_bench

# Every fuzz target (fuzz/NAME_fuzz.cpp) under libFuzzer for FUZZ_SECONDS each, starting from its
# corpus in fuzz/corpus/NAME/; what it finds goes to build-fuzz/corpus/NAME/ and a crash to
# build-fuzz/crashes/. `make test` replays the committed corpora.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = $(sort $(patsubst fuzz/%_fuzz.cpp,%,$(wildcard fuzz/*_fuzz.cpp)))

fuzz: fuzz-deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVA_FUZZ=ON >/dev/null
	cmake --build build-fuzz -j $(JOBS) --target $(addsuffix _fuzz,$(FUZZ_TARGETS))
	mkdir -p build-fuzz/crashes
	for t in $(FUZZ_TARGETS); do \
	  echo "== $$t" && mkdir -p build-fuzz/corpus/$$t fuzz/corpus/$$t && \
	  build-fuzz/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/crashes/$$t- build-fuzz/corpus/$$t fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf build build-asan build-fuzz

# Style: every source file formatted by clang-format, and clang-tidy without a warning
# (.clang-format and .clang-tidy at the root).
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: deps
	@clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run --Werror $(SOURCES) && echo "Every source file is formatted."

tidy: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	git ls-files '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p build --quiet
