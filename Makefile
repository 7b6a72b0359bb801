# Two commands on a fresh Debian 12 machine: `make demo` and `make test`.
# Every target installs what is missing first (apt-get, only when missing; sudo when not root).

BUILD      ?= build
DEMO_OUT   ?= $(BUILD)/demo
GENERATOR  := Ninja
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# Debian packages the build, the tests and the window need.
PACKAGES := cmake ninja-build g++ make libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev pkg-config libuchardet-dev

.PHONY: all deps configure build test demo bench sanitize clean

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

bench: build
	$(BUILD)/bench/pellorin_bench

# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@[ -f $(BUILD)-sanitize/build.ninja ] || cmake -S . -B $(BUILD)-sanitize -G $(GENERATOR) \
	  -DCMAKE_BUILD_TYPE=Debug -DPELLORIN_SANITIZE=ON -DPELLORIN_BENCHMARKS=OFF
	cmake --build $(BUILD)-sanitize
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD)-sanitize --output-on-failure -j 4

clean:
	rm -rf $(BUILD) $(BUILD)-sanitize
