#pragma once
// Conferência da pasta de uma remessa já gravada (por este programa ou por outro): forma
// de cada arquivo, presença dos arquivos da referência, referências entre eles e, quando a
// geração deixou o seu registro ao lado da pasta, a pasta comparada com ele.
#include <filesystem>
#include <string>

namespace tceal {

class ProblemasConferencia;

// A referência ("00" a "07") de uma pasta: a do InfoRemessa.xml, ou a do nome da pasta
// (ORC_INICIAL, BIM022017); vazia quando nenhum dos dois diz.
std::string ReferenciaDaPasta(const std::filesystem::path& pasta);

// Confere e acrescenta os problemas. false quando cancelada (CancelaGeracao) no meio.
// Pasta que não existe: Erro.
bool ConferePasta(const std::filesystem::path& pasta, ProblemasConferencia& problemas);

}  // namespace tceal
