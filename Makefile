# The README's commands, as thin wrappers over CMake.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build play test bench clean

deps:
	./scripts/setup-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Starts in maps/ so that the first open dialog shows the sample worlds.
play: build
	cd maps && ../$(BUILD)/bin/brakkenfold

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Release build of its own; prints every row with its ratio to the bare baseline and its target.
BENCH_BUILD ?= build-bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRAKKENFOLD_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target brakkenfold_bench
	$(BENCH_BUILD)/bin/brakkenfold_bench

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
