#pragma once
// Cadastros que não dependem do período: vínculos de recursos do Tribunal usados pelo
// orçamento, rubricas de receita e despesa; e os credores com empenho até o fim do período.
#include <string>
#include <string_view>

#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

void RecursoVinculado(Gerador& g);
Dataset LeiauteRecursoVinculado();
ConsultasEnviadas ConsultasRecursoVinculado(const Gerador& g);
void RubricaRecDespesa(Gerador& g);
Dataset LeiauteRubricaRecDespesa();
ConsultasEnviadas ConsultasRubricaRecDespesa(const Gerador& g);
void Credor(Gerador& g);
Dataset LeiauteCredor();
ConsultasEnviadas ConsultasCredor(const Gerador& g);

// Nível de uma rubrica de despesa escrita com os separadores (X.X.XX.XX.XX.XX.XX.XX.XX):
// o número, "01" a "09", do primeiro dos nove segmentos que é zero; vazio quando nenhum é.
std::string NivelRubricaDespesa(std::string_view codigo);

// Consultas dos geradores, para os testes e os benchmarks.
std::string ConsultaRecursoVinculado();
std::string ConsultaRubricaRecDespesa(const std::string& entidade);
std::string ConsultaCredor(const std::string& fimPeriodo);

}  // namespace tceal
