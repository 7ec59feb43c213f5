#pragma once
// Perfil regional fixo do programa (o brasileiro, qualquer que seja o da máquina):
// vírgula decimal, data "dd/mm/yyyy". Os valores lidos do banco como texto seguem este
// perfil, e FormataCampo os lê de volta com as mesmas regras.
#include <cstdint>
#include <string>
#include <string_view>

namespace tceal::regional {

struct Data {
    int ano = 0;
    int mes = 0;
    int dia = 0;
    friend bool operator==(const Data&, const Data&) = default;
};

bool dataValida(const Data& d);
// A data do computador: o dia do calendário local (o do UTC já é o dia seguinte à noite no
// Brasil).
Data hoje();

// NUMERIC/DECIMAL: valor sem escala e número de casas decimais (1234.50 chega como
// 123450 com 2 casas e vira "1234,5"; zeros à direita e a vírgula sobrando caem).
std::string textoDecimal(std::int64_t semEscala, int casas);
// Ponto flutuante: o menor texto que lido de volta dá o mesmo double ("101", "0,1").
std::string textoReal(double valor);
// "31/12/2017".
std::string textoData(const Data& d);
// "31/12/2017 10:20:30"; à meia-noite, só a data.
std::string textoDataHora(const Data& d, int hora, int minuto, int segundo);

// Leituras no perfil; texto inválido levanta ErroConversao com a frase da biblioteca.
double leReal(std::string_view texto);
Data leData(std::string_view texto);
int leInteiro(std::string_view texto);

}  // namespace tceal::regional
