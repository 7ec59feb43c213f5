# Raiz própria do motor embutido na compilação (build/firebird): o firebird.conf do modo
# compartilhado, ligações para o que o motor do sistema traz (plugins, mensagens) e a pasta
# intl com o fbintl.conf e a biblioteca dos conjuntos de caracteres. Esta não pode ser uma
# ligação simbólica: o motor recusa o módulo cujo caminho real difere do pedido ("CHARACTER SET
# WIN1252 is not defined"); vai uma ligação física (ou uma cópia, noutro sistema de arquivos).
# O pacote instala a mesma raiz em /usr/lib/tceal/firebird (pacote/CMakeLists.txt e postinst).
find_path(TCEAL_FIREBIRD_MOTOR plugins/libEngine12.so
  PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/3.0 /usr/lib/firebird/3.0 /opt/firebird
  NO_DEFAULT_PATH)
if(NOT TCEAL_FIREBIRD_MOTOR)
  message(WARNING "Motor embutido do Firebird (plugins/libEngine12.so) não encontrado: instale firebird3.0-server-core")
  set(TCEAL_FIREBIRD_MOTOR /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/firebird/3.0)
endif()
set(TCEAL_PASTA_TRAVAS /var/lib/tceal/travas CACHE PATH "Pasta de travas do Firebird comum a todos os usuários")
# Itens da raiz que são ligações simbólicas para os do motor do sistema.
set(TCEAL_FIREBIRD_LIGACOES plugins firebird.msg CACHE INTERNAL "")
set(TCEAL_RAIZ_FIREBIRD ${CMAKE_BINARY_DIR}/firebird CACHE INTERNAL "")

set(raiz ${TCEAL_RAIZ_FIREBIRD})
foreach(antigo intl intl/fbintl intl/libfbintl.so)
  if(IS_SYMLINK ${raiz}/${antigo})
    file(REMOVE ${raiz}/${antigo})
  endif()
endforeach()
file(MAKE_DIRECTORY ${raiz}/intl)
configure_file(${CMAKE_CURRENT_LIST_DIR}/firebird.conf ${raiz}/firebird.conf COPYONLY)
configure_file(${TCEAL_FIREBIRD_MOTOR}/intl/fbintl.conf ${raiz}/intl/fbintl.conf COPYONLY)
file(REMOVE ${raiz}/intl/libfbintl.so)
file(CREATE_LINK ${TCEAL_FIREBIRD_MOTOR}/intl/libfbintl.so ${raiz}/intl/libfbintl.so COPY_ON_ERROR)
foreach(item ${TCEAL_FIREBIRD_LIGACOES})
  file(CREATE_LINK ${TCEAL_FIREBIRD_MOTOR}/${item} ${raiz}/${item} SYMBOLIC)
endforeach()

set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/ambiente_motor.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  TCEAL_RAIZ_FIREBIRD_COMPILACAO="${raiz}" TCEAL_PASTA_TRAVAS="${TCEAL_PASTA_TRAVAS}")
