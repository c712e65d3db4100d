// SPDX-License-Identifier: MIT

#include "platform/qt/ErrorBox.h"

#include "platform/qt/DestroyedFromOutside.h"
#include "platform/qt/WrappingText.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

// The box's own label breaks lines only at blanks, so a long word in a message would run off
// the box. It stays, hidden, as the holder of the text; the text is shown by one that breaks
// a word where it must, in the label's place.
void showTextInFull(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!label || !grid)
        return;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    label->hide();
    auto* shown = new WrappingText(&box);
    shown->setObjectName(QStringLiteral("errorReportText"));
    grid->addWidget(shown, row, column, rowSpan, columnSpan);
}

// The limits of the toolkit's boxes: a message wider than half the screen, or 500 pixels,
// wraps; a text taller than most of the screen scrolls.
void fitToScreen(QMessageBox& box)
{
    auto* shown = box.findChild<WrappingText*>();
    if (!shown)
        return;
    const QRect screen = box.screen()->availableGeometry();
    shown->setLimits(std::min(screen.width() / 2, 500), screen.height() * 3 / 4);
}

std::unique_ptr<QMessageBox> makeBox()
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::Critical, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    box->setObjectName(QStringLiteral("errorReport"));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    showTextInFull(*box);
    QMessageBox* copied = box.get();
    QObject::connect(new QShortcut(QKeySequence::Copy, copied), &QShortcut::activated, copied,
        [copied] { QGuiApplication::clipboard()->setText(copied->text()); });
    // No answer, as with the close button.
    whenDestroyedFromOutside(*box, [copied] { copied->close(); });
    return box;
}

// The window manager or compositor opens the box over the window and keeps it with it. Without
// a transient parent, Qt would make it transient for its hidden group window on X11, and for
// nothing on Wayland. Set on the box's own window, so that the window does not own the box.
void keepOver(QMessageBox& box, const QWidget* window)
{
    box.winId();
    box.windowHandle()->setTransientParent(window ? window->windowHandle() : nullptr);
}

ErrorAnswer answer(QMessageBox& box, const QString& title, const QString& text, const QString& shownText,
    const QWidget* window)
{
    keepOver(box, window);
    box.setWindowTitle(title);
    box.setText(text);
    // The box's text, which Ctrl+C copies, stays the report's own.
    if (auto* shown = box.findChild<WrappingText*>()) {
        shown->showText(shownText);
        // What a screen reader reads as the box opens, as it would read the hidden label.
        shown->setAccessibleName(text);
    }
    fitToScreen(box);
    // The buttons' words are the program's in every language, whatever Qt's catalogue or the
    // desktop's theme calls them; set at each showing, as a change of language puts theirs back.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancel"));
    // A box closed before it had the keyboard would come back with the focus on Cancel, where
    // Enter would end the program.
    box.button(QMessageBox::Ok)->setFocus();
    return box.exec() == QMessageBox::Ok ? ErrorAnswer::Ignore : ErrorAnswer::Kill;
}

} // namespace

ErrorBox::ErrorBox() = default;

ErrorBox::~ErrorBox() = default;

ErrorAnswer ErrorBox::ask(
    const QString& title, const QString& text, const QString& shown, const QWidget* window)
{
    if (m_box && m_box->isVisible())
        return answer(*makeBox(), title, text, shown, window);
    if (!m_box)
        m_box = makeBox();
    return answer(*m_box, title, text, shown, window);
}

} // namespace platform
