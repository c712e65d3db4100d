// SPDX-License-Identifier: MIT

// The floor for the program's start-up, memory and tick cost: the least Qt Widgets program
// with the same window, controls and picture, built in code. bench/floor-compare runs both.
#include "bench/floor/FloorPicture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

QPushButton* addButton(QWidget& window, const QRect& geometry, const QString& text)
{
    auto* button = new QPushButton(text, &window);
    button->setGeometry(geometry);
    return button;
}

void addEdit(QWidget& window, const QRect& geometry)
{
    (new QLineEdit(&window))->setGeometry(geometry);
}

// A label sized to its caption, as the program's are.
void addLabel(QWidget& window, const QPoint& position, const QString& text)
{
    auto* label = new QLabel(text, &window);
    label->move(position);
    label->adjustSize();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form1"));
    window.setGeometry(296, 101, 986, 559);
    auto* picture = new FloorPicture(&window);
    // Created in tab order: the focus starts on "Autobus", as in the program.
    auto* autobus = addButton(window, { 792, 120, 144, 64 }, QStringLiteral("Autobus"));
    addButton(window, { 794, 456, 142, 67 }, QStringLiteral("Zmaž"));
    addEdit(window, { 784, 32, 72, 23 });
    addLabel(window, { 872, 40 }, QStringLiteral("počet okien"));
    addEdit(window, { 784, 80, 74, 23 });
    addLabel(window, { 873, 80 }, QStringLiteral("počet tváričiek"));
    QObject::connect(autobus, &QPushButton::clicked, picture, &FloorPicture::startWheels);
    window.show();
    return QApplication::exec();
}
