# Korvani Sudoku: the two commands a newcomer needs.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test
# Other targets: build, bench, install, package, format, screenshots, clean.
#   make reference-screenshots   draw anew the pictures the look test compares with
#   make test-asan   every test under AddressSanitizer and UBSan (build-asan)
#   make test-tsan   the command-line tool's tests under ThreadSanitizer (build-tsan)
#   make random-play 20,000 random steps on the window under the sanitizers
#   make fuzz        each fuzz target for FUZZ_SECONDS with libFuzzer (clang)
#   make install [PREFIX=/usr/local] [DESTDIR=...]   install the programs
#   make package                                      build the Debian package

BUILD_DIR  ?= build
BUILD_TYPE ?= RelWithDebInfo
PREFIX     ?= /usr/local
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)

# Debian/Ubuntu packages the build and the tests need.
PACKAGES := cmake make g++ pkg-config \
            qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core \
            libgtest-dev libgmock-dev libbenchmark-dev poppler-utils \
            desktop-file-utils appstream shared-mime-info man-db dpkg-dev \
            clang-format libcli11-dev nlohmann-json3-dev parallel

SUDO := $(shell [ "$$(id -u)" = "0" ] || echo sudo)

# CI turns every warning into an error.
ifeq ($(CI),true)
  WERROR := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
endif

.PHONY: all setup configure build run test test-asan test-tsan random-play fuzz bench install package format \
        screenshots reference-screenshots clean

all: build

setup:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: setup
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/src/ui/korvani

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The sanitizers slow the tests several times over, so they have a build
# of their own; the Qt window tests run too.
ASAN_DIR   ?= build-asan
ASAN_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer
test-asan: setup
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" $(WERROR)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure -j $(JOBS)

# The command-line tool runs its work on threads: its tests, and the book's
# tests of several writers at once, under ThreadSanitizer, which reports a
# race in the tests or in the programs they start as a failure. The window
# is left out (Qt's own libraries are not built for the sanitizer).
TSAN_DIR   ?= build-tsan
TSAN_FLAGS := -fsanitize=thread -fno-omit-frame-pointer
test-tsan: setup
	cmake -S . -B $(TSAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_BUILD_GUI=OFF \
	  -DKORVANI_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$(TSAN_FLAGS)" $(WERROR)
	cmake --build $(TSAN_DIR) -j $(JOBS) --target korvani-cli cli_test hardening_test
	TSAN_OPTIONS=second_deadlock_stack=1 $(TSAN_DIR)/tests/cli/cli_test
	TSAN_OPTIONS=second_deadlock_stack=1 $(TSAN_DIR)/tests/hardening/hardening_test

# A long seeded run of random keys, clicks and commands on the window
# under the sanitizers (RANDOM_PLAY_STEPS, RANDOM_PLAY_SEED to vary it).
RANDOM_PLAY_STEPS ?= 20000
RANDOM_PLAY_SEED  ?= 20261214
random-play: setup
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANI_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="$(ASAN_FLAGS)" $(WERROR)
	cmake --build $(ASAN_DIR) -j $(JOBS) --target ui_test
	QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  KORVANI_RANDOM_PLAY_STEPS=$(RANDOM_PLAY_STEPS) KORVANI_RANDOM_PLAY_SEED=$(RANDOM_PLAY_SEED) \
	  $(ASAN_DIR)/tests/ui/ui_test --gtest_filter='RandomPlayTest.*'

# libFuzzer needs clang; the core is built with coverage and the sanitizers,
# without the window, the tests or the benchmarks (Qt's GUI module is found
# so that print draws its PDF). Each target runs in turn, one process at a
# time, growing its corpus in tests/fuzz/corpus, with tests/fuzz/<name>.dict
# as its dictionary when there is one (args.dict for every args_* target);
# tests/fuzz/lsan.supp names what system libraries keep till the end.
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 40
FUZZ_TARGETS := cli_grid grid_file profile solver exhaustive grid_forms \
                args_solve args_grade args_generate args_book args_print args_program
fuzz: setup
	@command -v clang++ >/dev/null || { $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends \
	  clang libclang-rt-14-dev; }
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKORVANI_BUILD_GUI=ON -DKORVANI_BUILD_TESTS=OFF -DKORVANI_BUILD_BENCH=OFF -DKORVANI_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  mkdir -p tests/fuzz/corpus/$$t $(FUZZ_DIR)/artifacts; \
	  dict=tests/fuzz/$${t%%_*}.dict; [ -f $$dict ] && dict=-dict=$$dict || dict=; \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp \
	  $(FUZZ_DIR)/tests/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -max_len=2048 -timeout=20 \
	    -rss_limit_mb=2048 -artifact_prefix=$(CURDIR)/$(FUZZ_DIR)/artifacts/$$t- -print_final_stats=1 \
	    $$dict tests/fuzz/corpus/$$t || exit 1; \
	done

# The Google Benchmark binaries, the side-by-side run against qqwing, then
# korvani-cli on one thread and on every core.
bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done
	@bench/peers.sh $(BUILD_DIR)
	@bench/jobs.sh $(BUILD_DIR)

# Installs with sudo only when the prefix is not writable as it is.
install: build
	@if mkdir -p "$(DESTDIR)$(PREFIX)" 2>/dev/null && [ -w "$(DESTDIR)$(PREFIX)" ]; then s=; else s="$(SUDO)"; fi; \
	$$s env DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -1 $(BUILD_DIR)/korvani_*.deb

format:
	find src tests bench tools -path tests/fuzz/corpus -prune -o \( -name '*.cpp' -o -name '*.h' \) \
	  -print | xargs clang-format -i

# The pictures of the window, drawn offscreen into $(BUILD_DIR)/screenshots;
# the README's picture is the light one with marks and highlights.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tools/screenshots/korvani-screenshots $(BUILD_DIR)/screenshots
	cp $(BUILD_DIR)/screenshots/aids_9x9_light.png docs/screenshot.png

# The reference pictures of the main states that the look test compares
# the window with (tests/data/screenshots). After an intended change to
# what the window shows, draw them anew here and look at every picture that
# changed before committing it.
reference-screenshots: build
	./$(BUILD_DIR)/tools/screenshots/korvani-screenshots --references tests/data/screenshots

clean:
	rm -rf $(BUILD_DIR)
