BUILD ?= build
JOBS  ?= $(shell nproc)
# Segunda compilação do make test, sob AddressSanitizer e UndefinedBehaviorSanitizer.
BUILD_SAN ?= build-san
# make fuzz: compilação com clang e libFuzzer, e execuções por alvo.
BUILD_FUZZ ?= build-fuzz
EXECUCOES  ?= 1000000

.PHONY: all deps configure build test test-sanitizadores fuzz demo package screenshots clean

all: build

deps:
	@scripts/instalar-dependencias.sh
	@scripts/pasta-travas.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-sanitizadores

# Os testes sob ASan e UBSan, numa pasta de compilação à parte (o que fica fora está no
# CMakeLists.txt). O LeakSanitizer fica desligado nos processos que carregam o motor embutido
# do Firebird: o rastreador dele cai de vez em quando com as linhas de execução do motor
# ("Tracer caught signal 11") e derrubaria testes que passam. Os alvos de fuzzing, que não
# carregam o motor, rodam o corpus com ele ligado (tests/fuzz/CMakeLists.txt), como no make fuzz.
test-sanitizadores: deps
	@cmake -S . -B $(BUILD_SAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
	  -DTCEAL_SANITIZADORES=ON >/dev/null
	@cmake --build $(BUILD_SAN) -j $(JOBS)
	@cd $(BUILD_SAN) && \
	  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Cada alvo de fuzzing roda EXECUCOES entradas sob ASan e UBSan; o que aumenta a cobertura
# entra no corpus guardado em tests/fuzz/corpus (que o make test repete).
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTCEAL_FUZZ=ON >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@scripts/fuzz.sh $(BUILD_FUZZ) $(EXECUCOES)

demo: build
	@BUILD=$(BUILD) scripts/demo.sh

# O pacote Debian (CPack) dos programas compilados: $(BUILD)/tceal_<versão>_<arquitetura>.deb.
package: build
	@cd $(BUILD) && cpack >/dev/null
	@ls $(BUILD)/tceal_*.deb

# Telas de amostra das janelas (PNG) e o log impresso em PDF, sobre a demonstração.
screenshots: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen tests/gui/teste_gui_telas >/dev/null
	@echo "Telas em $(BUILD)/screenshots/: janela_principal.png janela_gerador.png log_impresso.png log_impresso.pdf janela_*.png (uma por janela de manutenção)"

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ) demo
