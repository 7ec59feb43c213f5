BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build test demo screenshots clean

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

# Telas de amostra das janelas (PNG) e o log impresso em PDF, sobre a demonstração.
screenshots: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen tests/gui/teste_gui_telas >/dev/null
	@echo "Telas em $(BUILD)/screenshots/: janela_principal.png janela_gerador.png log_impresso.png log_impresso.pdf janela_*.png (uma por janela de manutenção)"

clean:
	rm -rf $(BUILD) demo
