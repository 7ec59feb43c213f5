#pragma once
// A pasta do programa: onde ficam o KOVA.INI, o LOG_VIDEZ.XML e os padrões dos arquivos dos
// vínculos do Tribunal. É a pasta dada com --pasta DIR; sem ela, a regra de
// EscolhePastaPrograma, a mesma no tceal, no tceal-gui e no tceal-cria-demo.
#include <filesystem>
#include <string_view>

namespace tceal {

// Por que a pasta do programa é aquela: as mensagens dizem ao usuário onde se procurou.
enum class OrigemPasta {
    Opcao,       // --pasta DIR
    Executavel,  // a pasta do executável
    Usuario,     // a pasta de configuração do usuário
};

struct PastaDoPrograma {
    std::filesystem::path pasta;
    OrigemPasta origem;
};

// O que a regra precisa saber da pasta do executável.
struct PastaExecutavel {
    std::filesystem::path pasta;
    bool temKova;   // há nela um KOVA.INI (com qualquer caixa no nome)
    bool gravavel;  // o usuário pode gravar nela
};

// Sem --pasta:
//  1. a pasta do executável, quando ela tem um KOVA.INI (a instalação do produto, com o
//     programa ao lado da configuração);
//  2. a pasta do executável, quando ela fica fora de /usr e o usuário pode gravar nela (uma
//     compilação, uma cópia do programa numa pasta própria);
//  3. senão (o programa instalado pelo pacote em /usr/bin, ou numa pasta sem gravação), a
//     pasta do usuário: $XDG_CONFIG_HOME/tceal quando XDG_CONFIG_HOME é um caminho absoluto,
//     senão $HOME/.config/tceal;
//  4. sem HOME, a pasta do executável.
PastaDoPrograma EscolhePastaPrograma(const PastaExecutavel& executavel, std::string_view xdgConfigHome,
                                     std::string_view home);

// A pasta do programa deste processo e a sua origem: a de DefinePastaPrograma, ou a regra
// acima sobre a pasta do executável (de /proc/self/exe) e o ambiente.
PastaDoPrograma LocalizaPastaPrograma();

// Só a pasta de LocalizaPastaPrograma.
std::filesystem::path PastaPrograma();
// A pasta dada com --pasta (relativa à pasta corrente); caminho vazio volta à regra.
void DefinePastaPrograma(const std::filesystem::path& pasta);

}  // namespace tceal
