#pragma once
// Tratamento das mensagens pendentes durante um trabalho longo, com ritmo: o laço de
// eventos só roda de fato a cada ~16 ms, para que um milhão de registros não custe um
// milhão de passagens por ele. O clique em Cancelar é visto no registro seguinte.
#include <functional>

#include <QElapsedTimer>

namespace tceal::gui {

class Ritmo {
public:
    Ritmo();
    // true quando rodou o laço de eventos agora; antes dele, "antes" (as barras vão para a
    // tela só nessa hora).
    bool processa(const std::function<void()>& antes = {});

    // Intervalo de todos os ritmos do programa (os testes usam 0: roda sempre).
    static void defineIntervalo(int milissegundos);

private:
    QElapsedTimer relogio_;
};

}  // namespace tceal::gui
