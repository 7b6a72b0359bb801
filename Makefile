# Two commands on a fresh Debian 12 machine: `make demo` and `make test`.
# Every target installs what is missing first (apt-get, only when missing; sudo when not root).

BUILD      ?= build
DEMO_OUT   ?= $(BUILD)/demo
DEMO_SITE  ?= $(BUILD)/demo-site
PREFIX     ?= /usr/local
GENERATOR  := Ninja
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the window need.
PACKAGES := cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev pkg-config libuchardet-dev libgraphviz-dev nlohmann-json3-dev libgdk-pixbuf-2.0-dev \
            chromium nodejs
# The fuzzers, the install tests and the Debian packages need these too.
PACKAGES += clang libclang-rt-14-dev dpkg-dev lintian man-db desktop-file-utils

FUZZ_SECONDS ?= 60

.PHONY: all deps configure build test demo bench compare sanitize fuzz install deb clean

all: build

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

# Built with Debian's compiler and linker flags, every hardening feature on, so that the programs
# tested are the ones `make deb` packs.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
configure: deps
	@[ -f $(BUILD)/build.ninja ] || \
	  CXXFLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" LDFLAGS="$$($(DEB_FLAGS) LDFLAGS)" \
	  cmake -S . -B $(BUILD) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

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

# The goals measured side by side: the pages against highlight's colouring and cp -r of the same
# generated files.
compare: build
	@dpkg-query -W -f='$${Status}\n' highlight bc 2>/dev/null | grep -c '^install ok installed' | grep -q 2 || \
	  { $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq highlight bc; }
	bench/compare.sh $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and the tests of work
# done side by side under ThreadSanitizer.
sanitize: deps
	@[ -f $(BUILD)-sanitize/build.ninja ] || cmake -S . -B $(BUILD)-sanitize -G $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=Debug -DPELLORIN_SANITIZE=ON -DPELLORIN_BENCHMARKS=OFF
	cmake --build $(BUILD)-sanitize
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD)-sanitize --output-on-failure -j 4
	@[ -f $(BUILD)-tsan/build.ninja ] || cmake -S . -B $(BUILD)-tsan -G $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORIN_THREAD_SANITIZE=ON -DPELLORIN_BENCHMARKS=OFF -DPELLORIN_GUI=OFF
	cmake --build $(BUILD)-tsan --target pellorin_parallel_tests
	TSAN_OPTIONS=halt_on_error=1 $(BUILD)-tsan/tests/pellorin_parallel_tests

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

# The Debian packages pellorin and pellorin-gui in $(BUILD)/, from the programs the tests ran,
# then checked by lintian and run from the package.
deb: build
	rm -f $(BUILD)/*.deb
	cd $(BUILD) && cpack
	lintian --fail-on error,warning $(BUILD)/*.deb
	tests/install/package_test.sh $(BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-tsan $(BUILD)-fuzz
