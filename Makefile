BUILD ?= build
JOBS  ?= $(shell nproc)
# make fuzz: compilação com clang e libFuzzer, e execuções por alvo.
BUILD_FUZZ ?= build-fuzz
EXECUCOES  ?= 1000000

.PHONY: all deps configure build test fuzz demo screenshots clean

all: build

deps:
	@scripts/instalar-dependencias.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Cada alvo de fuzzing roda EXECUCOES entradas sob ASan e UBSan; o que aumenta a cobertura
# entra no corpus guardado em tests/fuzz/corpus (que o make test repete).
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTCEAL_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@scripts/fuzz.sh $(BUILD_FUZZ) $(EXECUCOES)

demo: build
	@BUILD=$(BUILD) scripts/demo.sh

# Telas de amostra das janelas (PNG) e o log impresso em PDF, sobre a demonstração.
screenshots: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen tests/gui/teste_gui_telas >/dev/null
	@echo "Telas em $(BUILD)/screenshots/: janela_principal.png janela_gerador.png log_impresso.png log_impresso.pdf janela_entidades.png janela_unidades.png janela_contas.png janela_extras.png"

clean:
	rm -rf $(BUILD) $(BUILD_FUZZ) demo
