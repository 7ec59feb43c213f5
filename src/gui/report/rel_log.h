#pragma once
// RelLog: o log de erros impresso. Título "Log de Erros da Geração de Arquivos do TCE/AL" no
// alto de cada página; os registros agrupados por arquivo (cada arquivo em página nova,
// "Arquivo:") e, dentro dele, por tipo ("Tipo de Erro:"); cada registro com "Problema" em
// vermelho e "Solução" em azul, separados por uma linha pontilhada. A4 retrato, margens de
// 6,35 mm; as linhas de texto crescem conforme o texto.
#include <functional>
#include <vector>

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace tceal {
class Dataset;
}

namespace tceal::gui {

class RelLog {
public:
    explicit RelLog(const Dataset& log);

    // A impressora já configurada por ConfiguraImpressora.
    void imprime(QPrinter& impressora) const;
    bool exportaPdf(const QString& arquivo) const;
    // As páginas como imagens, na resolução dada (pontos por polegada).
    std::vector<QImage> paginas(int dpi) const;

    static void ConfiguraImpressora(QPrinter& impressora);

private:
    struct Registro {
        QString arquivo, tipo, problema, correcao;
    };
    void desenha(QPainter& p, const std::function<void()>& novaPagina) const;

    std::vector<Registro> registros_;
};

inline constexpr const char* kTituloRelLog = "Log de Erros da Geração de Arquivos do TCE/AL";

}  // namespace tceal::gui
