# The build's front end. On a fresh Debian 12 machine `./setup demo` and `./setup test` install
# make and call it. Every target installs the Debian packages it needs first (only those missing,
# through ./setup: as root, else with sudo).

BUILD      ?= build
DEMO_OUT   ?= $(BUILD)/demo
DEMO_SITE  ?= $(BUILD)/demo-site
PREFIX     ?= /usr/local
GENERATOR  := Ninja
# Debian packages that building and running the programs and the window need (dpkg-dev for the
# compiler flags; libexpat1-dev because libwmf's link line names expat without depending on it).
# One list a line, no line continued: ./setup reads them without make.
BUILD_PACKAGES := make cmake ninja-build g++ pkg-config dpkg-dev
BUILD_PACKAGES += libuchardet-dev libgraphviz-dev nlohmann-json3-dev libgdk-pixbuf-2.0-dev qt6-base-dev
BUILD_PACKAGES += libwmf-dev libexpat1-dev libemf2svg-dev
# Debian packages that only the tests, benchmarks, fuzzers and Debian packages need.
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev
TEST_PACKAGES += chromium nodejs npm
TEST_PACKAGES += clang libclang-rt-14-dev lintian man-db desktop-file-utils
# What `make compare` measures the pages against.
COMPARE_PACKAGES := highlight bc

# `make test EXCLUDE_TESTS=REGEX` leaves out on purpose the tests whose names match; any test
# that is skipped otherwise fails the run.
EXCLUDE_TESTS ?=

FUZZ_SECONDS ?= 60

.PHONY: all deps test-deps configure build test demo bench compare sanitize fuzz install deb clean

all: build

deps:
	@./setup --packages $(BUILD_PACKAGES)

test-deps: deps
	@./setup --packages $(TEST_PACKAGES)

# Every test of a build tree, under the offscreen Qt platform; a test that was skipped fails.
define run_tests
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(1) --output-on-failure --no-tests=error -j 4 \
	  $(if $(EXCLUDE_TESTS),-E '$(EXCLUDE_TESTS)') --output-log $(1)/ctest.log
	@! grep -q 'tests did not run' $(1)/ctest.log || \
	  { echo "Skipped tests fail the run; EXCLUDE_TESTS=REGEX leaves tests out on purpose." >&2; exit 1; }
endef

# A build tree is configured again whenever Debian packages were installed or removed since it
# was last, so that a library or tool found missing then is found now.
DPKG_STATUS := /var/lib/dpkg/status
define configure_in
	@if [ ! -f $(1)/build.ninja ] || [ $(DPKG_STATUS) -nt $(1)/.configured ]; then \
	  $(2) cmake -S . -B $(1) -G $(GENERATOR) $(3) && touch $(1)/.configured; fi
endef

# Built with Debian's compiler and linker flags, every hardening feature on, so that the programs
# tested are the ones `make deb` packs.
DEB_FLAGS := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
configure: deps
	$(call configure_in,$(BUILD),\
	  CXXFLAGS="$$($(DEB_FLAGS) CXXFLAGS) $$($(DEB_FLAGS) CPPFLAGS)" LDFLAGS="$$($(DEB_FLAGS) LDFLAGS)",\
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo)

build: configure
	cmake --build $(BUILD)

# Built after the test packages are in, so that the tree is configured with them.
test: test-deps
	$(MAKE) build
	$(call run_tests,$(BUILD))

demo: build
	$(BUILD)/pellorin examples/vb4/Orders.vbp $(DEMO_OUT)
	$(BUILD)/pellorin --site examples/vb4/Orders.vbp $(DEMO_SITE)
	@echo "The project site: $(abspath $(DEMO_SITE))/index.html"

bench: test-deps
	$(MAKE) build
	$(BUILD)/bench/pellorin_bench

# The goals measured side by side: the pages against highlight's colouring and cp -r of the same
# generated files.
compare: test-deps
	@./setup --packages $(COMPARE_PACKAGES)
	$(MAKE) build
	bench/compare.sh $(BUILD)

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and the tests of work
# done side by side under ThreadSanitizer.
sanitize: test-deps
	$(call configure_in,$(BUILD)-sanitize,,-DCMAKE_BUILD_TYPE=Debug -DPELLORIN_SANITIZE=ON -DPELLORIN_BENCHMARKS=OFF)
	cmake --build $(BUILD)-sanitize
	$(call run_tests,$(BUILD)-sanitize)
	$(call configure_in,$(BUILD)-tsan,,\
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORIN_THREAD_SANITIZE=ON -DPELLORIN_BENCHMARKS=OFF -DPELLORIN_GUI=OFF)
	cmake --build $(BUILD)-tsan --target pellorin_parallel_tests
	TSAN_OPTIONS=halt_on_error=1 $(BUILD)-tsan/tests/pellorin_parallel_tests

# Each fuzzer for FUZZ_SECONDS, from the seeds of examples/; new inputs stay in $(BUILD)-fuzz/corpus.
fuzz: test-deps
	$(call configure_in,$(BUILD)-fuzz,CXX=clang++,-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLORIN_FUZZ=ON)
	cmake --build $(BUILD)-fuzz
	fuzz/make-seeds.sh examples $(BUILD)-fuzz/seeds
	$(BUILD)-fuzz/fuzz/MakePictureSeeds $(BUILD)-fuzz/seeds/picture
	fuzz/run-fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# `make install PREFIX=/usr/local DESTDIR=/tmp/stage`; both may be left out.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian packages pellorin and pellorin-gui in $(BUILD)/, from the programs the tests ran,
# then checked by lintian and run from the package.
deb: test-deps
	$(MAKE) build
	rm -f $(BUILD)/*.deb
	cd $(BUILD) && cpack
	lintian --fail-on error,warning $(BUILD)/*.deb
	tests/install/package_test.sh $(BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize $(BUILD)-tsan $(BUILD)-fuzz
