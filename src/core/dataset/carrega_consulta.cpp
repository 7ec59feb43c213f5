#include "dataset/carrega_consulta.h"

#include "data/conexao_firebird.h"
#include "data/consulta.h"
#include "data/erro_banco.h"

namespace tceal {

namespace {

TipoCampo tipoDe(NaturezaColuna n) {
    switch (n) {
    case NaturezaColuna::Texto: return TipoCampo::Texto;
    case NaturezaColuna::Inteiro: return TipoCampo::Inteiro;
    case NaturezaColuna::Decimal:
    case NaturezaColuna::Real: return TipoCampo::Real;
    case NaturezaColuna::Data: return TipoCampo::Data;
    case NaturezaColuna::DataHora: return TipoCampo::DataHora;
    case NaturezaColuna::Hora:
    case NaturezaColuna::TextoLongo: return TipoCampo::Memo;
    }
    return TipoCampo::Memo;
}

Valor valorDe(const Consulta& q, int i, TipoCampo tipo) {
    if (q.nulo(i)) return {};
    switch (tipo) {
    case TipoCampo::Inteiro: return q.inteiro(i);
    case TipoCampo::Real: return q.real(i);
    case TipoCampo::Data: return q.data(i);
    case TipoCampo::Texto:
    case TipoCampo::Memo: return q.texto(i);
    case TipoCampo::DataHora: return LeDataHora(q.texto(i));
    }
    return {};
}

}  // namespace

void EstruturaDaConsulta(Dataset& ds, const Consulta& q) {
    ds.limpaEstrutura();
    for (int i = 0; i < q.quantidadeColunas(); ++i) {
        DescricaoColuna d = q.descricaoColuna(i);
        ds.adicionaCampo(d.nome, tipoDe(d.natureza), d.natureza == NaturezaColuna::Texto ? d.tamanho : 0);
    }
}

void AcrescentaLinha(Dataset& ds, const Consulta& q) {
    std::vector<Valor> valores;
    valores.reserve(ds.campos().size());
    for (int i = 0; i < int(ds.campos().size()); ++i) valores.push_back(valorDe(q, i, ds.campos()[std::size_t(i)].tipo));
    ds.acrescentaCarregado(std::move(valores));
}

void CarregaConsulta(Dataset& ds, Consulta& q) {
    ds.limpaEstrutura();
    q.abre();
    EstruturaDaConsulta(ds, q);
    while (q.proximo()) AcrescentaLinha(ds, q);
    q.fecha();
    ds.primeiro();
}

// Texto que o WIN1252 da conexão não tem (um emoji numa coluna UTF8) para a leitura no motor
// ("Cannot transliterate"). Uma consulta que só lê não deve parar por isso: ela é relida por
// uma conexão irmã em UTF8, e o gravador troca por "?" o que a página não tem.
static bool textoSemConversao(const ErroBanco& e) { return e.temCodigo(335544565); }

void CarregaConsulta(Dataset& ds, ConexaoFirebird& conexao, std::string_view sql) {
    try {
        Consulta q(conexao, sql);
        CarregaConsulta(ds, q);
    } catch (const ErroBanco& e) {
        if (conexao.emUtf8() || !textoSemConversao(e)) throw;
        ParametrosConexao p = conexao.parametros();
        p.conjuntoCaracteres = "UTF8";
        ConexaoFirebird irma(p);
        Consulta q(irma, sql);
        CarregaConsulta(ds, q);
    }
}

}  // namespace tceal
