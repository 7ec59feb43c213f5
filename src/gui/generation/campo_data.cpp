#include "generation/campo_data.h"

#include <algorithm>

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "app/excecao.h"
#include "erros.h"

namespace tceal::gui {

namespace {

const QString kFormato = QStringLiteral("dd/MM/yyyy");

int digitos(const QString& t) {
    int n = 0;
    for (QChar c : t)
        if (c.isDigit()) ++n;
    return n;
}

bool teclaQueSai(int tecla) {
    return tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter ||
           tecla == Qt::Key_Up || tecla == Qt::Key_Down;
}

}  // namespace

CampoData::CampoData(QWidget* pai) : QWidget(pai) {
    // Os modos das janelas de manutenção tratam o conjunto como um campo só.
    setProperty("composto", true);
    edicao_ = new QLineEdit(this);
    edicao_->setObjectName(QStringLiteral("edicao"));
    edicao_->setInputMask(QStringLiteral("99/99/9999; "));
    edicao_->installEventFilter(this);
    botao_ = new QToolButton(this);
    botao_->setObjectName(QStringLiteral("calendario"));
    botao_->setArrowType(Qt::DownArrow);
    botao_->setFocusPolicy(Qt::NoFocus);  // Tab passa do campo ao controle seguinte
    botao_->setToolTip(QStringLiteral("Calendário (Alt+seta para baixo)"));
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(1);
    linha->addWidget(edicao_, 1);
    linha->addWidget(botao_);
    setFocusProxy(edicao_);
    setFocusPolicy(Qt::StrongFocus);
    connect(edicao_, &QLineEdit::textEdited, this, &CampoData::editado);
    connect(botao_, &QToolButton::clicked, this, &CampoData::abreCalendario);
}

QString CampoData::texto() const { return digitos(edicao_->text()) == 0 ? QString() : edicao_->text().trimmed(); }

bool CampoData::valida() const {
    const QString t = texto();
    return t.isEmpty() || (digitos(t) == 8 && QDate::fromString(t, kFormato).isValid());
}

// Como o que se digita: quem ouve recebe a data posta (a tela que se redesenha bloqueia os
// sinais).
void CampoData::defineTexto(const QString& ddmmaaaa) {
    if (digitos(ddmmaaaa) == 0) return limpa();
    edicao_->setText(ddmmaaaa.trimmed());
    editado();
}

void CampoData::limpa() {
    edicao_->clear();
    editado();
}

// O que se digita só vale, para quem ouve, quando é uma data inteira ou nada.
void CampoData::editado() {
    if (valida() && (texto().isEmpty() || digitos(texto()) == 8)) emit textoAlterado(texto());
}

// Data impossível ou incompleta: a mensagem de conversão, como o tratador da aplicação a
// mostra para qualquer data inválida ("'31/02/2017' não é uma data válida").
bool CampoData::confere() {
    if (valida() || conferindo_) return true;
    conferindo_ = true;
    MostraExcecao(window(), std::make_exception_ptr(ErroConversao::data(texto().toStdString())));
    conferindo_ = false;
    return false;
}

bool CampoData::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto != edicao_) return QWidget::eventFilter(objeto, evento);
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const bool abre = k->key() == Qt::Key_F4 || (k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier));
        if (abre) {
            abreCalendario();
            return true;
        }
        // A tecla que sairia do campo fica nele enquanto a data não vale.
        if (teclaQueSai(k->key()) && !confere()) return true;
    } else if (evento->type() == QEvent::FocusIn) {
        // Campo vazio: o cursor vai ao começo, onde quer que o clique tenha caído.
        if (texto().isEmpty())
            QTimer::singleShot(0, this, [this] {
                if (texto().isEmpty()) edicao_->setCursorPosition(0);
            });
    } else if (evento->type() == QEvent::FocusOut) {
        // Saída pelo mouse: a mesma conferência, e o foco volta. Janela trocada, calendário
        // aberto ou campo desabilitado (o modo de navegação) não são saídas do usuário.
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && isEnabled() &&
            isVisible() && !confere())
            QTimer::singleShot(0, edicao_, [e = edicao_] { e->setFocus(Qt::OtherFocusReason); });
    }
    return QWidget::eventFilter(objeto, evento);
}

// A página do calendário: a da data digitada; sem ela, o dia de hoje no exercício.
QDate CampoData::paginaInicial() const {
    const QDate digitada = QDate::fromString(texto(), kFormato);
    if (digitada.isValid()) return digitada;
    const QDate hoje = QDate::currentDate();
    if (ano_ <= 0) return hoje;
    const QDate mes(ano_, hoje.month(), 1);
    return QDate(ano_, hoje.month(), std::min(hoje.day(), mes.daysInMonth()));
}

void CampoData::abreCalendario() {
    if (!calendario_) {
        calendario_ = new QCalendarWidget(this);
        calendario_->setObjectName(QStringLiteral("calendarioPopup"));
        calendario_->setWindowFlags(Qt::Popup);
        calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(calendario_, &QCalendarWidget::clicked, this, &CampoData::escolhida);
        connect(calendario_, &QCalendarWidget::activated, this, &CampoData::escolhida);
    }
    const QDate pagina = paginaInicial();
    calendario_->setSelectedDate(pagina);
    calendario_->setCurrentPage(pagina.year(), pagina.month());
    calendario_->adjustSize();
    calendario_->move(mapToGlobal(QPoint(0, height())));
    calendario_->show();
    calendario_->setFocus(Qt::PopupFocusReason);
}

void CampoData::escolhida(QDate data) {
    calendario_->hide();
    edicao_->setText(data.toString(kFormato));
    edicao_->setFocus(Qt::PopupFocusReason);
    emit textoAlterado(texto());
}

}  // namespace tceal::gui
