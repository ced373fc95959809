# A front for CMake. `make` needs only a C++20 compiler and CMake; the other targets install the
# Debian packages they lack.

JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
BUILD = cmake --build --parallel $(JOBS) --preset
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error --test-dir
CONFIGURE = cmake $(if $(CI),-DSHEETMC_WERROR=ON) --preset
NEED = scripts/need-packages g++ cmake
SOURCES = $(shell find core energy moves programs tests benchmarks -name '*.h' -o -name '*.cpp')
MAKEFLAGS += --no-print-directory

.PHONY: all test example bench fuzz stress sanitize lint format clean
.NOTPARALLEL:

all:
	$(CONFIGURE) portable -DSHEETMC_TESTS=OFF -DSHEETMC_BENCHMARKS=OFF
	$(BUILD) portable

test:
	$(NEED) libgtest-dev libgmock-dev
	$(CONFIGURE) portable -DSHEETMC_TESTS=ON
	$(BUILD) portable
	$(CTEST) build

example:
	$(NEED)
	$(MAKE) all
	PATH="$(CURDIR)/build/bin:$$PATH" examples/bilayer.sh build/example

# BENCH=--tiny only shows that it works; BENCH=--no-counts gives the times alone.
bench:
	$(NEED) libbenchmark-dev valgrind python3
	$(CONFIGURE) portable -DSHEETMC_BENCHMARKS=ON
	$(BUILD) portable
	benchmarks/run.py build $(BENCH)

FUZZ_SECONDS ?= 600
fuzz:
	$(NEED) clang libclang-rt-dev
	$(CONFIGURE) fuzz
	$(BUILD) fuzz
	tests/fuzz/run build/fuzz $(FUZZ_SECONDS)

stress:
	$(NEED) python3
	$(MAKE) all
	tests/stress.py build

sanitize:
	$(NEED) libgtest-dev libgmock-dev
	$(CONFIGURE) sanitize
	$(BUILD) sanitize
	$(CTEST) build/sanitize

lint:
	$(NEED) clang-format clang-tidy
	$(CONFIGURE) portable
	@clang-format --dry-run --Werror $(SOURCES)
	find core energy moves programs -name '*.cpp' | xargs -P $(JOBS) -n 1 clang-tidy -p build --quiet

format:
	$(NEED) clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
