# Quorb: the two commands a person needs are `make play` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_FLAGS ?=
ARGS       ?=

# CI turns warnings into errors.
ifeq ($(CI),true)
  WERROR := ON
else
  WERROR ?= OFF
endif

.PHONY: setup configure build play test test-fast asan asan-build soak bench fuzz balance clean screenshots

setup:
	@./scripts/setup.sh

# Configured on every run, so a tree made without CI keeps no stale QUORB_WERROR=OFF under CI
# (a reconfigure of an existing tree takes about a second).
configure: setup
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORB_WERROR=$(WERROR) -DQUORB_DEV_TOOLS=ON $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/quorb $(ARGS)

# All tests; under CI also a second run built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600
ifeq ($(CI),true)
	@$(MAKE) --no-print-directory asan
endif

asan: asan-build
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) --timeout 900 -LE 'nosan|soak'

asan-build: setup
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORB_SANITIZE=ON -DQUORB_WERROR=$(WERROR) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The soak (its own CTest label, outside `make test` and `make asan`): the built-in player plays
# every level of both modes with ten seeds, twice over, under ASan/UBSan with leak checks, and
# what the game holds must not grow from one round to the next.
soak: asan-build
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) --timeout 3600 -L soak

# The difficulty curve: the built-in player on every level of both modes with twenty seeds, many
# runs at once; the table and the curve's conditions go to docs/balance.md (exit 1 if one fails).
balance: build
	python3 tools/balance/balance.py --quorb $(BUILD)/quorb --jobs $(JOBS) --out docs/balance.md

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true; done

# libFuzzer targets need clang; they build in a tree of their own.
fuzz:
	@./scripts/setup.sh --fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORB_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The look's screenshot set (menu, levels of each mode early and late, the popups) at three sizes.
SHOTS ?= screenshots
screenshots: build
	./scripts/screenshots.sh -b $(BUILD) -o $(SHOTS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
