# O que a documentação e os arquivos esperados dizem, conferido contra o que o programa e os
# scripts fazem.

# O bloco de uso do README contra o "tceal --help" de verdade.
tceal_teste(teste_uso_readme documentacao/teste_uso_readme.cpp)
target_compile_definitions(teste_uso_readme PRIVATE TCEAL_BIN="$<TARGET_FILE:tceal>")
add_dependencies(teste_uso_readme tceal)

# Os scripts dos arquivos esperados (tests/golden/escreve_esperados.py) refazem, byte a byte,
# os arquivos guardados: rodam numa cópia da pasta, sem tocar nela. Só na compilação normal
# (não há código do programa em jogo para os sanitizadores).
if(NOT TCEAL_SANITIZADORES)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    add_test(NAME esperados_dos_scripts
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/golden/confere_esperados.py)
  else()
    message(WARNING "Sem python3: o teste esperados_dos_scripts fica de fora (scripts/instalar-dependencias.sh o instala)")
  endif()
endif()
