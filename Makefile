# Korvani Sudoku: the two commands a newcomer needs.
#   make run    install what is missing, build, start the program
#   make test   install what is missing, build, run every test
# Other targets: build, bench, install, package, format, clean.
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
            desktop-file-utils appstream shared-mime-info man-db dpkg-dev

SUDO := $(shell [ "$$(id -u)" = "0" ] || echo sudo)

# CI turns every warning into an error.
ifeq ($(CI),true)
  WERROR := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
endif

.PHONY: all setup configure build run test bench install package format clean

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

bench: build
	@for b in $(BUILD_DIR)/bench/*_bench; do echo "== $$b"; $$b; done

# Installs with sudo only when the prefix is not writable as it is.
install: build
	@if mkdir -p "$(DESTDIR)$(PREFIX)" 2>/dev/null && [ -w "$(DESTDIR)$(PREFIX)" ]; then s=; else s="$(SUDO)"; fi; \
	$$s env DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

package: build
	cd $(BUILD_DIR) && cpack -G DEB
	@ls -1 $(BUILD_DIR)/korvani_*.deb

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
