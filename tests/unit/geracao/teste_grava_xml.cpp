// Gravação dos arquivos da remessa: forma byte a byte, nome do elemento, cancelamento e erros.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include "generation/cancelamento.h"
#include "generation/formata_campo.h"
#include "generation/grava_xml.h"
#include "text/cp1252.h"
#include "text/regional.h"
#include "disco_pequeno.h"
#include "interacao_gravada.h"
#include "pasta_temporaria.h"
#include "arquivos_teste.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

// Sorted, so the checks do not depend on directory order; any leftover temporary file shows up in
// the list.
std::vector<std::string> arquivosDa(const fs::path& pasta) {
    std::vector<std::string> nomes;
    for (auto& e : fs::directory_iterator(pasta)) nomes.push_back(e.path().filename().string());
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

// Runs a shell command through popen and returns its output without the final newline; a nonzero
// exit status fails the test.
std::string executa(const std::string& comando) {
    std::string saida;
    FILE* p = popen(comando.c_str(), "r");
    std::array<char, 4096> buf;
    while (std::fgets(buf.data(), int(buf.size()), p)) saida += buf.data();
    EXPECT_EQ(pclose(p), 0) << comando;
    if (!saida.empty() && saida.back() == '\n') saida.pop_back();
    return saida;
}

// Leiaute pequeno como os dos órgãos: textos de tamanho declarado e inteiros.
Dataset orgaos() {
    // Three records: the first is formatted through FormataCampo, the second mixes raw and
    // formatted values with characters outside Latin-1, and the third sets only CodOrgao.
    Dataset ds("Orgao");
    ds.adicionaTexto("CodUndGestora", 14);
    ds.adicionaTexto("CodigoUA", 4);
    ds.adicionaInteiro("Bimestre");
    ds.adicionaInteiro("Exercicio");
    ds.adicionaTexto("CodOrgao", 2);
    ds.adicionaTexto("Nome", 100);
    ds.append();
    ds.define("CodUndGestora", FormataCampo("I", "12.345.678/0001-95", 14));
    ds.define("CodigoUA", FormataCampo("S", "7000", 4));
    ds.defineInteiro("Bimestre", 2);
    ds.defineInteiro("Exercicio", 2017);
    ds.define("CodOrgao", FormataCampo("I", "1", 2));
    // The raw UTF-8 reaches the writer unformatted and is converted there; the xpath test reads
    // "Educação" back unchanged.
    ds.define("Nome", "Secretaria Municipal de Educação");  // sem FormataCampo: vai como está
    ds.append();
    ds.define("CodUndGestora", FormataCampo("I", "12345678000195", 14));
    ds.define("CodigoUA", "7000");
    ds.defineInteiro("Bimestre", 2);
    ds.defineInteiro("Exercicio", 2017);
    ds.define("CodOrgao", "02");
    ds.define("Nome", FormataCampo("S", "Câmara – Anexo “A” € & <B>", 100));
    ds.append();
    // Null fields come out as empty elements, for example the empty Exercicio read in Orgao[3].
    ds.define("CodOrgao", "03");  // demais campos nulos: elementos vazios
    ds.post();
    return ds;
}

// CancelaGeracao is a global flag shared by all tests, so it is cleared before and after each one;
// each test gets its own folder and its own recorded UI.
class GravaXMLTeste : public testing::Test {
protected:
    void SetUp() override { CancelaGeracao = false; }
    void TearDown() override { CancelaGeracao = false; }
    teste::PastaTemporaria pasta;
    teste::InteracaoGravada ui;
};

TEST_F(GravaXMLTeste, ArquivoIgualAoGuardadoByteAByte) {
    std::string nome = "Orgao.xml";
    // The name is both input and output: GravaXML returns it without the ".xml" extension, while
    // the file on disk keeps the full name.
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, orgaos(), ui));
    EXPECT_EQ(nome, "Orgao");
    EXPECT_EQ(teste::LeArquivo(pasta.caminho() / "Orgao.xml"), teste::LeArquivo(fs::path(TCEAL_TESTES_DIR) / "golden/Orgao.xml"));
    EXPECT_EQ(arquivosDa(pasta.caminho()), std::vector<std::string>{"Orgao.xml"});
    EXPECT_TRUE(ui.mensagens.empty());
}

TEST_F(GravaXMLTeste, LidoPorUmParserXmlComoIso88591) {
    std::string nome = "Orgao.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, orgaos(), ui));
    std::string arquivo = (pasta.caminho() / "Orgao.xml").string();
    auto xpath = [&](const std::string& expr) {
        // The "&&" makes the xpath query run only after xmllint has accepted the whole file as
        // well formed.
        return executa("xmllint --noout '" + arquivo + "' && xmllint --xpath '" + expr + "' '" + arquivo + "'");
    };
    EXPECT_EQ(xpath("count(/Sicap/Orgao)"), "3");
    EXPECT_EQ(xpath("string(/Sicap/Orgao[1]/Nome)"), "Secretaria Municipal de Educação");
    EXPECT_EQ(xpath("string(/Sicap/Orgao[1]/CodUndGestora)"), "12345678000195");
    EXPECT_EQ(xpath("string(/Sicap/Orgao[2]/Nome)"), "Camara \u0096 Anexo \u0093A\u0094 \u0080 E  B ");
    EXPECT_EQ(xpath("string(/Sicap/Orgao[3]/Exercicio)"), "");
}

TEST_F(GravaXMLTeste, ConjuntoVazioDaTresLinhas) {
    Dataset ds("Vazio");
    ds.adicionaTexto("Campo");
    std::string nome = "Vazio.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, ds, ui));
    // With no records the file is still written: the declaration, the opening root tag and the
    // closing root tag, each ending in CRLF.
    EXPECT_EQ(teste::LeArquivo(pasta.caminho() / "Vazio.xml"),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n</Sicap>\r\n");
}

TEST_F(GravaXMLTeste, ElementoDoRegistroVemDoNomeDoArquivo) {
    struct Caso { const char* arquivo; const char* nomeDepois; };
    // The record element comes from the file name, never from the dataset name. ".XML" and ".xml"
    // are removed wherever they occur ("a.xmlb.XML" → "ab"), but mixed-case ".Xml" is kept.
    for (auto c : {Caso{"Liquidacao.XML", "Liquidacao"}, Caso{"Orgao.Xml", "Orgao.Xml"},
                   Caso{"a.xmlb.XML", "ab"}, Caso{"SemExtensao", "SemExtensao"}}) {
        Dataset ds("OutroNome");
        ds.adicionaTexto("X");
        ds.append();
        ds.define("X", "1");
        ds.post();
        std::string nome = c.arquivo;
        ASSERT_TRUE(GravaXML(pasta.texto(), nome, ds, ui)) << c.arquivo;
        EXPECT_EQ(nome, c.nomeDepois);
        std::string esperado = std::string("<Sicap>\r\n<") + c.nomeDepois + ">\r\n<X>1</X>\r\n</" + c.nomeDepois + ">\r\n";
        EXPECT_NE(teste::LeArquivo(pasta.caminho() / c.arquivo).find(esperado), std::string::npos) << c.arquivo;
    }
}

// Date and date-time fields are written as year-month-day, and the time part is dropped.
TEST_F(GravaXMLTeste, CampoDeDataSaiComoAnoMesDia) {
    Dataset ds("Datas");
    ds.adicionaCampo("Dia", TipoCampo::Data);
    ds.adicionaCampo("Momento", TipoCampo::DataHora);
    ds.append();
    ds.define("Dia", "31/12/2017");
    ds.define("Momento", "01/03/2017 10:20:30");
    ds.append();
    ds.post();
    std::string nome = "Datas.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, ds, ui));
    std::string texto = teste::LeArquivo(pasta.caminho() / "Datas.xml");
    EXPECT_NE(texto.find("<Dia>2017-12-31</Dia>\r\n<Momento>2017-03-01</Momento>"), std::string::npos);
    // The second append leaves an empty record, whose date fields become empty elements.
    EXPECT_NE(texto.find("<Dia></Dia>\r\n<Momento></Momento>"), std::string::npos);
}

TEST_F(GravaXMLTeste, PastaInexistenteAvisaENaoDeixaArquivo) {
    std::string nome = "Orgao.xml";
    std::string inexistente = pasta.texto() + "nao/existe/";
    // A missing folder gives false and exactly one message, which contains the failing path and
    // says the file will be skipped; nothing is created.
    EXPECT_FALSE(GravaXML(inexistente, nome, orgaos(), ui));
    EXPECT_EQ(nome, "Orgao");
    ASSERT_EQ(ui.mensagens.size(), 1u);
    const auto& m = ui.mensagens[0];
    EXPECT_EQ(m.titulo, "TCE-AL");
    EXPECT_EQ(m.icone, Icone::Nenhum);
    EXPECT_EQ(m.texto.rfind("Ocorreu um erro ao gerar o arquivo XML para Orgao!\rErro: ", 0), 0u) << m.texto;
    EXPECT_NE(m.texto.find("nao/existe"), std::string::npos) << m.texto;
    EXPECT_TRUE(m.texto.ends_with("\rArquivo será ignorado!")) << m.texto;
    EXPECT_TRUE(arquivosDa(pasta.caminho()).empty());
}

TEST_F(GravaXMLTeste, CanceladoAntesNaoGravaNada) {
    // Cancelling before the write starts is silent: no file, no message.
    CancelaGeracao = true;
    std::string nome = "Orgao.xml";
    EXPECT_FALSE(GravaXML(pasta.texto(), nome, orgaos(), ui));
    EXPECT_TRUE(arquivosDa(pasta.caminho()).empty());
    EXPECT_TRUE(ui.mensagens.empty());
}

TEST_F(GravaXMLTeste, CanceladoDuranteAGravacaoNaoDeixaArquivoComONome) {
    Dataset grande("Grande");
    for (int f = 0; f < 10; ++f) grande.adicionaTexto("Campo" + std::to_string(f), 40);
    // 300000 rows keep the write running long enough for the other thread to catch the temporary
    // file.
    for (int r = 0; r < 300000; ++r) {
        grande.append();
        for (int f = 0; f < 10; ++f) grande.define(f, "valor de teste número " + std::to_string(r));
    }
    grande.post();

    // Liga o cancelamento assim que o arquivo temporário aparece, isto é, durante a escrita.
    std::atomic<bool> viuTemporario{false};
    // The writer first writes to a file ending in ".tmp"; this thread sets the cancel flag as soon
    // as it sees one, giving up after 30 seconds.
    std::thread botaoCancelar([&] {
        auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < limite && !viuTemporario) {
            for (auto& e : fs::directory_iterator(pasta.caminho()))
                if (e.path().filename().string().ends_with(".tmp")) viuTemporario = true;
            if (viuTemporario) CancelaGeracao = true;
        }
    });
    std::string nome = "Grande.xml";
    bool gravou = GravaXML(pasta.texto(), nome, grande, ui);
    // Stops the polling thread even if no temporary file was ever seen; without this the join
    // would wait out the full 30 seconds.
    viuTemporario = true;
    botaoCancelar.join();

    EXPECT_FALSE(gravou);
    // The cancelled write must remove its temporary file and never create the final name.
    EXPECT_TRUE(arquivosDa(pasta.caminho()).empty());
    EXPECT_TRUE(ui.mensagens.empty());

    // A próxima gravação, sem cancelamento, é normal.
    CancelaGeracao = false;
    nome = "Orgao.xml";
    EXPECT_TRUE(GravaXML(pasta.texto(), nome, orgaos(), ui));
}

TEST_F(GravaXMLTeste, SubstituiArquivoAnteriorDoMesmoNome) {
    // The new file must replace this one completely, so its content starts with the XML
    // declaration.
    std::ofstream(pasta.caminho() / "Orgao.xml") << "antigo";
    std::string nome = "Orgao.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, orgaos(), ui));
    EXPECT_EQ(teste::LeArquivo(pasta.caminho() / "Orgao.xml").rfind("<?xml", 0), 0u);
    EXPECT_EQ(arquivosDa(pasta.caminho()), std::vector<std::string>{"Orgao.xml"});
}

// Valores gravados sem o tipo "S" (o texto de uma publicação, por exemplo): "&", "<" e ">"
// viram referências e os caracteres de controle que o XML não aceita saem. O arquivo é
// sempre XML bem formado e o leitor vê o texto como estava, menos os controles.
TEST_F(GravaXMLTeste, ValorCruComCaracteresDoXmlSaiBemFormado) {
    // valor is what goes in, gravado is the bytes in the file (Latin-1 escapes) and lido is what
    // xmllint returns. "Ω" is not in the code page, so it becomes "?".
    struct Caso { const char* valor; const char* gravado; const char* lido; };
    const Caso casos[] = {
        {"A & B <i> C > D", "A &amp; B &lt;i&gt; C &gt; D", "A & B <i> C > D"},
        {"X\x01Y\x1F" "Z\x0B", "XYZ", "XYZ"},
        {"sem nada", "sem nada", "sem nada"},
        {"Ação\x02 & Ω<é>", "A\xE7\xE3o &amp; ?&lt;\xE9&gt;", "Ação & ?<é>"},  // convertido e limpo
    };
    Dataset ds("Publicacao");
    ds.adicionaTexto("Texto", 100);
    for (const Caso& c : casos) {
        ds.append();
        ds.define("Texto", c.valor);
    }
    ds.post();
    std::string nome = "Publicacao.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, ds, ui));
    const std::string texto = teste::LeArquivo(pasta.caminho() / "Publicacao.xml");
    const std::string arquivo = (pasta.caminho() / "Publicacao.xml").string();
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_NE(texto.find(std::string("<Texto>") + casos[i].gravado + "</Texto>"), std::string::npos) << i;
        EXPECT_EQ(executa("xmllint --xpath 'string(/Sicap/Publicacao[" + std::to_string(i + 1) + "]/Texto)' '" +
                          arquivo + "'"),
                  casos[i].lido);
    }
}

// O texto como a conversão caractere a caractere o daria: Windows-1252, "?" no que a página
// não tem (e em UTF-8 inválido), "&", "<" e ">" em referências, controles fora, tabulação e
// quebras de linha mantidas.
std::string convertidoCaractereACaractere(std::string_view texto) {
    std::string r;
    // Converts to Windows-1252 first, then escapes "&", "<" and ">", and drops bytes below 0x20
    // except tab, LF and CR; 0x7F is kept.
    for (char c : cp1252::deUtf8(texto)) {
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') r += c;
    }
    return r;
}

// O gravador trata o texto de oito em oito bytes: cada caractere que pede conversão ou
// limpeza, em cada posição da palavra, no fim do texto e em textos curtos, sai como na
// conversão caractere a caractere. Os valores vão crus (campo memo), como os de uma consulta.
TEST_F(GravaXMLTeste, TextoSaiComoNaConversaoCaractereACaractere) {
    using namespace std::string_literals;
    // Multi-byte characters, characters outside the code page, byte sequences that are not valid
    // UTF-8, a NUL made with the "s" suffix so the literal is not cut short, and long runs of
    // characters that all need work.
    const std::string especiais[] = {
        "ç", "Ç", "\xC2\xA0", "ÿ", "\xC2\xBF", "€", "\xC2\x81", "\xC2\x80", "\xC2\x9F", "Ω", "–", "😀",
        "&", "<", ">", "\x01", "\x1F", "\x7F", "\t", "\r\n", "\0"s, "\xC3", "\xC3(", "\xE2\x82", "\xC0\xAF",
        "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\x80", "&&&&&&&&&", "çççç",
    };
    const std::string enchimento = "abcdefghijklmnopqrstuvwxyz";
    Dataset ds("Publicacao");
    ds.adicionaCampo("Texto", TipoCampo::Memo);
    std::string esperado = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Sicap>\r\n";
    // Each special is placed after 0 to 17 filler bytes and before 0, 1, 3, 7, 8 or 9 of them, so
    // it falls at every offset of two eight-byte words and at the end of the text: 31 × 18 × 6 =
    // 3348 records.
    for (const std::string& e : especiais)
        for (std::size_t antes = 0; antes <= 17; ++antes)
            for (std::size_t depois : {0, 1, 3, 7, 8, 9}) {
                const std::string valor = enchimento.substr(0, antes) + e + enchimento.substr(0, depois);
                ds.append();
                ds.defineValor(0, valor);
                esperado += "<Publicacao>\r\n<Texto>" + convertidoCaractereACaractere(valor) + "</Texto>\r\n</Publicacao>\r\n";
            }
    ds.post();
    esperado += "</Sicap>\r\n";
    std::string nome = "Publicacao.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, ds, ui));
    // EXPECT_TRUE on "==" reports a mismatch without printing the whole file.
    EXPECT_TRUE(teste::LeArquivo(pasta.caminho() / "Publicacao.xml") == esperado);
}

// Inteiros e reais saem como o seu texto (o real em ponto fixo, com vírgula, por longo que
// seja), datas fora das faixas como o printf as escreve.
TEST_F(GravaXMLTeste, NumerosEDatasForaDoComum) {
    // Examples: the smallest int64 comes out in full; 0.1 gives "0,1"; -2.5e-7 gives "-0,00000025"
    // with no exponent. Year 12345 keeps its five digits, and -7 gives "-007" because the year has
    // width four including the sign.
    struct Caso { Valor valor; std::string gravado; };
    const Caso casos[] = {
        {std::int64_t(-9223372036854775807 - 1), "-9223372036854775808"},
        {std::int64_t(0), "0"},
        {0.1, "0,1"},
        {-2.5e-7, "-0,00000025"},
        {1e300, regional::textoReal(1e300)},
        {regional::Data{12345, 1, 2}, "12345-01-02"},
        {regional::Data{-7, 123, 4}, "-007-123-04"},
    };
    Dataset ds("Numeros");
    ds.adicionaCampo("Valor", TipoCampo::Memo);
    for (const Caso& c : casos) {
        ds.append();
        ds.defineValor(0, c.valor);
    }
    ds.post();
    std::string nome = "Numeros.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, ds, ui));
    const std::string texto = teste::LeArquivo(pasta.caminho() / "Numeros.xml");
    for (const Caso& c : casos)
        EXPECT_NE(texto.find("<Valor>" + c.gravado + "</Valor>"), std::string::npos) << c.gravado;
}

// Disco cheio de verdade (tmpfs pequeno): o arquivo não gravado dá false e a mensagem do
// produto, não deixa temporário, e a cópia anterior, completa, continua lá.
TEST_F(GravaXMLTeste, DiscoCheioMantemACopiaAnterior) {
    // Mounts a 64k tmpfs: the first small file fits and the 5000-row file does not. GravaXML must
    // return false, report the ENOSPC text and leave the earlier file intact as the only file.
    teste::DiscoPequeno disco(pasta.caminho() / "disco", "64k");
    if (!disco.disponivel()) GTEST_SKIP() << "sem permissão para montar tmpfs";
    const std::string destino = (pasta.caminho() / "disco").string() + "/";
    std::string nome = "Orgao.xml";
    ASSERT_TRUE(GravaXML(destino, nome, orgaos(), ui));
    const std::string anterior = teste::LeArquivo(pasta.caminho() / "disco" / "Orgao.xml");

    Dataset grande("Orgao");
    grande.adicionaTexto("Nome", 100);
    for (int r = 0; r < 5000; ++r) {
        grande.append();
        grande.define("Nome", "órgão de um arquivo que não cabe no disco " + std::to_string(r));
    }
    grande.post();
    nome = "Orgao.xml";
    EXPECT_FALSE(GravaXML(destino, nome, grande, ui));
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0].texto.rfind("Ocorreu um erro ao gerar o arquivo XML para Orgao!\rErro: ", 0), 0u);
    EXPECT_NE(ui.mensagens[0].texto.find(std::strerror(ENOSPC)), std::string::npos) << ui.mensagens[0].texto;
    EXPECT_EQ(arquivosDa(pasta.caminho() / "disco"), std::vector<std::string>{"Orgao.xml"});
    EXPECT_EQ(teste::LeArquivo(pasta.caminho() / "disco" / "Orgao.xml"), anterior);
}

// O nome novo substitui o de mesma grafia em outra caixa ("ORGAO.XML"), só depois de
// completo; outros arquivos da pasta ficam.
TEST_F(GravaXMLTeste, SubstituiONomeQueDifereSoNaCaixa) {
    // Only the older file whose name differs just in letter case is removed; the unrelated file
    // stays.
    std::ofstream(pasta.caminho() / "ORGAO.XML") << "antigo";
    std::ofstream(pasta.caminho() / "Outro.xml") << "outro";
    std::string nome = "Orgao.xml";
    ASSERT_TRUE(GravaXML(pasta.texto(), nome, orgaos(), ui));
    EXPECT_EQ(arquivosDa(pasta.caminho()), (std::vector<std::string>{"Orgao.xml", "Outro.xml"}));
}

}  // namespace
}  // namespace tceal
