# Thin wrapper: every target installs what it needs, configures and builds first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Per-user by default: no root needed, and the table of scores stays writable.
PREFIX ?= $(HOME)/.local

.PHONY: all deps test-deps configure configure-tests build build-tests run test bench install uninstall clean test-sanitize fuzz package windows

all: build

# What each command installs when missing (scripts/install-deps): building and
# playing need the compiler, CMake, Qt and a few X11 libraries; the tests also
# their desktops, Wine and the cross compiler.
deps:
	@scripts/install-deps play
test-deps:
	@scripts/install-deps test

# The program alone. A build folder that already holds the tests keeps them.
configure: deps
	@cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,-DTAMBLOR_TESTS=OFF -DTAMBLOR_BENCHMARKS=OFF) \
	  $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The program with its tests and benchmarks.
configure-tests: test-deps
	@cmake -S . -B $(BUILD) -DTAMBLOR_TESTS=ON -DTAMBLOR_BENCHMARKS=ON $(CMAKE_FLAGS) >/dev/null

build-tests: configure-tests
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tamblor

# CTEST_FLAGS picks or leaves out tests, as ctest takes them (-R, -E).
CTEST_FLAGS ?=
test: build-tests
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_FLAGS)

# Docking under every desktop, and nothing else.
.PHONY: test-desktops
test-desktops: build-tests
	@cd $(BUILD) && ctest --output-on-failure -R test_e2e_desktop

# Inside a private X server: the animation pace is measured on the real window,
# quiet and again beside two busy processes.
bench: build-tests
	@scripts/with-x11 bench/run-benchmarks.sh $(BUILD)

# The program's answer to Esc, the screen edge and a click, timed on the screen,
# and the slides' pace, under each of RESPONSIVENESS_DESKTOPS (bench/README.md).
RESPONSIVENESS_DESKTOPS ?= openbox mutter
.PHONY: bench-responsiveness
bench-responsiveness: build-tests
	@bench/measure-responsiveness.sh $(BUILD) $(RESPONSIVENESS_DESKTOPS)

# SOAK_CYCLES hides and reveals with a move between each, under each of
# SOAK_DESKTOPS; fails on a missed reveal, a lost click or growth (bench/README.md).
SOAK_CYCLES ?= 1000
SOAK_DESKTOPS ?= openbox mutter
.PHONY: soak
soak: build-tests
	@rc=0; for desktop in $(SOAK_DESKTOPS); do \
	  echo "== soak under $$desktop, $(SOAK_CYCLES) cycles"; \
	  TAMBLOR_BIN_DIR=$(abspath $(BUILD))/bin scripts/with-desktop $$desktop $(BUILD)/bench/soak_docking $(SOAK_CYCLES) || rc=1; \
	done; exit $$rc

# Start-up time, memory and idle CPU of the program beside a bare Qt window (bench/README.md).
.PHONY: perf
perf: build-tests
	@scripts/with-x11 bench/measure-program.sh $(BUILD)

install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)" --strip
	@command -v update-desktop-database >/dev/null && update-desktop-database -q "$(PREFIX)/share/applications" || true

# The Debian package tamblor_<version>_<arch>.deb in $(PACKAGE_BUILD): a Release
# build for /usr with Debian's hardening flags, without tests and benchmarks.
PACKAGE_BUILD ?= build-package
package:
	@scripts/install-deps package
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DTAMBLOR_TESTS=OFF -DTAMBLOR_BENCHMARKS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack -G DEB
	@ls $(PACKAGE_BUILD)/tamblor_*.deb

uninstall:
	@if [ -f $(BUILD)/install_manifest.txt ]; then xargs -d '\n' rm -fv < $(BUILD)/install_manifest.txt; \
	 rmdir --ignore-fail-on-non-empty "$(PREFIX)/lib/tamblor" 2>/dev/null; true; \
	 else echo "Nothing was installed from $(BUILD)."; fi

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# the first error ends the test that hit it, with its stack. Leaks that system
# libraries leave are suppressed (tests/hardening/lsan-suppressions.txt).
SANITIZE_BUILD ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:print_stacktrace=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/hardening/lsan-suppressions.txt:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

test-sanitize: test-deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CMAKE_FLAGS) -DTAMBLOR_SANITIZE=ON -DTAMBLOR_BENCHMARKS=OFF >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Longer fuzzing than the test suite's: FUZZ_SECONDS per target (tests/fuzz/README.md).
FUZZ_SECONDS ?= 300
FUZZ_TARGETS = score_file settings

fuzz: configure-tests
	@cmake --build $(BUILD) -j $(JOBS) --target fuzz_targets
	@for t in $(FUZZ_TARGETS); do \
	  tests/fuzz/run-fuzzer $(BUILD)/tests/fuzz/targets/fuzz_$$t $(FUZZ_SECONDS) tests/fuzz/corpus/$$t $(BUILD)/tests/fuzz/work/$$t || exit 1; \
	done

# The Windows program, cross-compiled with mingw-w64 into $(WINDOWS_BUILD):
# tamblor.exe with scores.dat and readme.htm beside it, and the zip of the three.
WINDOWS_BUILD ?= build-windows
windows:
	@scripts/install-deps windows
	@cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
	  -DTAMBLOR_BENCHMARKS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	@ls $(WINDOWS_BUILD)/tamblor-*-windows-x86_64.zip

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) $(WINDOWS_BUILD)
