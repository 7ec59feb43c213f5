#include "errors/mensagens_motor.h"

#include <string_view>

namespace tceal {

namespace {

struct LinhaMotor {
    long codigo;
    const char* texto;
    const char* frase = nullptr;  // quando dada, a linha só vale se a mensagem do motor a tiver
};

constexpr const char* kDanificada =
    "A base de dados está danificada (páginas estragadas ou o arquivo cortado, por exemplo depois de uma queda de "
    "energia, de um disco com defeito ou de uma cópia feita com a base em uso).\rRestaure a base de dados da última "
    "cópia de segurança, ou peça ao suporte que a corrija com as ferramentas do Firebird (gfix, gbak); não a use "
    "assim.";

// Em ordem de prioridade: o primeiro código da tabela que o vetor traz decide. Estes vêm
// antes da tabela do produto porque o vetor deles pode trazer também um código dela que
// descreve outra coisa (a conversão de texto chega com 335544321, "Expressão numérica...").
constexpr LinhaMotor kMotor[] = {
    {335545107,
     "A base de dados está em uso por outro programa (outra geração, o KOVA ou um servidor Firebird) e não pode "
     "ser aberta agora.\rFeche o outro programa, ou espere a outra geração terminar, e tente de novo."},
    {335544992,
     "O Firebird não conseguiu usar a pasta das suas travas (/var/lib/tceal/travas, ou /tmp/firebird, ou a da "
     "variável FIREBIRD_LOCK).\r"
     "Dê a este usuário permissão de gravação nessa pasta (ou rode o programa com o usuário que a criou) e tente "
     "de novo."},
    {335544373,
     "O Firebird não conseguiu usar a pasta das suas travas (/var/lib/tceal/travas, ou /tmp/firebird, ou a da "
     "variável FIREBIRD_LOCK) ou o "
     "arquivo da base de dados: o sistema operacional negou o acesso.\rDê a este usuário permissão de gravação "
     "nessa pasta e no arquivo da base de dados e tente de novo."},
    {335544565,
     "Um texto tem caracteres que a base de dados não converte para o Windows-1252 (por exemplo, emojis).\r"
     "Troque esses caracteres no cadastro indicado e tente de novo."},
    {335544652,
     "A base de dados tem mais de um registro onde o sistema espera um só (por exemplo, duas linhas em CADCLI, "
     "os dados do cliente, ou duas leis orçamentárias do exercício).\rDeixe um registro só e gere de novo."},
    {335544352,
     "Este usuário não pode gravar no arquivo da base de dados (o Firebird abre a base para leitura e gravação).\r"
     "Dê a este usuário permissão de leitura e gravação no arquivo da base de dados (e na pasta dele), ou rode o "
     "programa com o usuário dono da base, e tente de novo.",
     "read-write access to database"},
    {335545043, kDanificada},   // página que parece cifrada sem o plugin de cifra
    {335544344, kDanificada, "less than expected"},  // arquivo menor do que as páginas que ele diz ter
    {335544335,
     "A base de dados está corrompida.\rRestaure a base de dados da última cópia de segurança (ou corrija-a com as "
     "ferramentas do Firebird) e tente de novo."},
    {335544650, kDanificada},  // página de tipo errado
    {335544323,
     "O arquivo não é uma base de dados Firebird válida (corrompido, cortado ou de outro programa).\rRestaure a "
     "base de dados da última cópia de segurança, ou corrija o caminho no KOVA.INI."},
    {335544734,
     "Não foi possível abrir o arquivo da base de dados: ele não existe, ou este usuário não pode lê-lo e "
     "gravá-lo.\rConfira as chaves Ano e Caminho_Base_Dados do KOVA.INI, se o arquivo está lá e as permissões "
     "dele."},
};

// A mensagem do motor numa linha só, para o suporte.
std::string detalheDoMotor(const std::string& mensagem) {
    std::string r;
    for (char c : mensagem) r += (c == '\n' || c == '\r') ? ' ' : c;
    return r;
}

}  // namespace

std::optional<RespostaErro> TraduzErroMotorConhecido(const ErroBanco& e) {
    for (const LinhaMotor& l : kMotor)
        if (e.temCodigo(l.codigo) && (!l.frase || std::string_view(e.what()).find(l.frase) != std::string_view::npos))
            return RespostaErro{{MensagemAtencao(std::string(l.texto) + "\rFirebird: " + detalheDoMotor(e.what()),
                                                 Icone::Erro)}};
    return std::nullopt;
}

}  // namespace tceal
