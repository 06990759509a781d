# Front door: every target first makes sure the Debian packages are there.
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
ARGS ?=
FUZZ_SECONDS ?= 60

.PHONY: setup build run install test test-asan bench fuzz web test-web clean

setup:
	@bash scripts/setup.sh

build: setup
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/program/terrella $(ARGS)

install: build
	cmake --install build/release --prefix $(PREFIX)

test: setup
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: setup
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# BENCH_SECONDS: how long the whole program holds each state (spinning, paused, dragging).
BENCH_SECONDS ?= 5

bench: build
	@bash scripts/setup.sh --bench
	./build/release/bench/terrella_bench
	./build/release/bench/terrella_render_bench
	./build/release/bench/terrella_steady_bench
	bash bench/program_states.sh --seconds $(BENCH_SECONDS) ./build/release/program/terrella

# Each libFuzzer target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600): executions and crashes.
fuzz:
	@bash scripts/setup.sh --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_targets
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The browser build in build/web/ (Debian's emscripten; the libraries from Debian's sources, built
# once by scripts/web_deps.sh). Not part of make test.
web: setup
	@bash scripts/web_deps.sh
	cmake --preset web >/dev/null
	cmake --build --preset web -j $(JOBS)

# Loads build/web in Debian's headless Chromium (puppeteer-core from npm drives it) and checks
# that the globe draws; the screenshot is build/web-check/globe.png.
test-web: web
	@bash scripts/web_check.sh

clean:
	rm -rf build
