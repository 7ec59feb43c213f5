/*
 * Checks, before the exercise database is opened, that KOVA.INI exists and has the keys that make
 * up the database path, and builds the messages that say what to fix. ArquivoKova finds the file
 * through PastaConfiguracao. Each function opens its own ArquivoIni, so every call reads the file
 * again. ConfereKova stops at the first problem, in this order: the file is missing, then Ano is
 * empty, then both location keys are empty.
 */
#include "config/confere_kova.h"

#include "config/caminho_base.h"
#include "config/pasta_configuracao.h"
#include "erros.h"
#include "text/rotinas_texto.h"

namespace tceal {

namespace {

// Values are stored verbatim, blanks included, so a key holding only spaces counts as empty.
bool vazia(const std::string& valor) { return Apara(valor).empty(); }

std::string chaveVazia(const std::string& chave, const std::string& exemplo) {
    return "A chave " + chave + " da seção [KOVA] do arquivo de configuração " + ArquivoKova().string() +
           " está vazia: sem ela não se sabe onde está a base de dados do exercício.\rInforme-a (por exemplo " +
           exemplo + ") e tente de novo.";
}

std::string porQue(OrigemPasta origem) {
    switch (origem) {
    case OrigemPasta::Opcao: return "a dada com --pasta";
    case OrigemPasta::Executavel: return "a pasta do executável";
    case OrigemPasta::Usuario:
        return "a pasta de configuração do usuário: o programa instalado no sistema não guarda nada na sua "
               "própria pasta";
    }
    return {};
}

}  // namespace

std::filesystem::path ArquivoKova() {
    // PastaConfiguracao returns the product's own text, so it is made native first.
    // ArquivoSemCaixa accepts any letter case in the name and falls back to folder/KOVA.INI when
    // no such file exists.
    return ArquivoSemCaixa(CaminhoNativo(PastaConfiguracao("KOVA.INI")), "KOVA.INI");
}

bool KovaExiste() { return ArquivoIni(ArquivoKova()).existe(); }

std::string MensagemSemKova() {
    // The message names the program folder and why it was chosen, whichever folder
    // PastaConfiguracao picked.
    const PastaDoPrograma programa = LocalizaPastaPrograma();
    const std::string pasta = programa.pasta.string();
    return "Arquivo de configuração não encontrado: " + ArquivoKova().string() + "\rPasta do programa: " + pasta +
           " (" + porQue(programa.origem) +
           ").\r\rSem ele não se sabe onde está a base de dados do exercício. Copie o KOVA.INI da instalação do "
           "KOVA para essa pasta (criando-a, se preciso) ou indique a pasta do programa com --pasta, e tente de novo.\r\r"
           "Para conhecer o programa com o município de demonstração, crie-o nessa pasta com:\r"
           "tceal-cria-demo --pasta " + pasta;
}

void ConfereKova() {
    ArquivoIni kova(ArquivoKova());
    if (!kova.existe()) throw Erro(MensagemSemKova());
    if (vazia(kova.le("KOVA", "Ano"))) throw Erro(chaveVazia("Ano", "Ano=2017"));
    // Either key is enough to pass. For example, Servidor=host with an empty Caminho_Base_Dados is
    // accepted.
    if (vazia(kova.le("KOVA", "Servidor")) && vazia(kova.le("KOVA", "Caminho_Base_Dados")))
        throw Erro(chaveVazia("Caminho_Base_Dados", "Caminho_Base_Dados=/srv/kova/"));
}

std::vector<std::string> LinhasDaConfiguracao(const std::string& banco) {
    ArquivoIni kova(ArquivoKova());
    // Raw values are shown as written, so an empty key appears as "Ano=".
    return {"Configuração: " + ArquivoKova().string() + " [KOVA] Ano=" + kova.le("KOVA", "Ano") +
                "; Servidor=" + kova.le("KOVA", "Servidor") +
                "; Caminho_Base_Dados=" + kova.le("KOVA", "Caminho_Base_Dados"),
            "Base de dados: " + banco};
}

}  // namespace tceal
