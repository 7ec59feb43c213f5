#pragma once
// Configuração do motor embutido do Firebird, posta no ambiente do processo antes de a
// biblioteca cliente ser carregada: a raiz própria dos programas (FIREBIRD), cujo
// firebird.conf liga o modo em que vários processos usam a mesma base ao mesmo tempo
// (SuperClassic, com o gerenciador de travas do motor), e a pasta de travas comum a todos os
// usuários da máquina (FIREBIRD_LOCK). Todo processo que abre uma base precisa da mesma pasta
// de travas que os outros que a têm aberta.
#include <string>

namespace tceal {

// O que o processo encontra: variáveis já definidas (vazias quando não) e o que existe no disco.
struct SituacaoMotor {
    std::string firebirdDefinida;     // FIREBIRD do ambiente
    std::string travasDefinida;       // FIREBIRD_LOCK do ambiente
    std::string raizPropria;          // raiz dos programas encontrada ("" sem nenhuma)
    std::string pastaTravasComum;     // a pasta de travas comum, quando ela existe ("" sem)
    bool privilegioDeGrupo = false;   // o programa roda com o grupo das travas (setgid)
};

// O que vai para o ambiente ("" = deixar como está).
struct AmbienteMotor {
    std::string firebird;
    std::string travas;
};

// Regras: uma FIREBIRD ou FIREBIRD_LOCK dada pelo usuário vale (um servidor de testes, outra
// pasta de travas), salvo FIREBIRD num programa com o grupo das travas, que só carrega o motor
// pela raiz própria. Sem a pasta comum (uma compilação numa máquina em que ela não foi
// criada), fica a pasta padrão do motor, /tmp/firebird.
AmbienteMotor EscolheAmbienteMotor(const SituacaoMotor& s);

// A raiz própria: a do programa instalado (<pasta do executável>/../lib/tceal/firebird) ou a
// da compilação; "" quando nenhuma existe completa (firebird.conf e intl/libfbintl.so).
std::string RaizPropriaMotor();

// A pasta de travas comum (a do pacote e a de "make demo"/"make test").
std::string PastaTravasComum();

// Lê a situação do processo e define as variáveis. Roda antes da primeira carga do cliente.
void PreparaAmbienteMotor();

}  // namespace tceal
