# The project's commands. `make test` and `make run` install what they need first.
PACKAGES := cmake ninja-build g++ pkg-config libbullet-dev librecast-dev libglm-dev libsqlite3-dev \
            nlohmann-json3-dev libcli11-dev libfmt-dev libspdlog-dev libgtest-dev libgmock-dev \
            libbenchmark-dev clang-format clang-tidy libsdl2-dev libepoxy-dev libstb-dev fonts-dejavu-core \
            xvfb xauth libgl1-mesa-dri libexpat1-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
ARGS ?=
TIDY_JOBS ?= 8

.PHONY: deps configure build release test asan run proof bench bench-startup format tidy clean fuzz crash-test soak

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
	sh scripts/proof.sh ./build/release/app/fivezones --traces build/proof/traces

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

# libFuzzer (clang) over each fuzz target for FUZZ_SECONDS, from its seed corpus in tests/fuzz/<target>/.
# What it finds new goes to build/fuzz/corpus/<target>/; a crash or hang to build/fuzz/crashes/, which
# belongs in the seed corpus beside its fix (`ctest` replays the corpus).
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := scene_file template_file settings_store command_line
fuzz: PACKAGES += clang-14
fuzz: deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
	  -DFIVEZONES_FUZZ=ON -DFIVEZONES_SANITIZE=ON -DFIVEZONES_BUILD_BENCH=OFF
	cmake --build build/fuzz --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@mkdir -p build/fuzz/crashes
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build/fuzz/corpus/$$t; echo "== fuzz $$t for $(FUZZ_SECONDS) s"; \
	  FIVEZONES_CONTENT_DIR=$(CURDIR)/content build/fuzz/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) \
	    -timeout=10 -rss_limit_mb=4096 -max_len=16384 -artifact_prefix=build/fuzz/crashes/$$t- \
	    build/fuzz/corpus/$$t tests/fuzz/$$t || exit 1; \
	done

# The program killed with SIGKILL at random moments of its play, CRASH_KILLS times over one data folder;
# after each kill the store must be sound and have lost nothing (the suite does it 30 times).
CRASH_KILLS ?= 1000
crash-test: build
	FIVEZONES_CRASH_KILLS=$(CRASH_KILLS) ./build/dev/tests/e2e_tests --gtest_filter='CrashSafety.*'

# SOAK_FRAMES frames of random hands and the bot's turns under ASan and UBSan, with the play state's
# invariants checked every frame (the suite runs 20,000 in each build).
SOAK_FRAMES ?= 1000000
SOAK_SEED ?= 20270102
soak: deps
	cmake --preset asan
	cmake --build --preset asan --target soak_tests
	FIVEZONES_SOAK_FRAMES=$(SOAK_FRAMES) FIVEZONES_SOAK_SEED=$(SOAK_SEED) ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./build/asan/tests/soak_tests

clean:
	rm -rf build
