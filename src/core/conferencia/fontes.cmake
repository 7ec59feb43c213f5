# Fontes de core/conferencia: a conferência de uma remessa (forma, presença, referências
# entre os arquivos, contas que fecham e continuidade) e a geração para conferir.
target_sources(core PRIVATE
  conferencia/conferencia_execucao.cpp
  conferencia/conferencia_geracao.cpp
  conferencia/confere_contas.cpp
  conferencia/confere_continuidade.cpp
  conferencia/confere_forma.cpp
  conferencia/confere_pasta.cpp
  conferencia/confere_referencias.cpp
  conferencia/confere_registro.cpp
  conferencia/leitura_remessa.cpp
  conferencia/problemas_conferencia.cpp
  conferencia/regras_conferencia.cpp)
target_sources(core PRIVATE conferencia/arquivos_da_pasta.cpp conferencia/sobras_conferencia.cpp)
