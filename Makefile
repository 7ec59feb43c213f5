BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build test demo clean

all: build

deps:
	@scripts/instalar-dependencias.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

demo: build
	@BUILD=$(BUILD) scripts/demo.sh

clean:
	rm -rf $(BUILD) demo
