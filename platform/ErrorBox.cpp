/*
 * Asks the user in a modal message box whether to go on after an error or end the program. The
 * report text is built apart from the box, which turns the button pressed into an answer. One box
 * is made at the first error and kept for later ones.
 */
#include "platform/ErrorBox.h"

#include <QMessageBox>

namespace platform {

QString errorReportText(const QString& message)
{
    QString text = message;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    // One arg() call fills all the places in a single pass, so a "%2" inside the message stays as
    // it is.
    return QStringLiteral(
        "%1%2Press OK to ignore and risk data corruption.%3Press Cancel to kill the program.")
        .arg(text, QStringLiteral("\n\n"), QStringLiteral("\n"));
}

namespace {

std::unique_ptr<QMessageBox> makeBox()
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    return box;
}

ErrorAnswer answer(QMessageBox& box, const QString& title, const QString& text)
{
    box.setWindowTitle(title);
    box.setText(text);
    return box.exec() == QMessageBox::Ok ? ErrorAnswer::Ignore : ErrorAnswer::Kill;
}

} // namespace

ErrorBox::ErrorBox() = default;

ErrorBox::~ErrorBox() = default;

ErrorAnswer ErrorBox::ask(const QString& title, const QString& text)
{
    // An error during a shown box gets a temporary one, gone once answered; the shown box keeps
    // its text.
    if (m_box && m_box->isVisible())
        return answer(*makeBox(), title, text);
    if (!m_box)
        m_box = makeBox();
    return answer(*m_box, title, text);
}

} // namespace platform
