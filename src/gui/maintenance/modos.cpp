/*
 * Classifies each child widget of a window into a component type and lets EfeitoDoModo decide its
 * state for navigation or edit mode. That state covers whether the widget is enabled, how its base
 * colour is painted, and whether its text or combo selection is cleared. The classification uses
 * the Qt class, the "dados", "composto" and "rapido" properties and the object name, and it skips
 * inner pieces of composite widgets. Widgets that get no type or no effect are left untouched.
 */
#include "maintenance/modos.h"

#include <optional>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "maintenance/modos_janela.h"

namespace tceal::gui {

namespace {

// A missing property reads as false, so a widget not marked as bound counts as a plain control.
bool ligado(const QWidget* w) { return w->property("dados").toBool(); }

// Controle feito de peças (o campo de data com o seu botão de calendário): vale como um só.
bool composto(const QWidget* w) { return w->property("composto").toBool(); }

// Peças internas de outros controles (o editor de uma lista, de uma data, de uma célula)
// não são componentes da janela.
bool interno(const QWidget* w) {
    // Walks every ancestor, not just the direct parent. For example, a line edit inside a spin box
    // inside a composite date field is skipped.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || composto(p))
            return true;
    return false;
}

// The order of tests matters: a QCheckBox is itself a button, so it is tested before the generic
// button case. A button marked "rapido" also counts as Marcacao, and an unnamed button gets no
// type at all.
std::optional<TipoComponente> tipoDe(const QWidget* w) {
    if (interno(w)) return std::nullopt;
    if (qobject_cast<const QAbstractItemView*>(w)) return TipoComponente::Grade;
    if (qobject_cast<const QDateTimeEdit*>(w) || composto(w)) return TipoComponente::CampoDados;
    if (qobject_cast<const QCheckBox*>(w)) return TipoComponente::Marcacao;
    if (qobject_cast<const QAbstractButton*>(w) && w->property("rapido").toBool()) return TipoComponente::Marcacao;
    if (qobject_cast<const QAbstractButton*>(w))
        return w->objectName().isEmpty() ? std::nullopt : std::optional(TipoComponente::BotaoBitmap);
    if (qobject_cast<const QLineEdit*>(w)) return ligado(w) ? TipoComponente::CampoDados : TipoComponente::EditSimples;
    if (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w))
        return ligado(w) ? TipoComponente::CampoDados : TipoComponente::MemoSimples;
    if (qobject_cast<const QComboBox*>(w)) return ligado(w) ? TipoComponente::CampoDados : TipoComponente::ListaSimples;
    return std::nullopt;
}

void pinta(QWidget* w, CorModo cor) {
    if (cor == CorModo::Nenhuma) return;
    QPalette p = w->palette();
    QColor c;
    switch (cor) {
    case CorModo::Desabilitado: c = QColor(232, 232, 232); break;
    // These two colours come from a default-constructed QPalette, which is the application palette
    // and not the widget's own.
    case CorModo::Janela: c = QPalette().color(QPalette::Base); break;
    case CorModo::FaceBotao: c = QPalette().color(QPalette::Button); break;
    case CorModo::Grade: c = QColor(239, 239, 230); break;
    case CorModo::Nenhuma: break;
    }
    // A cor vale também desabilitado: é assim que o modo de navegação se mostra.
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(grupo, QPalette::Base, c);
    w->setPalette(p);
}

void limpa(QWidget* w) {
    // Each cast is tried on its own; widgets of other classes keep their content.
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->clear();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->clear();
    if (auto* m = qobject_cast<QTextEdit*>(w)) m->clear();
}

void aplica(QWidget* janela, bool edicao) {
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        std::optional<TipoComponente> tipo = tipoDe(w);
        if (!tipo) continue;
        // An unset "tag" reads as 0. The object name is passed so the mode table can single out
        // individual controls.
        auto efeito = EfeitoDoModo(*tipo, w->property("tag").toInt(), w->objectName().toStdString(), edicao);
        // When the table gives no effect for this type, tag and name, the widget is left as it is.
        if (!efeito) continue;
        w->setEnabled(efeito->habilitado);
        pinta(w, efeito->cor);
        if (efeito->limpaTexto) limpa(w);
        // setCurrentIndex(-1) leaves the combo with no item selected.
        if (efeito->limpaSelecao)
            if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(-1);
    }
}

}  // namespace

// Both entry points share aplica and differ only in the edit flag they pass.
void BloqueiaEdicao(QWidget* janela) { aplica(janela, false); }
void LiberaEdicao(QWidget* janela) { aplica(janela, true); }

}  // namespace tceal::gui
