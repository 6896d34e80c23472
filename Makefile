# The README's commands. Everything is set up on first use.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Seconds a single test may run before it counts as hung and fails.
TEST_TIMEOUT ?= 600

.PHONY: all deps configure build run test bench fuzz tsan clean

all: build

deps:
	@scripts/setup-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

configure: $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/amplora design --example

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

bench: deps
	cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DAMPLORA_BENCH=ON -DAMPLORA_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	bench/run-all $(BUILD)-bench

# Every fuzz target for FUZZ_SECONDS each, FUZZ_JOBS at once, under ASan and UBSan (clang).
# FUZZ_BUILD may name a build configured with -DAMPLORA_FUZZ=ON already (as CI's sanitizer
# build is); otherwise one is configured for fuzzing alone.
FUZZ_BUILD ?= $(BUILD)-fuzz
FUZZ_SECONDS ?= 300
FUZZ_JOBS ?= 1

$(FUZZ_BUILD)/build.ninja: | deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DAMPLORA_FUZZ=ON \
	  -DAMPLORA_SANITIZE=ON -DAMPLORA_GUI=OFF -DAMPLORA_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only"

fuzz: $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	fuzz/run-all $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)

# The tests of the threaded paths (design, primer list, alignment search, clustering,
# repeats, the workers and their cancel and progress) under ThreadSanitizer.
TSAN_TESTS ?= test_base test_design test_tools test_restriction test_repeats test_app test_cli
TSAN_REGEX ?= ThreadCount|DependOnThreads|DependOnTheNumberOfThreads|ThreadsGiveTheSameReport|Cancel|StreamProgress|ParallelFor

tsan: | deps
	cmake -S . -B $(BUILD)-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMPLORA_TSAN=ON -DAMPLORA_GUI=OFF
	cmake --build $(BUILD)-tsan -j $(JOBS) --target $(TSAN_TESTS)
	cd $(BUILD)-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
	  ctest --output-on-failure -j $(JOBS) -R '$(TSAN_REGEX)'

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-fuzz $(BUILD)-tsan
