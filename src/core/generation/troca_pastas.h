#pragma once
// Os passos de sistema de arquivos da troca de pastas: a pasta da execução anterior dá lugar
// à preparação completa num passo só, com os arquivos que a geração não grava mantidos.
#include <filesystem>

namespace tceal {

// Liga (link) na preparação cada entrada da pasta que a preparação não tem, nem com outra
// caixa ("ORGAO.XML" quando a geração gravou "Orgao.xml": no Windows seria o mesmo
// arquivo); subpastas são recriadas na preparação com o que têm ligado dentro. A pasta
// anterior fica intacta até a troca. Um arquivo que não se pode ligar (links proibidos
// para arquivos de outro usuário, sistema de arquivos sem links) é copiado. As pastas
// criadas vão ao disco.
void LigaMantidos(const std::filesystem::path& pasta, const std::filesystem::path& preparacao);

// Troca os nomes das duas pastas num passo só (renameat2 com RENAME_EXCHANGE): em nenhum
// instante um dos nomes fica sem pasta. false quando o sistema de arquivos não sabe fazê-lo;
// outra falha: std::filesystem_error.
bool TrocaPastas(const std::filesystem::path& a, const std::filesystem::path& b);

// O que chegou à pasta "de" enquanto a geração corria (o usuário gravou um arquivo nela
// depois de os mantidos serem ligados) passa para "para", se "para" não tem esse nome.
void RecolheNovos(const std::filesystem::path& de, const std::filesystem::path& para);

}  // namespace tceal
