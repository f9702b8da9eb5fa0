# Thin wrapper: every target installs what it needs, configures and builds first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Per-user by default: no root needed, and the table of scores stays writable.
PREFIX ?= $(HOME)/.local

.PHONY: all deps configure build run test bench install uninstall clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tamblor

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)" --strip
	@command -v update-desktop-database >/dev/null && update-desktop-database -q "$(PREFIX)/share/applications" || true

uninstall:
	@if [ -f $(BUILD)/install_manifest.txt ]; then xargs -d '\n' rm -fv < $(BUILD)/install_manifest.txt; \
	 rmdir --ignore-fail-on-non-empty "$(PREFIX)/lib/tamblor" 2>/dev/null; true; \
	 else echo "Nothing was installed from $(BUILD)."; fi

clean:
	rm -rf $(BUILD)
