// Pacotes de dados: leitura dos arquivos reais, codificações, log de alterações, erros e
// gravação de ida e volta.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include "dataset/pacote_dados.h"
#include "dataset/pacote_dados_fluxo.h"
#include "dataset/pacote_log_alteracoes.h"
#include "dataset/pacote_tipos.h"
#include "erros.h"
#include "pasta_temporaria.h"

namespace tceal {
namespace {

namespace fs = std::filesystem;

// Pacotes de dados do próprio projeto (escritos à mão, cada um com um traço do formato).
const fs::path kProprios = fs::path(TCEAL_TESTES_DIR) / "dados" / "pacotes";

// Arquivos reais de outros projetos, fora do repositório: a pasta vem da variável
// TCEAL_FIXTURES_EXTERNOS (o .ci/run a define quando ../shared/fixtures existe).
fs::path pacotesReais() {
    // An unset or empty variable gives an empty path, which PULA_SEM_PACOTES_REAIS reads as a
    // reason to skip; otherwise the datapacket subfolder is appended.
    const char* pasta = std::getenv("TCEAL_FIXTURES_EXTERNOS");
    return pasta && *pasta ? fs::path(pasta) / "datapacket" : fs::path();
}
// Computed once, before any test runs, so every test sees the same folder.
const fs::path kPacotes = pacotesReais();

// Put first in a test body: GTEST_SKIP records the skip with this message and returns from the
// test, so nothing after it touches kPacotes.
#define PULA_SEM_PACOTES_REAIS()                                                                     \
    if (kPacotes.empty())                                                                           \
    GTEST_SKIP() << "pacotes de dados reais ausentes: defina TCEAL_FIXTURES_EXTERNOS com a pasta dos " \
                    "arquivos externos (o .ci/run a define quando ../shared/fixtures existe)"

// Texto que mostra o tipo e o valor, para comparar e para a mensagem de falha.
std::string descreve(const Valor& v) {
    // Each alternative gets its own tag, so the text "1" and the integer 1 compare unequal; a
    // value holding none of the listed types is described as nulo.
    if (auto s = std::get_if<std::string>(&v)) return "texto[" + *s + "]";
    if (auto i = std::get_if<std::int64_t>(&v)) return "inteiro[" + std::to_string(*i) + "]";
    if (auto d = std::get_if<double>(&v)) {
        char t[400];
        // to_chars without a precision writes the shortest text that reads back to the same
        // double, so 0.1 prints as 0.1 and any difference in the bits shows in the comparison.
        return "real[" + std::string(t, std::to_chars(t, t + sizeof t, *d).ptr) + "]";
    }
    if (auto d = std::get_if<regional::Data>(&v)) return "data[" + regional::textoData(*d) + "]";
    // Hour, minute and second are printed without padding, for example 1:5:3 after the date.
    if (auto d = std::get_if<DataHora>(&v))
        return "datahora[" + regional::textoData(d->data) + " " + std::to_string(d->hora) + ":" +
               std::to_string(d->minuto) + ":" + std::to_string(d->segundo) + "]";
    return "nulo";
}

std::string descreve(const Campo& c) {
    // Joins name, numeric type and size with "/"; the tests that read field names back cut this
    // text at the first "/".
    return c.nome + "/" + std::to_string(int(c.tipo)) + "/" + std::to_string(c.tamanho);
}

std::string valor(const Dataset& ds, int registro, const char* campo) {
    // campo gives the column index of the named field, used to pick the value out of the record's
    // vector.
    return descreve(ds.registro(registro)[std::size_t(ds.campo(campo))]);
}

void gravaBytes(const fs::path& arquivo, std::string_view bytes) {
    // Binary mode writes the bytes unchanged; the unnamed stream closes at the end of the
    // statement, so the file is complete before anything reads it.
    std::ofstream(arquivo, std::ios::binary) << bytes;
}

std::string leBytes(const fs::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// Pacote mínimo com as linhas em ROWDATA começando na linha 3 do arquivo.
std::string pacote(const std::string& campos, const std::string& linhas, const std::string& params = "",
                   const std::string& declaracao = "<?xml version=\"1.0\" standalone=\"yes\"?>") {
    return declaracao + "\n<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + campos + "</FIELDS><PARAMS" + params +
           "/></METADATA><ROWDATA>\n" + linhas + "\n</ROWDATA></DATAPACKET>";
}

// Mensagem do Erro levantado pela leitura; vazio quando não houve erro.
std::string erroDeLeitura(const fs::path& arquivo) {
    // Only Erro is caught; any other exception escapes and fails the calling test.
    try {
        LePacoteDados(arquivo);
    } catch (const Erro& e) {
        return e.what();
    }
    return {};
}

// --- Arquivos reais -------------------------------------------------------------------

struct Amostra {
    // One expected value: file, zero-based record, field name and the Valor, whose alternative
    // must match as well as its content.
    const char* arquivo;
    int registro;
    const char* campo;
    Valor esperado;
};

// Expected values from the external files. Valor{} means null, and a DataHora built from a date
// alone is midnight. Numeric fields read as doubles are written as 1003.0 rather than 1003, since
// descreve tells the types apart.
const Amostra kAmostras[] = {
    {"embarcadero-orders.xml", 0, "OrderNo", 1003.0},
    {"embarcadero-orders.xml", 0, "SaleDate", DataHora{{1988, 4, 12}}},
    {"embarcadero-orders.xml", 0, "ShipDate", DataHora{{1988, 5, 3}, 12, 0, 0}},
    {"embarcadero-orders.xml", 0, "EmpNo", std::int64_t{114}},
    {"embarcadero-orders.xml", 0, "ShipToContact", Valor{}},
    {"embarcadero-orders.xml", 0, "TaxRate", 4.5},
    {"embarcadero-orders.xml", 1, "ShipToCity", std::string("Johannesburg")},
    {"embarcadero-orders.xml", 5, "ItemsTotal", 1449.5},
    {"embarcadero-orders.xml", 204, "OrderNo", 1860.0},
    {"embarcadero-orders.xml", 204, "ShipDate", Valor{}},
    {"embarcadero-customer.xml", 0, "LastInvoiceDate", DataHora{{1995, 2, 2}, 1, 5, 3}},
    {"embarcadero-customer.xml", 0, "TaxRate", 8.5},
    {"embarcadero-customer.xml", 1, "Addr2", Valor{}},
    {"embarcadero-customer.xml", 18, "Company", std::string("Frank's Divers Supply")},
    {"embarcadero-customer.xml", 24, "Company", std::string("George Bean & Co.")},
    {"embarcadero-customer.xml", 28, "Contact", std::string("Patricia O'Brien")},
    {"embarcadero-reservat.xml", 0, "ResNo", std::int64_t{9}},
    {"embarcadero-reservat.xml", 0, "Card_Exp", regional::Data{1996, 11, 30}},
    {"embarcadero-reservat.xml", 0, "Paid", std::string("TRUE")},
    {"embarcadero-reservat.xml", 0, "Pay_Notes", Valor{}},
    {"embarcadero-reservat.xml", 1, "Amt_Paid", 22.5},
    {"embarcadero-reservat.xml", 3, "Card_Exp", regional::Data{1900, 1, 31}},
    {"embarcadero-reservat.xml", 12, "Paid", Valor{}},
    {"tgbalbino-clientes-utf8-ptbr.xml", 0, "Nome", std::string("teste")},
    {"tgbalbino-clientes-utf8-ptbr.xml", 0, "Logradouro", std::string("Avenida João de Souza Celestino")},
    {"tgbalbino-clientes-utf8-ptbr.xml", 0, "Cidade", std::string("Muriaé")},
    {"tgbalbino-clientes-utf8-ptbr.xml", 0, "Complemento", Valor{}},
    {"itasouza-fixed-decimals.xml", 0, "id", Valor{}},
    {"itasouza-fixed-decimals.xml", 0, "valor", 646.0},
    {"itasouza-fixed-decimals.xml", 1, "nome", std::string("xzvxzbvzx")},
    {"itasouza-fixed-decimals.xml", 1, "valor", 54165.0},
};

// Each sample loads its file again; ASSERT_LT stops the test before indexing past the last record.
TEST(PacoteDadosReais, ValoresLidos) {
    PULA_SEM_PACOTES_REAIS();
    for (const Amostra& a : kAmostras) {
        // SCOPED_TRACE adds file, record and field to every failure inside this iteration.
        SCOPED_TRACE(std::string(a.arquivo) + " registro " + std::to_string(a.registro) + " " + a.campo);
        Dataset ds = LePacoteDados(kPacotes / a.arquivo);
        ASSERT_LT(a.registro, ds.quantidade());
        EXPECT_EQ(valor(ds, a.registro, a.campo), descreve(a.esperado));
    }
}

// For each file, checks the record count and a few field definitions, compared as name/type/size
// text.
TEST(PacoteDadosReais, QuantidadesECampos) {
    PULA_SEM_PACOTES_REAIS();
    struct Caso {
        const char* arquivo;
        int registros;
        std::vector<std::string> campos;  // alguns campos: nome/tipo/tamanho
    };
    // Builds the same text descreve gives for a real field, with size 0 for types that declare
    // none.
    auto campo = [](const char* nome, TipoCampo tipo, int tamanho = 0) { return descreve(Campo{nome, tipo, tamanho}); };
    const Caso casos[] = {
        {"embarcadero-orders.xml", 205,
         {campo("OrderNo", TipoCampo::Real), campo("SaleDate", TipoCampo::DataHora), campo("EmpNo", TipoCampo::Inteiro),
          campo("ShipToContact", TipoCampo::Texto, 20), campo("ItemsTotal", TipoCampo::Real)}},
        {"embarcadero-customer.xml", 55, {campo("Company", TipoCampo::Texto, 30)}},
        {"embarcadero-reservat.xml", 100,
         {campo("ResNo", TipoCampo::Inteiro), campo("Card_Exp", TipoCampo::Data), campo("Pay_Notes", TipoCampo::Memo),
          campo("Paid", TipoCampo::Texto, 5)}},
        {"glerystonmatos-clients-changelog.xml", 5, {campo("STATE", TipoCampo::Texto, 2)}},
        {"tgbalbino-clientes-utf8-ptbr.xml", 1, {campo("Cidade", TipoCampo::Texto, 100)}},
        {"itasouza-fixed-decimals.xml", 2, {campo("id", TipoCampo::Inteiro), campo("valor", TipoCampo::Real)}},
        {"ripkepiccoli-empty-rowdata.xml", 0,
         {campo("Codigo", TipoCampo::Inteiro), campo("Descricao", TipoCampo::Texto, 50),
          campo("Data", TipoCampo::Data), campo("Unitario", TipoCampo::Real)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Dataset ds = LePacoteDados(kPacotes / c.arquivo);
        EXPECT_EQ(ds.quantidade(), c.registros);
        for (const std::string& esperado : c.campos) {
            // The field name is the part before the first "/", used to look the field up by name.
            std::string nome = esperado.substr(0, esperado.find('/'));
            EXPECT_EQ(descreve(ds.campos()[std::size_t(ds.campo(nome))]), esperado);
        }
    }
    // This file declares seven fields; only four of them are checked above.
    EXPECT_EQ(LePacoteDados(kPacotes / "ripkepiccoli-empty-rowdata.xml").campos().size(), 7u);
}

TEST(PacoteDadosReais, LogDeAlteracoesDaSoOsRegistrosCorrentesNaOrdem) {
    PULA_SEM_PACOTES_REAIS();
    // Yields only the records current after applying the file's change log, in the order the log
    // gives; positions 0 and 3 hold text and position 4 an integer.
    Dataset ds = LePacoteDados(kPacotes / "glerystonmatos-clients-changelog.xml");
    const std::vector<std::string> esperado = {"Davis/AM/6451", "Jones/CA/4521", "Parker/CA/4651", "Sawyer/CA/4682",
                                               "White/CA/4655"};
    std::vector<std::string> lido;
    for (int r = 0; r < ds.quantidade(); ++r) {
        const auto& reg = ds.registro(r);
        lido.push_back(std::get<std::string>(reg[0]) + "/" + std::get<std::string>(reg[3]) + "/" +
                       std::to_string(std::get<std::int64_t>(reg[4])));
    }
    EXPECT_EQ(lido, esperado);
}

// --- Pacotes próprios: os mesmos traços, em arquivos do repositório --------------------

const Amostra kAmostrasProprias[] = {
    {"pedidos.xml", 0, "Pedido", 1003.0},
    {"pedidos.xml", 0, "Venda", DataHora{{1988, 4, 12}, 0, 0, 0}},
    {"pedidos.xml", 0, "Entrega", DataHora{{1988, 5, 3}, 12, 0, 0}},
    {"pedidos.xml", 0, "Vendedor", std::int64_t{114}},
    {"pedidos.xml", 0, "Empresa", std::string("Pesca & Mergulho d'Agua")},
    {"pedidos.xml", 0, "Total", 1449.5},
    {"pedidos.xml", 0, "Validade", regional::Data{1996, 11, 30}},
    {"pedidos.xml", 0, "Pago", std::string("TRUE")},
    {"pedidos.xml", 0, "Notas", Valor{}},
    {"pedidos.xml", 1, "Venda", DataHora{{1995, 2, 2}, 1, 5, 3}},
    {"pedidos.xml", 1, "Entrega", Valor{}},
    {"pedidos.xml", 1, "Validade", regional::Data{1900, 1, 31}},
    {"pedidos.xml", 1, "Notas", std::string("Pago em dinheiro")},
    {"pedidos.xml", 2, "Pago", Valor{}},
    {"clientes-utf8.xml", 0, "Logradouro", std::string("Avenida João de Souza")},
    {"clientes-utf8.xml", 0, "Cidade", std::string("Muriaé")},
    {"clientes-utf8.xml", 0, "Complemento", Valor{}},
    {"valores-fixos.xml", 0, "id", Valor{}},
    {"valores-fixos.xml", 0, "valor", 646.0},
    {"valores-fixos.xml", 1, "nome", std::string("segundo")},
    {"valores-fixos.xml", 1, "valor", 54165.0},
};

// Same checks as ValoresLidos, on the repository's own files, so they run without the external
// folder.
TEST(PacoteDadosProprios, ValoresLidos) {
    for (const Amostra& a : kAmostrasProprias) {
        SCOPED_TRACE(std::string(a.arquivo) + " registro " + std::to_string(a.registro) + " " + a.campo);
        Dataset ds = LePacoteDados(kProprios / a.arquivo);
        ASSERT_LT(a.registro, ds.quantidade());
        EXPECT_EQ(valor(ds, a.registro, a.campo), descreve(a.esperado));
    }
}

// Same count and field checks on the repository's own files, which need no environment variable.
TEST(PacoteDadosProprios, QuantidadesECampos) {
    auto campo = [](const char* nome, TipoCampo tipo, int tamanho = 0) { return descreve(Campo{nome, tipo, tamanho}); };
    struct Caso {
        const char* arquivo;
        int registros;
        std::vector<std::string> campos;
    };
    const Caso casos[] = {
        {"pedidos.xml", 3,
         {campo("Pedido", TipoCampo::Real), campo("Venda", TipoCampo::DataHora), campo("Vendedor", TipoCampo::Inteiro),
          campo("Contato", TipoCampo::Texto, 20), campo("Validade", TipoCampo::Data), campo("Notas", TipoCampo::Memo)}},
        {"clientes-alteracoes.xml", 3, {campo("UF", TipoCampo::Texto, 2)}},
        {"clientes-utf8.xml", 1, {campo("Cidade", TipoCampo::Texto, 100)}},
        {"valores-fixos.xml", 2, {campo("id", TipoCampo::Inteiro), campo("valor", TipoCampo::Real)}},
        {"vazio.xml", 0,
         {campo("Codigo", TipoCampo::Inteiro), campo("Descricao", TipoCampo::Texto, 50), campo("Data", TipoCampo::Data),
          campo("Unitario", TipoCampo::Real)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        Dataset ds = LePacoteDados(kProprios / c.arquivo);
        EXPECT_EQ(ds.quantidade(), c.registros);
        for (const std::string& esperado : c.campos) {
            std::string nome = esperado.substr(0, esperado.find('/'));
            EXPECT_EQ(descreve(ds.campos()[std::size_t(ds.campo(nome))]), esperado);
        }
    }
    // vazio.xml declares seven fields and has no rows; only four fields are checked above.
    EXPECT_EQ(LePacoteDados(kProprios / "vazio.xml").campos().size(), 7u);
}

TEST(PacoteDadosProprios, LogDeAlteracoesDaSoOsRegistrosCorrentesNaOrdem) {
    // Of the rows stored in the file, only the three current after the change log come out, in log
    // order.
    Dataset ds = LePacoteDados(kProprios / "clientes-alteracoes.xml");
    std::vector<std::string> lido;
    for (int r = 0; r < ds.quantidade(); ++r) {
        const auto& reg = ds.registro(r);
        lido.push_back(std::get<std::string>(reg[0]) + "/" + std::get<std::string>(reg[3]) + "/" +
                       std::to_string(std::get<std::int64_t>(reg[4])));
    }
    EXPECT_EQ(lido, (std::vector<std::string>{"Silva/SE/11", "Souza/BA/22", "Lima/AL/3"}));
}

TEST(PacoteDadosProprios, ArquivosRecusados) {
    // The temporary folder holds a truncated copy and is itself a case: a folder, or a device like
    // /dev/zero, is refused as not a regular file before any parsing.
    teste::PastaTemporaria pasta;
    const fs::path truncado = pasta.caminho() / "VIDEZ_GRUPO.XML";
    gravaBytes(truncado, leBytes(kProprios / "pedidos.xml").substr(0, 900));
    struct Caso {
        fs::path arquivo;
        std::vector<const char*> trechos;
    };
    const Caso casos[] = {
        {kProprios / "atributo-mal-formado.xml", {", linha 1: XML mal formado na coluna", "DC"}},
        {truncado, {", linha 1: XML mal formado na coluna 901"}},
        {kProprios / "aninhado.xml", {"\"nested\" não suportado", "dtfield"}},
        {"/dev/zero", {"não é um arquivo comum (é um dispositivo, como /dev/zero)"}},
        {pasta.caminho(), {"não é um arquivo comum (é uma pasta)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.string());
        // An empty message means the file was read; then every find below fails and reports it.
        const std::string mensagem = erroDeLeitura(c.arquivo);
        EXPECT_NE(mensagem.find("Erro ao ler o pacote de dados \"" + c.arquivo.string() + "\""), std::string::npos)
            << mensagem;
        for (const char* trecho : c.trechos) EXPECT_NE(mensagem.find(trecho), std::string::npos) << mensagem;
    }
}

// --- Leitura registro a registro ---------------------------------------------------------

// Cada registro como texto, campo a campo, com o tipo.
std::vector<std::string> registrosDe(const Dataset& ds) {
    // One line per record: each value through descreve followed by ";", so type and value both
    // count.
    std::vector<std::string> r;
    for (int i = 0; i < ds.quantidade(); ++i) {
        std::string linha;
        for (const Valor& v : ds.registro(i)) linha += descreve(v) + ";";
        r.push_back(linha);
    }
    return r;
}

// Returns the records the streaming reader hands out, in the format of registrosDe; when campos is
// given it also collects the field descriptions.
std::vector<std::string> registrosEmFluxo(const fs::path& arquivo, std::vector<std::string>* campos = nullptr) {
    std::vector<std::string> r;
    // The callback gets one record at a time as a one-record Dataset and returns true to ask for
    // the next; the field list is taken only on the first call, while campos is still empty.
    PercorrePacoteDados(arquivo, [&](const Dataset& ds) {
        EXPECT_EQ(ds.quantidade(), 1);
        if (campos && campos->empty())
            for (const Campo& c : ds.campos()) campos->push_back(descreve(c));
        r.push_back(registrosDe(ds).at(0));
        return true;
    });
    return r;
}

// O fluxo entrega os mesmos registros, na mesma ordem e com os mesmos campos, que a leitura
// inteira: pacotes com log de alterações, codificações, tipos e o pacote vazio.
TEST(PacoteDadosFluxo, MesmosRegistrosQueALeituraInteira) {
    teste::PastaTemporaria pasta;
    const fs::path cp1252 = pasta.caminho() / "cp1252.xml";
    // A file whose declaration names no encoding, with raw single-byte text, a row marked RowState
    // 2 and entity references; the last check expects only the two other rows.
    gravaBytes(cp1252, pacote("<FIELD attrname=\"Nome\" fieldtype=\"string\" WIDTH=\"40\"/>",
                              "<ROW Nome=\"Jo\xE3o\"/><ROW RowState=\"2\" Nome=\"fora\"/><ROW Nome=\"\x80 &amp; &#233;\"/>",
                              "", "<?xml version=\"1.0\" standalone=\"yes\"?>"));
    // The files cover a change log, UTF-8 text, fixed decimals, an empty package and the
    // single-byte file.
    for (const fs::path& arquivo : {kProprios / "pedidos.xml", kProprios / "clientes-alteracoes.xml",
                                    kProprios / "clientes-utf8.xml", kProprios / "valores-fixos.xml",
                                    kProprios / "vazio.xml", cp1252}) {
        SCOPED_TRACE(arquivo.string());
        Dataset inteiro = LePacoteDados(arquivo);
        std::vector<std::string> campos, esperados;
        for (const Campo& c : inteiro.campos()) esperados.push_back(descreve(c));
        EXPECT_EQ(registrosEmFluxo(arquivo, &campos), registrosDe(inteiro));
        // With no records the callback never runs, so the field list is compared only when there
        // is at least one.
        if (inteiro.quantidade() > 0) EXPECT_EQ(campos, esperados);
    }
    // The RowState 2 row is left out, and both remaining rows come out as the UTF-8 text written
    // here.
    EXPECT_EQ(registrosEmFluxo(cp1252), (std::vector<std::string>{"texto[João];", "texto[€ & é];"}));
}

TEST(PacoteDadosFluxo, ParaQuandoPedidoERecusaComoALeituraInteira) {
    int lidos = 0;
    // The callback returns ++lidos < 2, which is true after the first record and false after the
    // second. Reading stops with lidos at 2, although the file has three records.
    PercorrePacoteDados(kProprios / "pedidos.xml", [&](const Dataset&) { return ++lidos < 2; });
    EXPECT_EQ(lidos, 2);

    teste::PastaTemporaria pasta;
    const fs::path truncado = pasta.caminho() / "LOG_VIDEZ.XML";
    gravaBytes(truncado, leBytes(kProprios / "pedidos.xml").substr(0, 900));
    // A truncated file, a device and a missing file all fail through Erro.
    for (const fs::path& arquivo : {truncado, fs::path("/dev/zero"), pasta.caminho() / "NAO_HA.XML"}) {
        SCOPED_TRACE(arquivo.string());
        try {
            PercorrePacoteDados(arquivo, [](const Dataset&) { return true; });
            ADD_FAILURE() << "leu";
        } catch (const Erro& e) {
            // rfind with position 0 matches only at the start, so the message must begin with the
            // prefix naming the file.
            EXPECT_EQ(std::string(e.what()).rfind("Erro ao ler o pacote de dados \"" + arquivo.string() + "\"", 0), 0u)
                << e.what();
        }
    }
}

// --- Log de alterações ------------------------------------------------------------------

TEST(PacoteLogAlteracoes, RegistrosCorrentes) {
    // RegistrosCorrentes takes each row's RowState and the CHANGE_LOG text, read as triples of
    // numbers, and returns the zero-based indexes of the current rows. As the cases show, the
    // first two numbers of a triple are one-based row positions. With states {0, 0, 8}, "3 1 8"
    // puts row 3 in row 1's place, giving {2, 1}. "2 0 2" drops row 2, giving {0, 2}. Inserted
    // rows go to the end.
    struct Caso {
        const char* nome;
        std::vector<int> estados;
        const char* log;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        {"sem log", {0, 0, 0}, "", {0, 1, 2}},
        {"alterado duas vezes e outros alterados", {1, 1, 1, 0, 1, 9, 8, 8, 8, 8}, "6 1 8 7 6 8 8 2 8 9 5 8 10 3 8",
         {6, 7, 9, 3, 8}},
        {"incluídos", {4, 4}, "1 0 4 2 0 4", {0, 1}},
        {"incluído fica no fim, alterado no lugar do original", {0, 1, 0, 4, 8}, "4 0 4 5 2 8", {0, 4, 2, 3}},
        {"excluído", {0, 2, 0}, "2 0 2", {0, 2}},
        {"imagem de exclusão substitui o original", {0, 1, 0, 2}, "4 2 2", {0, 2}},
        {"original sem RowState substituído", {0, 0, 8}, "3 1 8", {2, 1}},
        {"espaços e quebras no log", {1, 8}, " 2\n1\t8 ", {1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(pacote::RegistrosCorrentes(c.estados, c.log), c.esperado);
    }
}

// Each log is refused with a MotivoInvalido whose text holds the given piece. The cases are a
// length that is not a multiple of three, triples that disagree with the row states, a chain that
// loops back ("1 2 8 2 1 8"), and entries that are not non-negative numbers.
TEST(PacoteLogAlteracoes, LogInvalido) {
    struct Caso {
        const char* log;
        const char* trecho;
    };
    const Caso casos[] = {
        {"1 0", "múltipla de 3"},   {"4 0 4", "não corresponde"}, {"2 4 8", "não corresponde"},
        {"2 2 8", "não corresponde"}, {"1 2 8 2 1 8", "ciclo"},   {"1 x 4", "CHANGE_LOG"},
        {"1 -1 4", "CHANGE_LOG"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.log);
        try {
            // The same three states for every case: two rows with state 8 and one with 0.
            pacote::RegistrosCorrentes({8, 8, 0}, c.log);
            ADD_FAILURE() << "log aceito";
        } catch (const pacote::MotivoInvalido& e) {
            EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
        }
    }
}

// --- Tipos e valores --------------------------------------------------------------------

TEST(PacoteDadosTipos, CadaTipoDeCampoLido) {
    // Each case writes a one-field, one-row file and checks the field's type, its size and the
    // value read. string.uni halves WIDTH (20 to 10), boolean and time become text of size 5 and
    // 8, and time loses the digits after the seconds. bin.hex becomes Memo for both Text and
    // Graphics. Every integer width becomes Inteiro with its extremes kept, and r4, r8, fixed and
    // fixedFMT become Real. dateTime takes an optional T and time, and the trailing milliseconds
    // are dropped.
    struct Caso {
        const char* declaracao;  // atributos do FIELD depois de attrname
        const char* texto;       // valor no atributo, já escapado
        TipoCampo tipo;
        int tamanho;
        Valor esperado;
    };
    const Caso casos[] = {
        {R"(fieldtype="string" WIDTH="7")", "a &lt;b&gt; &quot;c&quot;", TipoCampo::Texto, 7, std::string("a <b> \"c\"")},
        {R"(fieldtype="string.uni" WIDTH="20")", "Ação", TipoCampo::Texto, 10, std::string("Ação")},
        {R"(fieldtype="boolean")", "FALSE", TipoCampo::Texto, 5, std::string("FALSE")},
        {R"(fieldtype="time")", "10:00:00000", TipoCampo::Texto, 8, std::string("10:00:00")},
        {R"(fieldtype="bin.hex" SUBTYPE="Text" WIDTH="30")", "a&#013;&#010;b", TipoCampo::Memo, 0, std::string("a\r\nb")},
        {R"(fieldtype="bin.hex" SUBTYPE="Graphics")", "AAECAw==", TipoCampo::Memo, 0, std::string("AAECAw==")},
        {R"(fieldtype="i1")", "-128", TipoCampo::Inteiro, 0, std::int64_t{-128}},
        {R"(fieldtype="i2")", "32767", TipoCampo::Inteiro, 0, std::int64_t{32767}},
        {R"(fieldtype="i4" readonly="true" SUBTYPE="Autoinc")", "-2147483648", TipoCampo::Inteiro, 0,
         std::int64_t{-2147483648LL}},
        {R"(fieldtype="i8")", "-9223372036854775808", TipoCampo::Inteiro, 0, std::numeric_limits<std::int64_t>::min()},
        {R"(fieldtype="ui1")", "255", TipoCampo::Inteiro, 0, std::int64_t{255}},
        {R"(fieldtype="ui2")", "65535", TipoCampo::Inteiro, 0, std::int64_t{65535}},
        {R"(fieldtype="ui4")", "4294967295", TipoCampo::Inteiro, 0, std::int64_t{4294967295LL}},
        {R"(fieldtype="r8" SUBTYPE="Money")", "-0.1", TipoCampo::Real, 0, -0.1},
        {R"(fieldtype="r4")", "1.5", TipoCampo::Real, 0, 1.5},
        {R"(fieldtype="fixed" DECIMALS="2" WIDTH="32")", "646.00", TipoCampo::Real, 0, 646.0},
        {R"(fieldtype="fixedFMT" DECIMALS="2" WIDTH="32")", "-12.30", TipoCampo::Real, 0, -12.3},
        {R"(fieldtype="date")", "20000229", TipoCampo::Data, 0, regional::Data{2000, 2, 29}},
        {R"(fieldtype="dateTime")", "19880412", TipoCampo::DataHora, 0, DataHora{{1988, 4, 12}}},
        {R"(fieldtype="dateTime")", "19950202T01:05:03123", TipoCampo::DataHora, 0, DataHora{{1995, 2, 2}, 1, 5, 3}},
        {R"(fieldtype="dateTime")", "19991231T23:59:59", TipoCampo::DataHora, 0, DataHora{{1999, 12, 31}, 23, 59, 59}},
    };
    teste::PastaTemporaria pasta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.declaracao) + " " + c.texto);
        // The same file name is rewritten for each case.
        const fs::path arquivo = pasta.caminho() / "T.XML";
        gravaBytes(arquivo, pacote("<FIELD attrname=\"A\" " + std::string(c.declaracao) + "/>",
                                   "<ROW A=\"" + std::string(c.texto) + "\"/>"));
        // The file has exactly one row, so record 0 is the only one and campos()[0] is A.
        Dataset ds = LePacoteDados(arquivo);
        ASSERT_EQ(ds.quantidade(), 1);
        EXPECT_EQ(descreve(ds.campos()[0]), descreve(Campo{"A", c.tipo, c.tamanho}));
        EXPECT_EQ(valor(ds, 0, "A"), descreve(c.esperado));
    }
}

// --- Codificações -----------------------------------------------------------------------

TEST(PacoteDadosCodificacao, TextoLidoEmUtf8) {
    // Without an encoding in the declaration, or with no declaration at all, both raw single-byte
    // text and UTF-8 are accepted and come out as UTF-8; a declared encoding is honored, and
    // numeric references are decoded in every case.
    struct Caso {
        const char* nome;
        const char* declaracao;
        std::string bytes;
        const char* esperado;
    };
    const char* semDeclaracao = "<?xml version=\"1.0\" standalone=\"yes\"?>";
    const char* utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    const Caso casos[] = {
        {"sem declaração, Windows-1252 cru", semDeclaracao, "Jo\xE3o Muria\xE9 \x80 \x93x\x94", "João Muriaé € “x”"},
        {"sem declaração, UTF-8", semDeclaracao, "Jo\xC3\xA3o Muria\xC3\xA9", "João Muriaé"},
        {"sem declaração, ASCII com referências", semDeclaracao, "Muria&#233; &#8364;", "Muriaé €"},
        {"sem declaração XML nenhuma, Windows-1252", "", "A\xE7\xE3o", "Ação"},
        {"UTF-8 declarado", utf8, "Jo\xC3\xA3o", "João"},
        {"ISO-8859-1 declarado", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "Muria\xE9 \x80", "Muriaé €"},
        {"windows-1252 declarado", "<?xml version='1.0' encoding='windows-1252'?>", "\xC7\xE9u", "Çéu"},
    };
    teste::PastaTemporaria pasta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const fs::path arquivo = pasta.caminho() / "LDOMETAS.XML";
        // WIDTH 40 is long enough that no expected text is cut.
        gravaBytes(arquivo, pacote("<FIELD attrname=\"Nome\" fieldtype=\"string\" WIDTH=\"40\"/>",
                                   "<ROW Nome=\"" + c.bytes + "\"/>", "", c.declaracao));
        Dataset ds = LePacoteDados(arquivo);
        ASSERT_EQ(ds.quantidade(), 1);
        EXPECT_EQ(valor(ds, 0, "Nome"), descreve(std::string(c.esperado)));
    }
}

// --- Erros de leitura -------------------------------------------------------------------

TEST(PacoteDadosErros, ArquivosReaisRecusados) {
    PULA_SEM_PACOTES_REAIS();
    teste::PastaTemporaria pasta;
    const fs::path truncado = pasta.caminho() / "VIDEZ_GRUPO.XML";
    gravaBytes(truncado, leBytes(kPacotes / "embarcadero-orders.xml").substr(0, 20000));
    struct Caso {
        fs::path arquivo;
        std::vector<const char*> trechos;
    };
    const Caso casos[] = {
        {kPacotes / "partiiirpc-withoutBooks-MALFORMED.xml", {", linha 1: XML mal formado na coluna 7571", "DC"}},
        {truncado, {", linha 1: XML mal formado na coluna 20001"}},
        {kPacotes / "bionourisso-nested-generated.xml", {"\"nested\" não suportado", "dtfield", ", linha 21:"}},
        {pasta.caminho() / "NAO_EXISTE.XML", {"não existe"}},
        {pasta.caminho(), {"não é um arquivo"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.string());
        const std::string mensagem = erroDeLeitura(c.arquivo);
        EXPECT_NE(mensagem.find("Erro ao ler o pacote de dados \"" + c.arquivo.string() + "\""), std::string::npos)
            << mensagem;
        for (const char* trecho : c.trechos) EXPECT_NE(mensagem.find(trecho), std::string::npos) << mensagem;
    }
}

TEST(PacoteDadosErros, ConteudoInvalido) {
    // An i4 field A, used by the cases that need a valid declaration.
    const std::string campoA = R"(<FIELD attrname="A" fieldtype="i4"/>)";
    struct Caso {
        const char* nome;
        std::string conteudo;
        const char* trecho;
    };
    const Caso casos[] = {
        {"vazio", "", "XML mal formado"},
        {"outra raiz", "<?xml version=\"1.0\"?>\n<Sicap/>", "falta o elemento DATAPACKET"},
        {"sem ROWDATA", "<DATAPACKET><METADATA><FIELDS/></METADATA></DATAPACKET>", "falta o elemento ROWDATA"},
        {"UTF-8 declarado com byte inválido",
         pacote(R"(<FIELD attrname="A" fieldtype="string" WIDTH="5"/>)", "<ROW A=\"\xE9\"/>", "",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
         "XML mal formado"},
        {"tipo desconhecido", pacote(R"(<FIELD attrname="A" fieldtype="bytes"/>)", ""), "\"bytes\" não suportado"},
        {"texto sem WIDTH", pacote(R"(<FIELD attrname="A" fieldtype="string"/>)", ""), "WIDTH"},
        {"campo repetido", pacote(campoA + campoA, ""), "declarado duas vezes"},
        {"inteiro inválido", pacote(campoA, R"(<ROW A="12a"/>)"), ", linha 3: \"12a\" não é um inteiro"},
        {"i4 fora da faixa", pacote(campoA, R"(<ROW A="2147483648"/>)"), ", linha 3: \"2147483648\""},
        {"real inválido", pacote(R"(<FIELD attrname="A" fieldtype="r8"/>)", R"(<ROW A="1,5"/>)"), "\"1,5\" não é um número"},
        {"data inválida", pacote(R"(<FIELD attrname="A" fieldtype="date"/>)", R"(<ROW A="19961331"/>)"),
         "\"19961331\" não é uma data"},
        {"hora inválida", pacote(R"(<FIELD attrname="A" fieldtype="dateTime"/>)", R"(<ROW A="19880503T25:00:00000"/>)"),
         "(campo \"A\")"},
        {"atributo sem campo", pacote(campoA, R"(<ROW A="1" B="2"/>)"), "\"B\" não é um campo declarado"},
        {"RowState inválido", pacote(campoA, R"(<ROW RowState="x" A="1"/>)"), "RowState \"x\" inválido"},
        {"log fora das linhas", pacote(campoA, R"(<ROW RowState="4" A="1"/>)", R"( CHANGE_LOG="2 0 4")"),
         "CHANGE_LOG inválido"},
    };
    teste::PastaTemporaria pasta;
    // One file name reused, overwritten by each case.
    const fs::path arquivo = pasta.caminho() / "VIDEZ_DESDOBRO.XML";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravaBytes(arquivo, c.conteudo);
        const std::string mensagem = erroDeLeitura(arquivo);
        // Every message names the file, whatever the cause.
        EXPECT_NE(mensagem.find(arquivo.string()), std::string::npos) << mensagem;
        EXPECT_NE(mensagem.find(c.trecho), std::string::npos) << mensagem;
    }
}

// --- Gravação ---------------------------------------------------------------------------

Dataset umDeCadaTipo() {
    // Seven fields, one per type, and five records chosen to stress the writer. They hold
    // XML-special characters, CR, LF and tab, and the 32-bit limits. 9007199254740993 is 2^53 + 1,
    // not exactly representable as a double, so it must stay an integer. There is also an all-null
    // record, empty and blank text, 1e300, the dates 1900-01-01 and 9999-12-31, and a midnight
    // DataHora.
    Dataset ds("LOG_VIDEZ");
    ds.adicionaCampo("PROBLEMA", TipoCampo::Texto, 60);
    ds.adicionaCampo("CORRECAO", TipoCampo::Memo, 0);
    ds.adicionaCampo("Pequeno", TipoCampo::Inteiro, 0);
    ds.adicionaCampo("Grande", TipoCampo::Inteiro, 0);
    ds.adicionaCampo("Valor", TipoCampo::Real, 0);
    ds.adicionaCampo("Dia", TipoCampo::Data, 0);
    ds.adicionaCampo("Momento", TipoCampo::DataHora, 0);
    const std::vector<std::vector<Valor>> registros = {
        {std::string("João & Maria <x> \"aspas\" 'apóstrofo'"), std::string("linha 1\r\nlinha 2\nlinha 3\ttab"),
         std::int64_t{2147483647}, std::int64_t{9007199254740993}, 1234.5, regional::Data{2017, 12, 31},
         DataHora{{2017, 12, 31}, 10, 20, 30}},
        {Valor{}, Valor{}, Valor{}, Valor{}, Valor{}, Valor{}, Valor{}},
        {std::string(""), std::string(" "), std::int64_t{-2147483647 - 1}, std::numeric_limits<std::int64_t>::min(),
         0.1, regional::Data{1900, 1, 1}, DataHora{{2000, 2, 29}}},
        {std::string("Muriaé, ação € “x”"), std::string("ç\n"), std::int64_t{-1}, std::int64_t{0}, -0.000123,
         Valor{}, DataHora{{2017, 1, 2}, 0, 0, 1}},
        {std::string("x"), Valor{}, std::int64_t{7}, std::int64_t{8}, 1e300, regional::Data{9999, 12, 31}, Valor{}},
    };
    for (const auto& r : registros) {
        ds.append();
        // defineValor takes the column index, matching the order the fields were added.
        for (std::size_t f = 0; f < r.size(); ++f) ds.defineValor(int(f), r[f]);
        ds.post();
    }
    return ds;
}

// Compares field definitions and then every value through descreve, so the type and the exact
// double text must both survive the trip.
void esperaIguais(const Dataset& lido, const Dataset& original) {
    // ASSERT here keeps the loops below from indexing past the shorter list.
    ASSERT_EQ(lido.campos().size(), original.campos().size());
    for (std::size_t f = 0; f < original.campos().size(); ++f)
        EXPECT_EQ(descreve(lido.campos()[f]), descreve(original.campos()[f]));
    ASSERT_EQ(lido.quantidade(), original.quantidade());
    for (int r = 0; r < original.quantidade(); ++r)
        for (std::size_t f = 0; f < original.campos().size(); ++f)
            EXPECT_EQ(descreve(lido.registro(r)[f]), descreve(original.registro(r)[f]))
                << "registro " << r << " campo " << original.campos()[f].nome;
}

TEST(PacoteDadosGravacao, IdaEVolta) {
    teste::PastaTemporaria pasta;
    const Dataset original = umDeCadaTipo();
    // Writing then reading must give back every field and value unchanged.
    GravaPacoteDados(original, pasta.caminho() / "LOG_VIDEZ.XML");
    esperaIguais(LePacoteDados(pasta.caminho() / "LOG_VIDEZ.XML"), original);

    // O que se lê de um arquivo escrito por outro programa também volta igual.
    const Dataset lido = LePacoteDados(kProprios / "pedidos.xml");
    GravaPacoteDados(lido, pasta.caminho() / "pedidos.xml");
    esperaIguais(LePacoteDados(pasta.caminho() / "pedidos.xml"), lido);
}

TEST(PacoteDadosGravacao, IdaEVoltaDeUmArquivoReal) {
    PULA_SEM_PACOTES_REAIS();
    teste::PastaTemporaria pasta;
    const Dataset real = LePacoteDados(kPacotes / "embarcadero-orders.xml");
    GravaPacoteDados(real, pasta.caminho() / "orders.xml");
    esperaIguais(LePacoteDados(pasta.caminho() / "orders.xml"), real);
}

// The writer emits a UTF-8 declaration, Texto as string with WIDTH and Memo as bin.hex of subtype
// Text. Pequeno, whose values fit 32 bits, is declared i4, Grande i8 and Real r8. Dates are
// written as yyyymmdd, and a DataHora takes T and three zero digits after the seconds, or the date
// alone at midnight. Null values are omitted, so the all-null record is <ROW/>. CR, LF and tab
// become numeric references, and the apostrophe becomes &apos;.
TEST(PacoteDadosGravacao, FormaDoArquivo) {
    teste::PastaTemporaria pasta;
    GravaPacoteDados(umDeCadaTipo(), pasta.caminho() / "LOG_VIDEZ.XML");
    const std::string texto = leBytes(pasta.caminho() / "LOG_VIDEZ.XML");
    // rfind at position 0 returns 0 only when the file starts with the declaration.
    EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>", 0), 0u);
    const char* trechos[] = {
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>",
        "<FIELD attrname=\"PROBLEMA\" fieldtype=\"string\" WIDTH=\"60\"/>",
        "<FIELD attrname=\"CORRECAO\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/>",
        "<FIELD attrname=\"Pequeno\" fieldtype=\"i4\"/>",
        "<FIELD attrname=\"Grande\" fieldtype=\"i8\"/>",
        "<FIELD attrname=\"Valor\" fieldtype=\"r8\"/>",
        "<FIELD attrname=\"Dia\" fieldtype=\"date\"/>",
        "<FIELD attrname=\"Momento\" fieldtype=\"dateTime\"/>",
        "</FIELDS><PARAMS/></METADATA><ROWDATA>",
        "PROBLEMA=\"Jo\xC3\xA3o &amp; Maria &lt;x&gt; &quot;aspas&quot; &apos;ap\xC3\xB3strofo&apos;\"",
        "CORRECAO=\"linha 1&#13;&#10;linha 2&#10;linha 3&#9;tab\"",
        "Valor=\"1234.5\" Dia=\"20171231\" Momento=\"20171231T10:20:30000\"/>",
        "<ROW/>",
        "Valor=\"0.1\" Dia=\"19000101\" Momento=\"20000229\"/>",
        "Valor=\"-0.000123\" Momento=\"20170102T00:00:01000\"/>",
        "</ROWDATA></DATAPACKET>",
    };
    for (const char* t : trechos) EXPECT_NE(texto.find(t), std::string::npos) << t;
}

// The old file is replaced and one entry remains in the folder, so no temporary file is left
// behind.
TEST(PacoteDadosGravacao, SubstituiArquivoExistente) {
    teste::PastaTemporaria pasta;
    const fs::path arquivo = pasta.caminho() / "LOG_VIDEZ.XML";
    gravaBytes(arquivo, "antigo");
    const Dataset ds = umDeCadaTipo();
    GravaPacoteDados(ds, arquivo);
    esperaIguais(LePacoteDados(arquivo), ds);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.caminho()), fs::directory_iterator()), 1);
}

TEST(PacoteDadosGravacao, FalhaNaoDeixaArquivo) {
    // Three records with OK filled in; the bad value goes only into the third, so the writer fails
    // after producing part of the output.
    auto comCampo = [](const char* nome, TipoCampo tipo, Valor v) {
        Dataset ds;
        ds.adicionaCampo("OK", TipoCampo::Texto, 5);
        ds.adicionaCampo(nome, tipo, 10);
        for (int i = 0; i < 3; ++i) {
            ds.append();
            ds.defineValor(0, std::string("abc"));
            if (i == 2) ds.defineValor(1, v);
            ds.post();
        }
        return ds;
    };
    struct Caso {
        const char* nome;
        Dataset ds;
        const char* trecho;
    };
    // The bad pieces are a field name that cannot be an XML attribute, the reserved name RowState,
    // text in an Inteiro field (reported as registro 3, counted from one), a control byte, bytes
    // that are not UTF-8, and February 30.
    const Caso casos[] = {
        {"nome que não é atributo XML", comCampo("DC/AC", TipoCampo::Texto, std::string("DC")), "\"DC/AC\""},
        {"nome reservado", comCampo("RowState", TipoCampo::Inteiro, std::int64_t{1}), "\"RowState\""},
        {"valor de outro tipo", comCampo("N", TipoCampo::Inteiro, std::string("12")), "registro 3, campo \"N\""},
        {"caractere de controle", comCampo("T", TipoCampo::Texto, std::string("a\x01")), "controle 01"},
        {"texto que não é UTF-8", comCampo("T", TipoCampo::Texto, std::string("\xE9")), "UTF-8"},
        {"data inválida", comCampo("D", TipoCampo::Data, regional::Data{2017, 2, 30}), "data inválida"},
    };
    teste::PastaTemporaria pasta;
    const fs::path arquivo = pasta.caminho() / "LAYOUT.XML";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            GravaPacoteDados(c.ds, arquivo);
            ADD_FAILURE() << "gravou";
        } catch (const Erro& e) {
            // The message must hold the write prefix naming the target file, then the piece of the
            // case.
            EXPECT_NE(std::string(e.what()).find("Erro ao gravar o pacote de dados \"" + arquivo.string() + "\""),
                      std::string::npos)
                << e.what();
            EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
        }
        EXPECT_TRUE(fs::is_empty(pasta.caminho()));  // nem o arquivo nem o temporário
    }
    // A missing parent folder also throws, and nothing is created in the temporary folder.
    EXPECT_THROW(GravaPacoteDados(umDeCadaTipo(), pasta.caminho() / "nao_existe" / "X.XML"), Erro);
    EXPECT_TRUE(fs::is_empty(pasta.caminho()));
}

// A failed write leaves the earlier file byte for byte; the bad dataset has no records and fails
// on its field name alone.
TEST(PacoteDadosGravacao, FalhaPreservaArquivoAnterior) {
    teste::PastaTemporaria pasta;
    const fs::path arquivo = pasta.caminho() / "LOG_VIDEZ.XML";
    // A valid first write gives the file whose bytes must survive the failed one.
    GravaPacoteDados(umDeCadaTipo(), arquivo);
    const std::string antes = leBytes(arquivo);
    Dataset ruim;
    ruim.adicionaCampo("DC/AC", TipoCampo::Texto, 2);
    EXPECT_THROW(GravaPacoteDados(ruim, arquivo), Erro);
    EXPECT_EQ(leBytes(arquivo), antes);
}

}  // namespace
}  // namespace tceal
