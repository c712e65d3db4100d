#include "ErrorBox.h"

#include <QMessageBox>

namespace platform {

QString errorReportText(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return QStringLiteral(
        "%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.")
        .arg(text, QStringLiteral("\n\n"), QStringLiteral("\n"));
}

ErrorAnswer askAboutError(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(QStringLiteral("errorReport"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? ErrorAnswer::Ignore : ErrorAnswer::Kill;
}

} // namespace platform
