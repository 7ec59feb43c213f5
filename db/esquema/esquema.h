#pragma once
// Esquema da base contábil do exercício (KOVA<ano>.FDB) e do catálogo de eventos
// (TCE_PCASP.FDB): os textos de db/kova.sql e db/tce_pcasp.sql, embutidos na compilação, e a
// carga de um deles num banco novo.
#include <string>
#include <string_view>
#include <vector>

namespace tceal {
class ConexaoFirebird;
}

namespace tceal::esquema {

std::string_view textoKova();
std::string_view textoEventos();

// Comandos do texto: cada um termina num ";" no fim da linha (o ";" sai). Linhas de
// comentário ("--" no começo) ficam de fora; um resto sem ";" no fim do texto é um comando.
std::vector<std::string> divideComandos(std::string_view texto);

// Executa os comandos numa transação só e confirma. Lança ErroBanco com o comando que falhou
// no começo da mensagem.
void carrega(ConexaoFirebird& conexao, std::string_view texto);

// Liga ou desliga a escrita forçada (gravação síncrona de cada página) do banco fechado. Sem
// ela a carga do esquema e de muitas linhas deixa de esperar o disco a cada página.
void escritaForcada(const std::string& caminho, bool ligada);

// Cria o banco sem escrita forçada (apagando um arquivo que já esteja lá) e carrega o esquema.
void criaComEsquema(const std::string& caminho, std::string_view texto);

}  // namespace tceal::esquema
