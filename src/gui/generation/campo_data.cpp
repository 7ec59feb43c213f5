#include "generation/campo_data.h"

namespace tceal::gui {

namespace {
// A menor data do campo fica como "sem data" e aparece em branco.
const QDate kSemData(1899, 12, 30);
}

CampoData::CampoData(QWidget* pai) : QDateEdit(pai) {
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setMinimumDate(kSemData);
    setSpecialValueText(QStringLiteral(" "));
    limpa();
}

QString CampoData::texto() const {
    return date() == kSemData ? QString() : date().toString(QStringLiteral("dd/MM/yyyy"));
}

void CampoData::defineTexto(const QString& ddmmaaaa) {
    if (ddmmaaaa.trimmed().isEmpty()) return limpa();
    setDate(QDate::fromString(ddmmaaaa, QStringLiteral("dd/MM/yyyy")));
}

void CampoData::limpa() { setDate(kSemData); }

}  // namespace tceal::gui
