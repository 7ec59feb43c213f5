#pragma once
// Gravação de um arquivo da remessa a partir do seu conjunto de leiaute.
#include <memory>
#include <string>
#include <vector>

#include "dataset/dataset.h"
#include "interacao.h"

namespace tceal {

// Grava pasta + nome (pasta termina com separador). Em "nome" sobra o nome sem ".xml" e
// ".XML", que é também o elemento de cada registro. O arquivo só aparece com o nome final
// quando está completo: é escrito com um nome temporário na mesma pasta e renomeado no
// fim; cancelamento (CancelaGeracao) ou erro removem o temporário. Devolve true quando o
// arquivo foi gravado por inteiro; um erro é mostrado ao usuário e o arquivo é ignorado.
bool GravaXML(const std::string& pasta, std::string& nome, const Dataset& dataset, Interacao& interacao);

// O mesmo arquivo gravado registro a registro, à medida que o gerador os faz: o conjunto de
// leiaute não precisa guardar o arquivo inteiro. O temporário é criado na construção; um
// erro de criação ou de escrita fica guardado e é mostrado em conclui, como GravaXML o
// mostra. Destruído sem conclui (cancelamento, erro do gerador), o temporário sai.
class GravacaoXML {
public:
    GravacaoXML(const std::string& pasta, const std::string& nome, const Dataset& leiaute);
    ~GravacaoXML();
    GravacaoXML(const GravacaoXML&) = delete;
    GravacaoXML& operator=(const GravacaoXML&) = delete;

    // O nome sem ".xml" e ".XML" (o elemento de cada registro).
    const std::string& elemento() const;
    // Um registro com um valor por campo do leiaute, na ordem dos campos.
    void escreve(const std::vector<Valor>& registro);
    // Fecha e dá o nome final. false quando cancelado (em silêncio) ou com erro (mostrado).
    bool conclui(Interacao& interacao);

private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

}  // namespace tceal
