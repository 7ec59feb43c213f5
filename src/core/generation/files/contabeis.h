#pragma once
// Plano e eventos contábeis: as contas do plano do Tribunal com seus atributos, a relação
// entre eventos e contas no exercício e os lançamentos do período com os seus eventos.
#include <string>
#include <string_view>

#include "generation/consulta_enviada.h"

namespace tceal {

class Dataset;
class Gerador;

// Nível ("00" a "07") de uma conta do plano do Tribunal como gravada (nove dígitos).
std::string NivelContaContabil(std::string_view conta);

void AtribContContabeis(Gerador& g);
// Relação de eventos e contas: as combinações distintas do razão, o CNPJ lido depois delas.
std::string ConsultaRelEventosContabeis();
void RelEventosContabeis(Gerador& g);
// O mesmo arquivo com as linhas da consulta dada (as colunas de ConsultaRelEventosContabeis).
void RelEventosContabeis(Gerador& g, const std::string& consulta);
Dataset LeiauteAtribContContabeis();
ConsultasEnviadas ConsultasAtribContContabeis(const Gerador& g);
Dataset LeiauteRelEventosContabeis();
ConsultasEnviadas ConsultasRelEventosContabeis(const Gerador& g);
void EventosContabeis(Gerador& g);
// O mesmo arquivo com as linhas da consulta dada, na ordem em que vêm, filtradas na memória
// pela entidade (as colunas de ConsultaLancamentosDoPeriodo).
void EventosContabeis(Gerador& g, const std::string& consulta);
Dataset LeiauteEventosContabeis();
ConsultasEnviadas ConsultasEventosContabeis(const Gerador& g);

}  // namespace tceal
