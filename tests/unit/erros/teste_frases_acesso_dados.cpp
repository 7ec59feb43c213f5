// Erros de acesso a dados: cada linha da tabela de frases, a ordem entre elas e os textos
// que tiram partes da mensagem inglesa.
#include <gtest/gtest.h>

#include "erros.h"
#include "errors/app_exception.h"
#include "errors/frases_acesso_dados.h"
#include "textos_estrutura.h"

namespace tceal {
namespace {

using namespace teste;

// Product addresses handed to every translation in this file.
const EnderecosProduto kEnderecos{"o suporte", kSite};

// One row of the phrase table. mensagem is thrown as an ErroDados, linha is the letter
// LinhaDaFrase must return, and texto, titulo and icone are the single expected message. marca is
// the expected reconectaComMarca, where 0 means no reconnection.
struct CasoFrase {
    std::string mensagem;
    char linha;
    std::string texto;  // vazio: nada é mostrado
    std::string titulo = "Atenção";
    Icone icone = Icone::Informacao;
    int marca = 0;
};

// Example for row 't': value 150, field PercPerda, range 0 to 100. The expected text shows the
// field as "Percentual da Perda" and puts % after the value and after the upper bound.
const std::string kRange = "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100";

// Matching is not uniform on case: "Not Found" still hits row 'a', but lowercase "key violation"
// falls to 'v' and is shown as is. A "CdsX: " prefix also keeps the master/detail phrase out of
// row 'd'. Row 't' renames only the fields the expected texts show, so 'Quantidade' stays
// unchanged. Row 'u' alone asks for reconnection with mark 1. In the last cases 'q' wins over 'c',
// so the deciding order is the table's, not the letters'.
const CasoFrase kCasos[] = {
    {"CdsGrupo: Field 'CODIGO' not found", 'a', estruturaCampoNaoEncontrado("CODIGO", "CdsGrupo"), "ERRO DE ESTRUTURA"},
    {"Field 'CODIGO' not found", 'a', estruturaCampoNaoEncontrado("CODIGO", ""), "ERRO DE ESTRUTURA"},
    {"CdsVinculo: Field 'DESCRIÇÃO' Not Found", 'a', estruturaCampoNaoEncontrado("DESCRIÇÃO", "CdsVinculo"),
     "ERRO DE ESTRUTURA"},
    {"CdsGrupo: Field 'VALOR' is not of the expected type", 'b', estruturaTipoDoCampo("VALOR"), "ERRO DE ESTRUTURA"},
    {"Key violation", 'c', "Não foi possível inserir este Registro. Violação de Chave!!", "Atenção", Icone::Aviso},
    {"Key violation.\nDuplicate key", 'r',
     "Violação de chave primária! Código já existe! Verifique! \rKey violation.\nDuplicate key"},
    {"key violation", 'v', "key violation"},
    {"Master has detail records. Cannot delete or modify.", 'd',
     "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e tente "
     "novamente..."},
    {"CdsX: Master has detail records. Cannot delete or modify.", 'v',
     "CdsX: Master has detail records. Cannot delete or modify."},
    {"'31/02/2017' is not a valid date", 'e', "Data inválida, favor redigitá-la."},
    {"Field 'NOME' must have a value", 'f', "O Campo 'NOME' deve ser preenchido!!"},
    {"Field 'Razão Social' must have a value", 'f', "O Campo 'Razão Social' deve ser preenchido!!"},
    {"Record locked by another user.\nTable: X.DB", 'g',
     "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde."},
    {"Record/Key deleted", 'h', "Este registro foi excluído por outro usuário!!"},
    {"Field value required.\nTable: CLIENTES.DB\nField: NOME", 'i', "O Campo NOME deve ser preenchido!!"},
    {"Cannot perform this operation on a closed dataset", 'j', "Um Arquivo utilizado por esta janela não está Aberto!!"},
    {"Printer selected is not valid. There is no default printer currently selected", 'k',
     "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
    {"Table does not exist.\nFile: C:\\DADOS\\X.DB", 'l', "O Arquivo não existe. -> C:\\DADOS\\X.DB"},
    {"CdsGrupo: Dataset not in edit or insert mode", 'm', "O Arquivo não está em modo edição ou inserção!!"},
    {"Cannot focus a disabled or invisible window", 'n', "Não é possível focar uma janela invisível ou inexistente!!"},
    {"CdsGrupo: Cannot perform this operation on an empty dataset", 'o', "Operação inválida em uma tabela vazia!!"},
    {"Circular datalinks are not allowed", 'p', "Ocorreu um Circular Datalink!!"},
    {"'1,2,3' is not a valid floating point value", 'q', "Número inválido favor redigitá-lo!"},
    {"Invalid input value.  Use escape key to abandon changes", 's',
     "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"},
    {kRange, 't',
     "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar entre  <0>  e  "
     "<100%>"},
    {"-5 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100", 't',
     "O Valor Informado de: <-5%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar entre  <0>  e  "
     "<100%>"},
    {"1000 is not a valid value for field 'Quantidade'. The allowed range is 1 to 999", 't',
     "O Valor Informado de: <1000%> é Inválido!!  O Valor do Campo  <Quantidade>  deve estar entre  <1>  e  <999%>"},
    {"unable to complete network request to host \"srv\"", 'u',
     "FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete network request to host \"srv\"", "Atenção",
     Icone::Informacao, 1},
    {"Record not found", 'v', "Record not found"},
    {"", 'w', ""},
    // A primeira linha que casa decide.
    {"CdsX: Field 'DATA' not found, 'x' is not a valid date", 'a',
     estruturaCampoNaoEncontrado("DATA", "CdsX"), "ERRO DE ESTRUTURA"},
    {"'x' is not a valid floating point value; Key violation", 'q', "Número inválido favor redigitá-lo!"},
    {"Field 'CODIGO' must have a value; Key violation", 'f', "O Campo 'CODIGO' deve ser preenchido!!"},
};

// Each case checks the row letter first and then the full translation, so a wrong letter and a
// wrong text are reported separately.
TEST(FrasesAcessoDados, CadaLinhaDaTabela) {
    for (const CasoFrase& c : kCasos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_EQ(LinhaDaFrase(c.mensagem), c.linha);
        RespostaErro r = AppException(std::make_exception_ptr(ErroDados(c.mensagem)), kEnderecos);
        // The reconnection mark and the no-exit flag are checked before the empty-text shortcut,
        // so they hold for the silent row 'w' too.
        EXPECT_EQ(r.reconectaComMarca, c.marca);
        EXPECT_FALSE(r.encerraPrograma);
        if (c.texto.empty()) {
            EXPECT_TRUE(r.mensagens.empty());
            continue;
        }
        // ASSERT stops this case before mensagens[0] is read when the count is wrong.
        ASSERT_EQ(r.mensagens.size(), 1u);
        EXPECT_EQ(r.mensagens[0], (MensagemErro{c.titulo, c.texto, c.icone, DonoMensagem::JanelaPrincipal}));
    }
}

}  // namespace
}  // namespace tceal
