/*
 * Sets Brazilian Portuguese as the default locale first, so it holds even when Qt's qtbase
 * translation fails to load. The translator is parented to app, which then owns it; on failure it
 * is deleted and false is returned.
 */
#include "app/perfil_brasileiro.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tceal::gui {

bool AdotaPerfilBrasileiro(QCoreApplication& app) {
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brasil);
    auto* qt = new QTranslator(&app);
    if (!qt->load(brasil, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    app.installTranslator(qt);
    return true;
}

}  // namespace tceal::gui
