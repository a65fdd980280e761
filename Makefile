# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# CI (CI=true) builds with warnings as errors.
PRESET ?= $(if $(CI),ci,dev)
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run fuzz bench format clean

deps:
	@scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

# The fuzz targets run first, so that CTest's summary closes the output.
test: build
	$(MAKE) --no-print-directory fuzz
	ctest --preset $(PRESET)

run: build
	scripts/run-demo.sh build/$(PRESET)

# The fuzz targets run for a bounded time each.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

bench: build
	scripts/run-benchmarks.sh build/$(PRESET)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
