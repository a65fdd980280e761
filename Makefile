# SPDX-License-Identifier: MIT
# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# CI (CI=true) builds with warnings as errors.
PRESET ?= $(if $(CI),ci,dev)
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run fuzz asan asan-core bench format package clean

deps:
	@scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

# A machine with fewer cores than this leaves the sanitizer run out of `make test` and fuzzes for
# a third as long, so that the whole of it stays within 15 minutes on 2 cores.
SMALL_MACHINE := $(shell [ $(JOBS) -lt 4 ] && echo yes)

# The fuzz targets and the sanitizer run come first, so that CTest's summary closes the output.
test: build
	$(MAKE) --no-print-directory fuzz
ifeq ($(SMALL_MACHINE),yes)
	@echo "make test: $(JOBS) cores, so the core's sanitizer run is left out (make asan-core runs it)"
else
	$(MAKE) --no-print-directory asan-core
endif
	ctest --preset $(PRESET)

run: build
	scripts/run-demo.sh build/$(PRESET)

# The fuzz targets run for a bounded time each.
FUZZ_SECONDS ?= $(if $(SMALL_MACHINE),20,60)
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS)

# The core's tests under AddressSanitizer + UndefinedBehaviorSanitizer (part of `make test`).
asan-core: deps
	cmake --preset asan-core
	cmake --build --preset asan-core -j $(JOBS)
	ctest --preset asan-core

# The whole suite, window included, under both sanitizers: about twice the build time of
# asan-core, so it is not part of `make test`.
asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: build
	scripts/run-benchmarks.sh build/$(PRESET)

# The release: the Debian package and the source tarball of the committed tree, built afresh in
# build/package (optimised, hardened, without tests), then linted when lintian is installed.
VERSION := $(shell awk '/^project.OlvarEncounters VERSION / { print $$3 }' CMakeLists.txt)
PACKAGE_DIR := build/package
package: deps
	cmake -S . -B $(PACKAGE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DOLVAR_BUILD_TESTS=OFF \
		-DOLVAR_BUILD_BENCHMARKS=OFF
	cmake --build $(PACKAGE_DIR) -j $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	git archive --format=tar.gz --prefix=olvar-encounters-$(VERSION)/ \
		-o $(PACKAGE_DIR)/olvar-encounters-$(VERSION).tar.gz HEAD
	@if command -v lintian > /dev/null; then \
		echo "lintian --pedantic --display-info $(PACKAGE_DIR)/olvar-encounters_$(VERSION)_*.deb"; \
		out=$$(lintian --pedantic --display-info --display-experimental --no-cfg \
			$(PACKAGE_DIR)/olvar-encounters_$(VERSION)_*.deb 2>&1 | \
			grep -vxF 'running with root privileges is not recommended!'); \
		if [ -n "$$out" ]; then echo "$$out"; exit 1; fi; \
	fi
	@ls -1 $(PACKAGE_DIR)/olvar-encounters_$(VERSION)_*.deb $(PACKAGE_DIR)/olvar-encounters-$(VERSION).tar.gz

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
