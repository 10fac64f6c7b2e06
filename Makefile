# Set-up and everyday commands. `make run` and `make test` work on a fresh Debian machine:
# they install what is missing, build, and then run the program or every test.
DEBS := cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev libbenchmark-dev libvterm-dev
# What only `make bench` needs: the keystroke benchmark measures dialog beside KORVA.
BENCH_DEBS := dialog
JOBS ?= $(shell nproc)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps bench-deps build run test test-plain test-asan bench clean

# install-missing PACKAGES: installs those of the Debian packages that are not installed yet.
define install-missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
endef

deps:
	$(call install-missing,$(DEBS))

bench-deps:
	$(call install-missing,$(BENCH_DEBS))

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

bench: build bench-deps
	./build/bench/korva_bench
	./build/bench/e2e/korva_keystroke_bench

clean:
	rm -rf build build-asan
