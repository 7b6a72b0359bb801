# Two commands on a fresh Debian 12 machine: `make demo` and `make test`.
# Every target installs what is missing first (apt-get, only when missing; sudo when not root).

BUILD      ?= build
DEMO_OUT   ?= $(BUILD)/demo
DEMO_SITE  ?= $(BUILD)/demo-site
DEB_BUILD  ?= $(BUILD)-deb
PREFIX     ?= /usr/local
GENERATOR  := Ninja
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the window need.
PACKAGES := cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev pkg-config libuchardet-dev nlohmann-json3-dev chromium nodejs
# The fuzzers, the install tests and the Debian packages need these too.
PACKAGES += clang libclang-rt-14-dev dpkg-dev lintian man-db desktop-file-utils

FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test demo bench sanitize fuzz install deb clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD)

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j 4

demo: build
	$(BUILD)/pellorin examples/vb4/Orders.vbp $(DEMO_OUT)
	$(BUILD)/pellorin --site examples/vb4/Orders.vbp $(DEMO_SITE)
	@echo "The project site: $(abspath $(DEMO_SITE))/index.html"

bench: build
	$(BUILD)/bench/pellorin_bench

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@[ -f $(BUILD)-sanitize/build.ninja ] || cmake -S . -B $(BUILD)-sanitize -G $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=Debug -DPELLORIN_SANITIZE=ON -DPELLORIN_BENCHMARKS=OFF
	cmake --build $(BUILD)-sanitize
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD)-sanitize --output-on-failure -j 4

# Each fuzzer for FUZZ_SECONDS, from the seeds of examples/; new inputs stay in $(BUILD)-fuzz/corpus.
fuzz: deps
	@[ -f $(BUILD)-fuzz/build.ninja ] || CXX=clang++ cmake -S . -B $(BUILD)-fuzz -G $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORIN_FUZZ=ON
	cmake --build $(BUILD)-fuzz
	fuzz/make-seeds.sh examples $(BUILD)-fuzz/seeds
	fuzz/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# `make install PREFIX=/usr/local DESTDIR=/tmp/stage`; both may be left out.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian packages pellorin and pellorin-gui in $(DEB_BUILD)/, built with Debian's compiler
# and linker flags (every hardening feature on), then checked by lintian and run from the package.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: deps
	@[ -f $(DEB_BUILD)/build.ninja ] || \
	  CXXFLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" LDFLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  cmake -S . -B $(DEB_BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=None -DPELLORIN_BENCHMARKS=OFF
	cmake --build $(DEB_BUILD) --target pellorin_installed_files
	rm -f $(DEB_BUILD)/*.deb
	cd $(DEB_BUILD) && cpack
	lintian --fail-on error,warning $(DEB_BUILD)/*.deb
	tests/install/package_test.sh $(DEB_BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-fuzz $(DEB_BUILD)
