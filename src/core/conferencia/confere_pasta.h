#pragma once
// Conferência da pasta de uma remessa já gravada (por este programa ou por outro): forma
// de cada arquivo, presença dos arquivos da referência, referências entre eles, contas que
// fecham, continuidade com a remessa do bimestre anterior e, quando a geração deixou o seu
// registro ao lado da pasta, a pasta comparada com ele.
#include <filesystem>
#include <string>

namespace tceal {

class ProblemasConferencia;

// A referência ("00" a "07") de uma pasta: a do InfoRemessa.xml, ou a do nome da pasta
// (ORC_INICIAL, BIM022017); vazia quando nenhum dos dois diz.
std::string ReferenciaDaPasta(const std::filesystem::path& pasta);

// Confere e acrescenta os problemas. false quando cancelada (CancelaGeracao) no meio.
// Pasta que não existe: Erro. anterior: a remessa do bimestre anterior, para a continuidade;
// vazia, a pasta BIM<p-1><ano> ao lado desta quando existe. Uma anterior indicada pelo
// usuário que não é a do bimestre anterior (da mesma entidade e exercício) é um problema; a
// achada ao lado, só não é conferida.
bool ConferePasta(const std::filesystem::path& pasta, ProblemasConferencia& problemas,
                  const std::filesystem::path& anterior = {}, bool anteriorIndicada = true);

}  // namespace tceal
