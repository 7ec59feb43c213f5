#pragma once
// Campo de data digitado como dd/mm/aaaa, que pode ficar vazio (as datas da prestação de
// contas e a data da publicação começam em branco). As barras vêm da máscara: digitá-las ou
// não dá no mesmo ("28/07/2017" e "28072017"). Tab, Enter e as setas saem do campo; uma data
// impossível ou incompleta é recusada com a mensagem de conversão do programa e o foco fica
// no campo. O botão ao lado (ou Alt+seta para baixo, F4) abre o calendário na data digitada
// ou, sem data, no mês de hoje dentro do exercício.
#include <QDate>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace tceal::gui {

class CampoData : public QWidget {
    Q_OBJECT
public:
    explicit CampoData(QWidget* pai = nullptr);

    // O que foi digitado ("dd/mm/aaaa", sem os brancos da máscara), ou vazio sem nenhum dígito.
    QString texto() const;
    // Vazio ou uma data que existe.
    bool valida() const;
    void defineTexto(const QString& ddmmaaaa);  // vazio limpa
    void limpa();
    // O exercício: o calendário de um campo vazio abre nele.
    void defineAno(int ano) { ano_ = ano; }

    QLineEdit* edicao() const { return edicao_; }
    QToolButton* botaoCalendario() const { return botao_; }
    // O calendário aberto (nulo antes da primeira abertura).
    QCalendarWidget* calendario() const { return calendario_; }
    void abreCalendario();

signals:
    // O texto passou a ser uma data completa e válida, ou ficou vazio.
    void textoAlterado(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool confere();
    void editado();
    void escolhida(QDate data);
    QDate paginaInicial() const;

    QLineEdit* edicao_;
    QToolButton* botao_;
    QCalendarWidget* calendario_ = nullptr;
    int ano_ = 0;
    bool conferindo_ = false;
};

}  // namespace tceal::gui
