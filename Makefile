# The project's commands. `make test` and `make run` install what they need first.
PACKAGES := cmake ninja-build g++ pkg-config libbullet-dev librecast-dev libglm-dev libsqlite3-dev \
            nlohmann-json3-dev libcli11-dev libfmt-dev libspdlog-dev libgtest-dev libgmock-dev \
            libbenchmark-dev clang-format clang-tidy
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
ARGS ?=
TIDY_JOBS ?= 8

.PHONY: deps configure build release test asan run proof bench bench-startup format tidy clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

build: deps
	cmake --preset dev
	cmake --build --preset dev

release: deps
	cmake --preset release
	cmake --build --preset release

test: build
	ctest --preset dev

asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

run: release
	./build/release/app/fivezones play --missions 3 $(ARGS)

# The whole game by the bot from fresh installs: every mission on Easy and on Hard, then every level,
# each within its bound of game time; prints the tables and the totals.
proof: release
	sh scripts/proof.sh ./build/release/app/fivezones

bench: release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b; done
	@echo "== bench/startup_memory.sh"; bench/startup_memory.sh build/release

# Startup to the first map frame and peak memory, with /usr/bin/time -v.
bench-startup: release
	bench/startup_memory.sh build/release

format:
	find src app tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

# clang-tidy over every source of src/ and app/ with the dev build's compile commands; any finding
# fails it. The configs are .clang-tidy in the root, src/, src/platform/ and app/.
tidy: private SHELL := bash
tidy: private .SHELLFLAGS := -o pipefail -c
tidy: deps
	cmake --preset dev >/dev/null
	@find src app -name '*.cpp' | sort | xargs -P $(TIDY_JOBS) -n 2 clang-tidy-14 -p build/dev --quiet 2>&1 \
	  | { grep -vE '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$$' || true; }

clean:
	rm -rf build
