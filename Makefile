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

demo:
	@echo "make demo ainda não existe: chega com a geração dos arquivos (tceal gerar)."
	@false

clean:
	rm -rf $(BUILD)
